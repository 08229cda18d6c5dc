#pragma once
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace ZRClient {
struct MarchLineVO;
}

// The map's march routes by route object id, walked in the order they were first stored:
// the queries that look for "the first route" of a march rely on that order.
class MarchLineLib final {
public:
    using Line = std::shared_ptr<ZRClient::MarchLineVO>;
    using value_type = std::pair<const int64_t, Line>;
    using Entries = std::list<value_type>;
    using iterator = Entries::iterator;
    using const_iterator = Entries::const_iterator;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    iterator find(int64_t id)
    {
        const auto at = m_index.find(id);
        return at == m_index.end() ? m_entries.end() : at->second;
    }
    const_iterator find(int64_t id) const
    {
        const auto at = m_index.find(id);
        return at == m_index.end() ? m_entries.cend() : const_iterator(at->second);
    }
    size_t count(int64_t id) const { return m_index.count(id); }
    const Line& at(int64_t id) const
    {
        const auto found = m_index.find(id);
        if (found == m_index.end())
            throw std::out_of_range("no march line " + std::to_string(id));
        return found->second->second;
    }
    // The stored route, or a new empty entry at the end.
    Line& operator[](int64_t id)
    {
        if (const auto found = m_index.find(id); found != m_index.end())
            return found->second->second;
        m_entries.emplace_back(id, nullptr);
        m_index.emplace(id, std::prev(m_entries.end()));
        return m_entries.back().second;
    }
    size_t erase(int64_t id)
    {
        const auto found = m_index.find(id);
        if (found == m_index.end())
            return 0;
        m_entries.erase(found->second);
        m_index.erase(found);
        return 1;
    }
    void clear()
    {
        m_entries.clear();
        m_index.clear();
    }

private:
    Entries m_entries;
    std::unordered_map<int64_t, iterator> m_index;
};
