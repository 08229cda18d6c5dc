#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A multicast event of the hex layer. The subscriber list is replaced whole on every
// change, so a raise in progress keeps calling the list it started with.
template <typename... Args>
class HexLayerEvent final {
public:
    using Handler = std::function<void(Args...)>;

    // A token to unsubscribe with.
    int32_t Add(Handler handler)
    {
        const int32_t id = ++m_next;
        auto next = std::make_shared<List>(*m_list.load());
        next->emplace_back(id, std::move(handler));
        m_list.store(std::move(next));
        return id;
    }
    void Remove(int32_t id)
    {
        auto next = std::make_shared<List>(*m_list.load());
        std::erase_if(*next, [id](const auto& e) { return e.first == id; });
        m_list.store(std::move(next));
    }
    void Raise(Args... args) const
    {
        const auto list = m_list.load();
        for (const auto& [id, handler] : *list)
            if (handler)
                handler(args...);
    }
    bool Empty() const { return m_list.load()->empty(); }

private:
    using List = std::vector<std::pair<int32_t, Handler>>;
    std::atomic<std::shared_ptr<const List>> m_list { std::make_shared<const List>() };
    int32_t m_next { 0 };
};
