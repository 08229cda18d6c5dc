#pragma once
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;
class Application;
class ReferenceMap;

// A behaviour attached to a scene object. Lifecycle, as the engine we stand in for:
// Awake once when the object is first active in the hierarchy; OnEnable/OnDisable as
// the component becomes active and enabled or stops being so; Start once before its
// first Update; OnDestroy once when destroyed (only if it was awoken).
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    // A copy (Instantiate) takes the settings, never the owner or the lifecycle state.
    Component(const Component& other) : std::enable_shared_from_this<Component>(), m_enabled(other.m_enabled) { }
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The owner; null once destroyed.
    SceneObject* Object() const { return m_destroyed ? nullptr : m_object; }
    std::shared_ptr<SceneObject> ObjectPtr() const;
    const std::string& Name() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return m_destroyed; }

    // Calls by name through Methods().
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;
    // Calls the method now; false when this class has no such method.
    bool CallByName(const std::string& method, const std::any& arg = {});

    // Routines hosted here; they stop with the host's object. Started on an inactive
    // object, a routine does not start (an error is logged) and the handle is empty.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    virtual const MethodTable& Methods() const;
    // A class that can be copied by Instantiate says so by returning a copy.
    virtual std::shared_ptr<Component> CloneComponent() const { return nullptr; }
    // After a copy: point references into the copied subtree at the copies.
    virtual void RemapReferences(const ReferenceMap& map) { }
    // Short type name for dumps and error texts.
    virtual std::string_view TypeName() const { return "Component"; }
    // What a scene dump shows of this component beside its type (a label's text); empty for none.
    virtual std::string DumpText() const { return {}; }

    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void FixedUpdate() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnApplicationPause(bool paused) { }
    virtual void OnApplicationQuit() { }

    // Which per-frame calls this class wants; the loop skips the others.
    virtual bool WantsUpdate() const { return true; }

private:
    friend class SceneObject;
    friend class Application;
    void Relist();
    SceneObject* m_object { nullptr };
    // The loop it was registered with, and when: the frame's passes go in that order.
    Application* m_app { nullptr };
    uint64_t m_order { 0 };
    int m_routines { 0 };
    bool m_enabled { true };
    bool m_awoken { false };
    bool m_started { false };
    bool m_onEnableCalled { false };
    bool m_destroyed { false };
    bool m_registered { false };
    bool m_listed { false }; // in its loop's list of components that update
};

// Gives a copyable component class its CloneComponent and TypeName.
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> CloneComponent() const override { return std::make_shared<Derived>(static_cast<const Derived&>(*this)); }
};

}
