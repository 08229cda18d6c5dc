#pragma once
#include <memory>
#include <type_traits>

namespace ZR::AssetBundles {

// Who holds a use of an asset: a view, a component, a scene object or any shared
// object. Held weakly; an owner that was freed, or destroyed as a scene object or
// component, no longer exists and is not called back.
class AssetOwner final {
public:
    AssetOwner() = default;
    template <typename T>
    AssetOwner(const std::shared_ptr<T>& object) // NOLINT: owners convert implicitly
        : m_alive(object)
    {
        if constexpr (std::is_polymorphic_v<T>)
            m_key = dynamic_cast<const void*>(object.get());
        else
            m_key = static_cast<const void*>(object.get());
        if constexpr (requires(const T& t) { t.IsDestroyed(); })
            m_destroyed = [](const void* p) { return static_cast<const T*>(p)->IsDestroyed(); };
        m_typed = object.get();
    }

    bool IsEmpty() const { return m_key == nullptr; }
    bool Exists() const
    {
        auto alive = m_alive.lock();
        return alive && !(m_destroyed && m_destroyed(m_typed));
    }
    const void* Key() const { return m_key; }
    friend bool operator==(const AssetOwner& a, const AssetOwner& b) { return a.m_key == b.m_key; }

private:
    const void* m_key { nullptr };
    const void* m_typed { nullptr };
    std::weak_ptr<const void> m_alive;
    bool (*m_destroyed)(const void*) { nullptr };
};

}
