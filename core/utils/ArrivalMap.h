#pragma once
// A small map that keeps its keys in the order they came, as a server sent them: for the
// few replies whose meaning hangs on that order (a march's troops, laid out as listed).
// Lookups walk the entries, so it suits maps of a handful of keys.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ZR {

template <typename K, typename V>
class ArrivalMap final {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using container_type = std::vector<value_type>;
    using iterator = typename container_type::iterator;
    using const_iterator = typename container_type::const_iterator;

    ArrivalMap() = default;
    // Of keys given twice the first place stays, with the later value.
    ArrivalMap(std::initializer_list<value_type> entries)
    {
        for (const auto& e : entries)
            insert_or_assign(e.first, e.second);
    }
    template <typename It>
    ArrivalMap(It first, It last)
    {
        for (; first != last; ++first)
            insert_or_assign(first->first, first->second);
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    void reserve(size_t n) { m_entries.reserve(n); }

    template <typename Q>
    iterator find(const Q& key)
    {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const value_type& e) { return e.first == key; });
    }
    template <typename Q>
    const_iterator find(const Q& key) const
    {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const value_type& e) { return e.first == key; });
    }
    template <typename Q>
    size_t count(const Q& key) const { return find(key) != end() ? 1 : 0; }
    template <typename Q>
    const V& at(const Q& key) const
    {
        auto it = find(key);
        if (it == end())
            throw std::out_of_range("ArrivalMap::at: no such key");
        return it->second;
    }

    // A key met again keeps its place and takes the new value.
    template <typename KK, typename VV>
    void insert_or_assign(KK&& key, VV&& value)
    {
        Place(std::forward<KK>(key)) = std::forward<VV>(value);
    }
    // The entry of the key, made at the end with a fresh value; a key met again starts
    // over in its place (the codec's reading of an object).
    template <typename KK>
    V& Place(KK&& key)
    {
        auto it = find(key);
        if (it != end()) {
            it->second = V {};
            return it->second;
        }
        m_entries.emplace_back(K(std::forward<KK>(key)), V {});
        return m_entries.back().second;
    }

    friend bool operator==(const ArrivalMap& a, const ArrivalMap& b) { return a.m_entries == b.m_entries; }

private:
    container_type m_entries;
};

// Id (as text) to count, in the order the reply listed them.
using ArrivalIdCounts = ArrivalMap<std::string, int32_t>;

}
