#pragma once
// Finds a list's records by key while a reply seeds into the list: the list is walked once
// to build the index and the seeding tells it what it adds and takes out, so that a reply
// of n entries costs n look-ups instead of n walks of the list. Of records sharing a key
// the first in the list is found, as the walk found it.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

namespace ZR {

template <typename Key, typename Record, typename Hash = std::hash<Key>>
class SeedIndex final {
public:
    // keyOf(record) -> Key; empty records are left out.
    template <typename List, typename KeyOf>
    SeedIndex(const List& list, KeyOf keyOf)
    {
        m_found.reserve(list.size());
        for (const auto& record : list)
            if (record)
                Added(keyOf(*record), record);
    }

    // The first record of key; an empty one when there is none.
    Record Find(const Key& key) const
    {
        auto it = m_found.find(key);
        return it != m_found.end() ? it->second.first : Record {};
    }

    // A record appended to the list under key.
    void Added(const Key& key, const Record& record)
    {
        auto [it, made] = m_found.try_emplace(key, Found { record, 0 });
        ++it->second.count;
    }

    // A record of key taken out of list (already without it): the next record of its key,
    // found by a walk only when there was more than one, is found from now on.
    template <typename List, typename KeyOf>
    void Removed(const Key& key, const Record& record, const List& list, KeyOf keyOf)
    {
        auto it = m_found.find(key);
        if (it == m_found.end())
            return;
        if (--it->second.count == 0) {
            m_found.erase(it);
            return;
        }
        if (it->second.first != record)
            return;
        for (const auto& other : list)
            if (other && keyOf(*other) == key) {
                it->second.first = other;
                return;
            }
        m_found.erase(it);
    }

private:
    struct Found {
        Record first;
        size_t count;
    };
    std::unordered_map<Key, Found, Hash> m_found;
};

}
