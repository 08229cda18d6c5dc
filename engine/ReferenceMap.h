#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace engine {

// While a subtree is copied: which copy stands for which original. A copied component
// moves its references that point into the original subtree over to the copy, as the
// engine we stand in for does; references to anything outside stay as they are.
class ReferenceMap final {
public:
    void Add(const SceneObject* original, const std::shared_ptr<SceneObject>& copy) { m_objects[original] = copy; }
    void Add(const Component* original, const std::shared_ptr<Component>& copy) { m_components[original] = copy; }

    std::shared_ptr<SceneObject> CopyOf(const SceneObject* original) const
    {
        auto it = m_objects.find(original);
        return it == m_objects.end() ? nullptr : it->second;
    }
    std::shared_ptr<Component> CopyOf(const Component* original) const
    {
        auto it = m_components.find(original);
        return it == m_components.end() ? nullptr : it->second;
    }

    template <typename T>
    void Remap(Weak<T>& ref) const
    {
        auto p = ref.Get();
        if (!p)
            return;
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            if (auto copy = CopyOf(p.get()))
                ref = copy;
        } else {
            if (auto copy = std::dynamic_pointer_cast<T>(CopyOf(static_cast<const Component*>(p.get()))))
                ref = copy;
        }
    }

private:
    std::unordered_map<const SceneObject*, std::shared_ptr<SceneObject>> m_objects;
    std::unordered_map<const Component*, std::shared_ptr<Component>> m_components;
};

}
