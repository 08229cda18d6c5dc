/*
 * Keeps the handlers in an immutable list: each change copies it, edits the copy and swaps it in.
 */
#include "game/quest/InactivityEvent.h"
#include <algorithm>

template <typename Change>
void InactivityEvent::Replace(Change change)
{
    auto current = m_chain.load();
    for (;;) {
        auto next = std::make_shared<Chain>(*current);
        change(*next);
        std::shared_ptr<const Chain> replacement = std::move(next);
        // A failed exchange reloads current, so the next pass edits the newest list and keeps
        // other threads' changes.
        if (m_chain.compare_exchange_weak(current, replacement))
            return;
    }
}

InactivityEvent::Id InactivityEvent::Subscribe(Handler handler)
{
    const Id id = ++m_lastId;
    // Copied: a lost exchange runs the change again.
    Replace([&](Chain& c) { c.emplace_back(id, handler); });
    return id;
}

void InactivityEvent::Unsubscribe(Id id)
{
    Replace([&](Chain& c) { std::erase_if(c, [id](const auto& entry) { return entry.first == id; }); });
}

void InactivityEvent::Raise() const
{
    // Holding this list keeps it alive while a handler unsubscribes; a handler removed meanwhile
    // is still called this time.
    const auto chain = m_chain.load();
    if (!chain)
        return;
    for (const auto& [id, handler] : *chain)
        if (handler)
            handler();
}
