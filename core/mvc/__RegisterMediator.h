#pragma once
#include "core/mvc/IMediator.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <functional>

// Placed on a view's scene object: creates the mediator that the view class's
// RegisterAttribute names and registers it with the facade while the object lives.
class __RegisterMediator final : public engine::Cloneable<__RegisterMediator> {
public:
    // Called with each new mediator and its view just before the facade registers it, for
    // checks of a composed scene; tests reset it.
    static inline std::function<void(const ZR::MVC::MediatorPtr&, const std::shared_ptr<engine::Component>&)> BeforeRegister;

    // Set in the scene: removes the mediator already when the object is disabled.
    bool IsDestroyOnDisable { false };

    const ZR::MVC::MediatorPtr& Mediator() const { return mediator; }
    // A new mediator for the view, as when the object first woke; for a view whose
    // mediator another view of its kind has replaced.
    void RegisterAgain()
    {
        Unregister();
        RegistTarget();
    }
    std::shared_ptr<engine::Component> Target() const { return target.Get(); }

    std::string_view TypeName() const override { return "__RegisterMediator"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override { RegistTarget(); }
    void OnEnable() override { RegistTarget(); }
    void OnDisable() override;
    void OnDestroy() override;

    // A copy made by Instantiate starts without a target of its own.
    __RegisterMediator() = default;
    __RegisterMediator(const __RegisterMediator& other) : Cloneable(other), IsDestroyOnDisable(other.IsDestroyOnDisable) { }

private:
    void RegistTarget();
    std::shared_ptr<engine::Component> FindScriptWithRegisterAttr() const;
    void Unregister();

    engine::Weak<engine::Component> target;
    ZR::MVC::MediatorPtr mediator;
};
