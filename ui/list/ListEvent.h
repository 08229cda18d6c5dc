#pragma once
#include <functional>
#include <vector>

// An event of a list view or row with any number of subscribers, each removable by the id
// it got. A copied component starts without subscribers, as handlers belong to whoever
// subscribed to the original.
template <typename... Args>
class ListEvent final {
public:
    using Handler = std::function<void(Args...)>;

    ListEvent() = default;
    ListEvent(const ListEvent&) { }
    ListEvent& operator=(const ListEvent&) { return *this; }

    int Add(Handler handler)
    {
        m_handlers.push_back({ m_nextId, std::move(handler) });
        return m_nextId++;
    }
    void Remove(int id)
    {
        std::erase_if(m_handlers, [id](const Entry& e) { return e.id == id; });
    }
    bool Empty() const { return m_handlers.empty(); }
    // A handler may subscribe or unsubscribe while the event runs; the run goes on with the
    // subscribers it started with.
    void Raise(Args... args) const
    {
        const auto copy = m_handlers;
        for (const auto& e : copy)
            if (e.handler)
                e.handler(args...);
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> m_handlers;
    int m_nextId { 1 };
};
