/*
 * Keeps heartbeat subscribers in order of subscription and calls each one per beat. A handler may
 * subscribe or unsubscribe during the beat, so removal is a flag first and an erase later.
 */
#include "engine/HeartbeatManager.h"
#include "engine/Guard.h"
#include <algorithm>

namespace engine {

HeartbeatManager::Id HeartbeatManager::Subscribe(Handler handler)
{
    // Ids start at 1, which leaves 0 free to mean no subscription.
    Id id = m_nextId++;
    m_entries.push_back({ id, std::move(handler) });
    return id;
}

void HeartbeatManager::Unsubscribe(Id id)
{
    for (auto& e : m_entries)
        if (e.id == id)
            e.removed = true;
    // Erasing during a beat would shift entries under Beat's index; Beat sweeps them out when it
    // ends.
    if (!m_beating)
        std::erase_if(m_entries, [](const Entry& e) { return e.removed; });
}

size_t HeartbeatManager::Count() const
{
    return std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.removed; });
}

void HeartbeatManager::Beat(float elapsed)
{
    m_beating = true;
    // Fixed before the loop, so entries appended by handlers wait for the next beat.
    size_t n = m_entries.size();
    for (size_t i = 0; i < n && i < m_entries.size(); ++i) {
        if (m_entries[i].removed || !m_entries[i].handler)
            continue;
        Handler handler = m_entries[i].handler; // the entry may move if a subscriber subscribes
        Guarded("heartbeat", [&] { handler(elapsed); });
    }
    m_beating = false;
    std::erase_if(m_entries, [](const Entry& e) { return e.removed; });
}

}
