#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class ReferenceMap;
struct Template;

// A node of the scene tree with its transform and components. Objects are shared;
// a destroyed one is detached and reads as destroyed through every handle (Weak).
class SceneObject final : public std::enable_shared_from_this<SceneObject> {
public:
    // A new active object: under parent, or a root of the active scene.
    static std::shared_ptr<SceneObject> Create(std::string name, const std::shared_ptr<SceneObject>& parent = nullptr);
    // A copy of original (children and copyable components) named original's name + "(Clone)".
    static std::shared_ptr<SceneObject> Instantiate(const SceneObject& original, const std::shared_ptr<SceneObject>& parent = nullptr);
    static std::shared_ptr<SceneObject> Instantiate(const Template& tmpl, const std::shared_ptr<SceneObject>& parent = nullptr);
    // Destroy at the end of the frame (after a delay in seconds when given); immediate now.
    static void Destroy(const std::shared_ptr<SceneObject>& object, float delay = 0);
    static void DestroyImmediate(const std::shared_ptr<SceneObject>& object);
    static void Destroy(const std::shared_ptr<Component>& component);
    static void DestroyImmediate(const std::shared_ptr<Component>& component);
    static void DontDestroyOnLoad(const std::shared_ptr<SceneObject>& object);

    struct Key { explicit Key() = default; };
    SceneObject(Key, std::string name) : m_name(std::move(name)) { }
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);
    bool IsDestroyed() const { return m_destroyed; }
    bool IsDestroyPending() const { return m_destroyPending; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy.
    SceneObject* Parent() const { return m_parent; }
    std::shared_ptr<SceneObject> ParentPtr() const;
    // worldPositionStays: keep the world placement (true) or the local values (false).
    void SetParent(const std::shared_ptr<SceneObject>& parent, bool worldPositionStays = true);
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    std::shared_ptr<SceneObject> GetChild(int index) const; // null when out of range
    // A direct child by name, or a nested path "a/b/c"; inactive children are found too.
    std::shared_ptr<SceneObject> Find(std::string_view path) const;
    // Depth-first search of the subtree below this object.
    std::shared_ptr<SceneObject> FindDeep(std::string_view name, bool includeInactive = true) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const SceneObject& ancestor) const;
    void DetachChildren();
    SceneObject* Root();
    std::string Path() const; // "root/child/..." for logs and dumps
    Scene* GetScene() const;

    // Transform.
    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; }
    Quaternion LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q) { m_localRotation = q; }
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { m_localRotation = Quaternion::Euler(e); }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; }
    void ResetTransform();
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 LossyScale() const;
    Matrix4x4 LocalToWorld() const;
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

    // Components.
    template <typename T, typename... Args>
    std::shared_ptr<T> AddComponent(Args&&... args)
    {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(c);
        return c;
    }
    void Attach(const std::shared_ptr<Component>& component);
    template <typename T>
    std::shared_ptr<T> GetComponent() const
    {
        for (auto& c : m_components)
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->m_destroyed)
                return t;
        return nullptr;
    }
    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponents() const
    {
        std::vector<std::shared_ptr<T>> out;
        for (auto& c : m_components)
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->m_destroyed)
                out.push_back(t);
        return out;
    }
    template <typename T>
    std::shared_ptr<T> GetOrAddComponent()
    {
        auto c = GetComponent<T>();
        return c ? c : AddComponent<T>();
    }
    // This object first, then its subtree depth first.
    template <typename T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const
    {
        std::shared_ptr<T> found;
        Visit(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<std::shared_ptr<T>> out;
        Visit(includeInactive, [&](const SceneObject& o) {
            for (auto& c : o.GetComponents<T>())
                out.push_back(c);
            return true;
        });
        return out;
    }
    // This object first, then its ancestors.
    template <typename T>
    std::shared_ptr<T> GetComponentInParent() const
    {
        for (const SceneObject* o = this; o; o = o->m_parent)
            if (auto c = o->GetComponent<T>())
                return c;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& AllComponents() const { return m_components; }

    // Messages by method name: every component of this object (and, upwards, of each
    // ancestor) that has the method is called. With a required receiver and none found,
    // an error is logged. Returns how many were called.
    int SendMessage(const std::string& method, const std::any& arg = {}, bool requireReceiver = false);
    int SendMessageUpwards(const std::string& method, const std::any& arg = {}, bool requireReceiver = false);
    int BroadcastMessage(const std::string& method, const std::any& arg = {}, bool requireReceiver = false);

    // Depth first, this object first; the visitor returns false to stop.
    template <typename F>
    bool Visit(bool includeInactive, F&& visitor) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return true;
        if (!visitor(*this))
            return false;
        for (auto& child : m_children)
            if (!child->Visit(includeInactive, visitor))
                return false;
        return true;
    }

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class Application;
    void DetachFromParentOrScene();
    void PropagateActivation(bool nowActive);
    void Propagate(bool nowActive);
    void ActivateComponent(const std::shared_ptr<Component>& c);
    void DeactivateComponent(Component& c);
    void DestroyNow();
    static std::shared_ptr<SceneObject> CloneInto(const SceneObject& original, const std::shared_ptr<SceneObject>& parent, ReferenceMap& map);
    // This object and those below it that are on the default layer move to layer.
    void TakeLayer(int layer);
    static std::shared_ptr<SceneObject> Place(const std::shared_ptr<SceneObject>& built, const std::shared_ptr<SceneObject>& parent);

    std::string m_name;
    int m_layer { 0 };
    bool m_activeSelf { true };
    bool m_destroyed { false };
    bool m_destroyPending { false };
    SceneObject* m_parent { nullptr };
    Scene* m_scene { nullptr }; // set on roots only
    std::vector<std::shared_ptr<SceneObject>> m_children;
    std::vector<std::shared_ptr<Component>> m_components;
    Vector3 m_localPosition {};
    Quaternion m_localRotation {};
    Vector3 m_localScale { 1, 1, 1 };
};

// A weak handle that reads null once the object or component is destroyed.
template <typename T>
class Weak final {
public:
    Weak() = default;
    Weak(const std::shared_ptr<T>& p) : m_ptr(p) { }
    std::shared_ptr<T> Get() const
    {
        auto p = m_ptr.lock();
        return p && !p->IsDestroyed() ? p : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { m_ptr.reset(); }

private:
    std::weak_ptr<T> m_ptr;
};

// True when p is empty or destroyed: the engine's "== null".
template <typename T>
bool IsNull(const std::shared_ptr<T>& p) { return !p || p->IsDestroyed(); }

}
