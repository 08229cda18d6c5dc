#include "core/mvc/__RegisterMediator.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"

void __RegisterMediator::RegistTarget()
{
    if (target)
        return;
    auto script = FindScriptWithRegisterAttr();
    target = script;
    mediator = ZR::MVC::RegisterAttribute::Create(script);
    if (!mediator)
        return;
    if (BeforeRegister)
        BeforeRegister(mediator, script);
    auto& facade = ZR::MVC::Facade::Instance();
    // Unlike the view's own rule for a taken name, the newest view wins here.
    if (facade.HasMediator(mediator->MediatorName()))
        facade.RemoveMediator(mediator->MediatorName());
    facade.RegisterMediator(mediator);
}

std::shared_ptr<engine::Component> __RegisterMediator::FindScriptWithRegisterAttr() const
{
    auto* object = Object();
    if (!object)
        return nullptr;
    std::shared_ptr<engine::Component> found;
    for (const auto& c : object->AllComponents())
        if (c && !c->IsDestroyed() && c.get() != this && ZR::MVC::RegisterAttribute::Of(*c))
            found = c;
    return found;
}

void __RegisterMediator::OnDisable()
{
    if (IsDestroyOnDisable)
        Unregister();
}

void __RegisterMediator::OnDestroy()
{
    Unregister();
}

void __RegisterMediator::Unregister()
{
    // A page of the same kind opened since holds the name now: its mediator stays.
    auto& facade = ZR::MVC::Facade::Instance();
    if (mediator && facade.RetrieveMediator(mediator->MediatorName()) == mediator)
        facade.RemoveMediator(mediator->MediatorName());
    target.Reset();
    mediator.reset();
}
