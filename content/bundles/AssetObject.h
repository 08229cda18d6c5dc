#pragma once
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace ZR::AssetBundles {

// The engine type a request names when an asset of any kind will do.
struct EngineObject final { };

// A loaded asset of any kind: the object and the engine type it was made as. An empty
// one stands for "nothing" (a missing asset, a failed load).
struct AssetObject {
    std::type_index type { typeid(void) };
    std::shared_ptr<void> object;

    template <typename T>
    static AssetObject Of(std::shared_ptr<T> p)
    {
        if (!p)
            return {};
        return { typeid(T), std::static_pointer_cast<void>(std::move(p)) };
    }
    // The object when it was made as a T; null otherwise.
    template <typename T>
    std::shared_ptr<T> As() const
    {
        return object && type == typeid(T) ? std::static_pointer_cast<T>(object) : nullptr;
    }
    explicit operator bool() const { return object != nullptr; }
    friend bool operator==(const AssetObject& a, const AssetObject& b) { return a.object == b.object; }
};

}
