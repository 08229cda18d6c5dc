#pragma once
#include <functional>
#include <utility>
#include <vector>

// An event of the page containers: handlers in the order added, each removable by the
// token it was added with. A raise works on the handlers it found when it started.
template <typename... Args>
class PageEvent final {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler)
    {
        m_handlers.push_back({ m_next, std::move(handler) });
        return m_next++;
    }
    bool Remove(Token token)
    {
        return std::erase_if(m_handlers, [token](const Entry& e) { return e.token == token; }) > 0;
    }
    void Clear() { m_handlers.clear(); }
    bool HasListeners() const { return !m_handlers.empty(); }

    void operator()(Args... args) const
    {
        auto copy = m_handlers;
        for (auto& e : copy)
            if (e.handler)
                e.handler(args...);
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> m_handlers;
    Token m_next { 1 };
};
