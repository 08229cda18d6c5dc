#pragma once
// Finds a list's records by key while a reply seeds into the list: the list is walked once
// to build the index and the seeding tells it what it adds and takes out, so that a reply
// of n entries costs n look-ups instead of n walks of the list. Of records sharing a key
// the first in the list is found, as the walk found it. A Record may be a plain pointer to
// a list of owning ones: then a long list's records are not touched again to count their
// owners when the index goes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>
#include <utility>

namespace ZR {

template <typename Key, typename Record, typename Hash = std::hash<Key>>
class SeedIndex final {
public:
    // keyOf(record) -> Key; empty records are left out. adding: how many records the seeding
    // may add, so that the index is made once at its final size.
    template <typename List, typename KeyOf>
    SeedIndex(const List& list, KeyOf keyOf, size_t adding = 0)
    {
        Reserve(list.size() + adding);
        for (const auto& record : list)
            if (record)
                Added(keyOf(*record), Of(record));
    }

    // An empty index the seeding fills itself, made for count records.
    explicit SeedIndex(size_t count) { Reserve(count); }

    // The first record of key; an empty one when there is none.
    Record Find(const Key& key) const
    {
        const size_t at = Locate(key);
        return m_slots[at].count ? m_slots[at].first : Record {};
    }

    // A record appended to the list under key.
    void Added(const Key& key, const Record& record)
    {
        if ((m_size + 1) * 2 > m_slots.size())
            Rehash(m_slots.size() * 2);
        Slot& slot = m_slots[Locate(key)];
        if (!slot.count) {
            slot = Slot { key, 0, record };
            ++m_size;
        }
        ++slot.count;
    }

    // A record of key taken out of list (already without it): the next record of its key,
    // found by a walk only when there was more than one, is found from now on.
    template <typename List, typename KeyOf>
    void Removed(const Key& key, const Record& record, const List& list, KeyOf keyOf)
    {
        const size_t at = Locate(key);
        Slot& slot = m_slots[at];
        if (!slot.count)
            return;
        if (--slot.count == 0) {
            Erase(at);
            return;
        }
        if (slot.first != record)
            return;
        for (const auto& other : list)
            if (other && keyOf(*other) == key) {
                slot.first = Of(other);
                return;
            }
        Erase(at);
    }

private:
    template <typename Element>
    static Record Of(const Element& element)
    {
        if constexpr (std::is_pointer_v<Record>)
            return std::to_address(element);
        else
            return element;
    }

    // Open addressing with linear probing, at most half full: one array, no node per key,
    // so that a long reply neither allocates per entry nor rehashes on the way. A slot is
    // free while its count is 0, which keeps it at 24 bytes for an int key and an owning
    // pointer.
    struct Slot {
        Key key {};
        uint32_t count = 0;
        Record first {};
    };

    static size_t Mix(size_t h)
    {
        // std::hash of an integer is the integer: spread it before taking the low bits.
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return h;
    }

    // Ids of one run of 16 keep their order in the table and each run starts at a spread
    // place: a reply's ids mostly come in runs, so a long one reads the table in a stream
    // instead of missing the cache on every id, while strided ids still spread. Longer runs
    // overlap more often and then probe past each other.
    size_t Home(const Key& key) const
    {
        const size_t h = Hash {}(key);
        return (h + Mix(h >> 4)) & (m_slots.size() - 1);
    }

    // The slot holding key, or the free slot where it would go.
    size_t Locate(const Key& key) const
    {
        size_t at = Home(key);
        while (m_slots[at].count && !(m_slots[at].key == key))
            at = (at + 1) & (m_slots.size() - 1);
        return at;
    }

    void Reserve(size_t count)
    {
        size_t capacity = 16;
        while (capacity < count * 2)
            capacity *= 2;
        Rehash(capacity);
    }

    void Rehash(size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(m_slots);
        for (Slot& slot : old)
            if (slot.count)
                m_slots[Locate(slot.key)] = std::move(slot);
    }

    // Backward-shift deletion: the entries after the hole that probed past it move up, so
    // no tombstone is left behind.
    void Erase(size_t hole)
    {
        const size_t mask = m_slots.size() - 1;
        size_t next = (hole + 1) & mask;
        while (m_slots[next].count) {
            const size_t home = Home(m_slots[next].key);
            // Movable when its home does not lie in (hole, next].
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                m_slots[hole] = std::move(m_slots[next]);
                hole = next;
            }
            next = (next + 1) & mask;
        }
        m_slots[hole] = Slot {};
        --m_size;
    }

    std::vector<Slot> m_slots;
    size_t m_size = 0;
};

}
