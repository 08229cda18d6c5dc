#pragma once
#include "content/tables/GDSError.h"
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that enumerates its entries in the order they were first inserted, as the
// tables' dictionaries do: views walk cost maps and tables in that order.
template <typename K, typename V>
class OrderedMap final {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Insert-unique: false (and nothing changes) when the key is there already.
    bool TryAdd(K key, V value)
    {
        if (m_index.count(key))
            return false;
        m_index.emplace(key, m_items.size());
        m_items.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // Stores or replaces; a replaced entry keeps its place.
    void Set(K key, V value)
    {
        if (auto it = m_index.find(key); it != m_index.end()) {
            m_items[it->second].second = std::move(value);
            return;
        }
        TryAdd(std::move(key), std::move(value));
    }

    const V* Find(const K& key) const
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_items[it->second].second;
    }
    V* Find(const K& key)
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_items[it->second].second;
    }
    // A key the map does not hold is an error of the caller's.
    const V& At(const K& key) const
    {
        if (const V* v = Find(key))
            return *v;
        throw GDSError("no entry for the key");
    }
    bool Contains(const K& key) const { return m_index.count(key) != 0; }

    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    bool operator==(const OrderedMap& other) const { return m_items == other.m_items; }

private:
    std::vector<value_type> m_items;
    std::unordered_map<K, size_t> m_index;
};
