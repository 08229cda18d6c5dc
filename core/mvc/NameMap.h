#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ZR::MVC {

// Entries by name, enumerated in the order they were first stored (as the original's
// dictionaries enumerate), so that clearing removes in registration order.
template <typename T>
class NameMap final {
public:
    // Stores or replaces; a replaced entry keeps its place in the order.
    void Set(std::string_view name, T value)
    {
        auto it = m_items.find(name);
        if (it != m_items.end()) {
            it->second = std::move(value);
            return;
        }
        m_items.emplace(std::string(name), std::move(value));
        m_order.emplace_back(name);
    }
    const T* Find(std::string_view name) const
    {
        auto it = m_items.find(name);
        return it == m_items.end() ? nullptr : &it->second;
    }
    bool Contains(std::string_view name) const { return m_items.find(name) != m_items.end(); }
    bool Erase(std::string_view name)
    {
        auto it = m_items.find(name);
        if (it == m_items.end())
            return false;
        m_items.erase(it);
        std::erase(m_order, name);
        return true;
    }
    // A copy, so that callers may remove while they walk it.
    std::vector<std::string> Names() const { return m_order; }
    size_t Size() const { return m_items.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view> {}(s); }
    };
    std::unordered_map<std::string, T, Hash, std::equal_to<>> m_items;
    std::vector<std::string> m_order;
};

}
