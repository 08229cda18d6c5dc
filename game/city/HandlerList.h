#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Subscribers of one component event, called in the order added. A handler removed
// while the event is raised is not called any more; one added meanwhile waits for the
// next raise.
template <typename... Args>
class HandlerList final {
public:
    using Id = uint64_t;
    using Handler = std::function<void(Args...)>;

    Id Add(Handler handler)
    {
        m_handlers.push_back({ ++m_lastId, std::move(handler) });
        return m_lastId;
    }
    void Remove(Id id)
    {
        for (auto& entry : m_handlers)
            if (entry.first == id)
                entry.second = nullptr;
        // While raising, the list keeps its places so that no later handler is skipped.
        if (m_raising == 0)
            std::erase_if(m_handlers, [](const auto& entry) { return !entry.second; });
    }
    void Raise(Args... args)
    {
        const Id last = m_lastId;
        ++m_raising;
        for (size_t i = 0; i < m_handlers.size(); ++i) {
            if (m_handlers[i].first > last || !m_handlers[i].second)
                continue;
            auto handler = m_handlers[i].second;
            handler(args...);
        }
        if (--m_raising == 0)
            std::erase_if(m_handlers, [](const auto& entry) { return !entry.second; });
    }
    bool Empty() const
    {
        return std::none_of(m_handlers.begin(), m_handlers.end(), [](const auto& entry) { return static_cast<bool>(entry.second); });
    }

private:
    std::vector<std::pair<Id, Handler>> m_handlers;
    Id m_lastId { 0 };
    int m_raising { 0 };
};
