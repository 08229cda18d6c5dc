#pragma once
// A map kept as one sorted array of (key, value) pairs: the order, the lookups and the
// treatment of a key inserted twice are std::map's, with no node per entry. Made for the
// id-keyed maps of the server's replies (item, troop, skill ids to counts), which are read
// in bulk, mostly in ascending order, and then looked up or walked.
//
// It converts to and from nothing implicitly: build a std::map from begin()/end() where
// one is needed. Keys must not be changed through an iterator (that breaks the order).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ZR {

template <typename K, typename V, typename Compare = std::less<>>
class FlatMap final {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using key_compare = Compare;
    using size_type = size_t;
    using container_type = std::vector<value_type>;
    using iterator = typename container_type::iterator;
    using const_iterator = typename container_type::const_iterator;
    using reverse_iterator = typename container_type::reverse_iterator;
    using const_reverse_iterator = typename container_type::const_reverse_iterator;

    FlatMap() = default;
    // As std::map's: of keys given twice, the first stays.
    FlatMap(std::initializer_list<value_type> entries) : FlatMap(entries.begin(), entries.end()) { }
    template <typename It>
    FlatMap(It first, It last)
    {
        for (; first != last; ++first)
            insert(value_type(*first));
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    const_iterator cbegin() const { return m_entries.cbegin(); }
    const_iterator cend() const { return m_entries.cend(); }
    reverse_iterator rbegin() { return m_entries.rbegin(); }
    reverse_iterator rend() { return m_entries.rend(); }
    const_reverse_iterator rbegin() const { return m_entries.rbegin(); }
    const_reverse_iterator rend() const { return m_entries.rend(); }

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    void reserve(size_t n) { m_entries.reserve(n); }

    // Lookups take the key or anything the comparison orders against it (a string_view
    // for text keys).
    template <typename Q>
    iterator lower_bound(const Q& key)
    {
        return std::lower_bound(m_entries.begin(), m_entries.end(), key, KeyLess {});
    }
    template <typename Q>
    const_iterator lower_bound(const Q& key) const
    {
        return std::lower_bound(m_entries.begin(), m_entries.end(), key, KeyLess {});
    }
    template <typename Q>
    iterator upper_bound(const Q& key)
    {
        return std::upper_bound(m_entries.begin(), m_entries.end(), key, KeyLess {});
    }
    template <typename Q>
    const_iterator upper_bound(const Q& key) const
    {
        return std::upper_bound(m_entries.begin(), m_entries.end(), key, KeyLess {});
    }
    template <typename Q>
    iterator find(const Q& key)
    {
        auto it = lower_bound(key);
        return it != end() && !Compare {}(key, it->first) ? it : end();
    }
    template <typename Q>
    const_iterator find(const Q& key) const
    {
        auto it = lower_bound(key);
        return it != end() && !Compare {}(key, it->first) ? it : end();
    }
    template <typename Q>
    bool contains(const Q& key) const { return find(key) != end(); }
    template <typename Q>
    size_t count(const Q& key) const { return contains(key) ? 1 : 0; }

    template <typename Q>
    V& at(const Q& key)
    {
        auto it = find(key);
        if (it == end())
            throw std::out_of_range("FlatMap::at: no such key");
        return it->second;
    }
    template <typename Q>
    const V& at(const Q& key) const
    {
        auto it = find(key);
        if (it == end())
            throw std::out_of_range("FlatMap::at: no such key");
        return it->second;
    }

    V& operator[](const K& key) { return try_emplace(key).first->second; }
    V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }

    // Inserts unless the key is there (then the held value stays), as std::map does.
    template <typename KK, typename... Args>
    std::pair<iterator, bool> try_emplace(KK&& key, Args&&... args)
    {
        auto it = Place(key);
        if (it != end() && !Compare {}(key, it->first))
            return { it, false };
        it = m_entries.emplace(it, std::piecewise_construct, std::forward_as_tuple(std::forward<KK>(key)), std::forward_as_tuple(std::forward<Args>(args)...));
        return { it, true };
    }
    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
    std::pair<iterator, bool> insert(value_type&& entry) { return try_emplace(std::move(entry.first), std::move(entry.second)); }
    template <typename KK, typename VV>
    std::pair<iterator, bool> emplace(KK&& key, VV&& value)
    {
        return try_emplace(std::forward<KK>(key), std::forward<VV>(value));
    }
    template <typename KK, typename VV>
    std::pair<iterator, bool> insert_or_assign(KK&& key, VV&& value)
    {
        auto [it, made] = try_emplace(std::forward<KK>(key), std::forward<VV>(value));
        if (!made)
            it->second = std::forward<VV>(value);
        return { it, made };
    }

    iterator erase(const_iterator at) { return m_entries.erase(at); }
    iterator erase(const_iterator first, const_iterator last) { return m_entries.erase(first, last); }
    template <typename Q>
    size_t erase(const Q& key)
    {
        auto it = find(key);
        if (it == end())
            return 0;
        m_entries.erase(it);
        return 1;
    }

    // For a reader: entries appended as they come, in any order, then put in order once
    // by Arrange, where of a key given twice the later entry stays (as a map read keeps
    // the later value). Nothing else may use the map in between.
    V& AppendUnordered(K key) { return m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)), std::forward_as_tuple()).second; }
    void Arrange()
    {
        // Where each run of entries in order starts. Ids ascending by number, as replies
        // send them, make one run a length of id text: a few runs, merged without a sort.
        std::array<size_t, MERGED_RUNS + 1> starts { 0 };
        size_t runs = 1;
        for (size_t i = 1; i < m_entries.size() && runs <= MERGED_RUNS; ++i)
            if (!Before(m_entries[i - 1], m_entries[i]))
                starts[runs++] = i;
        if (runs == 1)
            return;
        container_type arranged;
        arranged.reserve(m_entries.size());
        if (runs <= MERGED_RUNS) {
            std::array<size_t, MERGED_RUNS> heads {}, ends {};
            for (size_t r = 0; r < runs; ++r) {
                heads[r] = starts[r];
                ends[r] = r + 1 < runs ? starts[r + 1] : m_entries.size();
            }
            for (;;) {
                // The smallest head; of equal ones the earliest run's, so that a key's
                // later entry follows its earlier one.
                size_t run = runs;
                for (size_t r = 0; r < runs; ++r)
                    if (heads[r] < ends[r] && (run == runs || Before(m_entries[heads[r]], m_entries[heads[run]])))
                        run = r;
                if (run == runs)
                    break;
                Keep(arranged, std::move(m_entries[heads[run]++]));
            }
        } else {
            // Any other order: the places sorted (a key's entries in their order), then
            // each entry moved once.
            std::vector<size_t> order(m_entries.size());
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::sort(order.begin(), order.end(), [this](size_t a, size_t b) {
                return Before(m_entries[a], m_entries[b]) || (!Before(m_entries[b], m_entries[a]) && a < b);
            });
            for (size_t i : order)
                Keep(arranged, std::move(m_entries[i]));
        }
        m_entries = std::move(arranged);
    }

    bool operator==(const FlatMap&) const = default;
    // Same entries in the same order as a std::map (tests compare the two).
    template <typename C, typename A>
    friend bool operator==(const FlatMap& a, const std::map<K, V, C, A>& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const value_type& x, const auto& y) {
            return x.first == y.first && x.second == y.second;
        });
    }

private:
    // Runs in order that Arrange merges; more are sorted.
    static constexpr size_t MERGED_RUNS = 8;
    static bool Before(const value_type& a, const value_type& b) { return Compare {}(a.first, b.first); }
    // Appends an entry met in key order; one of the key of the last replaces it.
    static void Keep(container_type& arranged, value_type&& entry)
    {
        if (!arranged.empty() && !Before(arranged.back(), entry))
            arranged.back() = std::move(entry);
        else
            arranged.push_back(std::move(entry));
    }

    struct KeyLess {
        template <typename Q>
        bool operator()(const value_type& entry, const Q& key) const { return Compare {}(entry.first, key); }
        template <typename Q>
        bool operator()(const Q& key, const value_type& entry) const { return Compare {}(key, entry.first); }
    };
    // Where key goes: replies bring ids in ascending order, so the end is tried first.
    template <typename Q>
    iterator Place(const Q& key)
    {
        if (m_entries.empty() || Compare {}(m_entries.back().first, key))
            return m_entries.end();
        return lower_bound(key);
    }

    container_type m_entries;
};

// A std::map of the same entries, for an interface that keeps one.
template <typename K, typename V, typename C>
std::map<K, V> ToMap(const FlatMap<K, V, C>& map)
{
    return std::map<K, V>(map.begin(), map.end());
}

// The replies' maps of an id (as text) to a count.
using IdCounts = FlatMap<std::string, int32_t>;

}
