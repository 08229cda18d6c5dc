#pragma once
#include "core/mvc/IMediator.h"
#include "core/mvc/Notifier.h"
#include <string>
#include <string_view>

namespace ZR::MVC {

// The controller of one view component; names the notifications it takes.
class Mediator : public Notifier, public IMediator {
public:
    static constexpr std::string_view NAME = "Mediator";

    explicit Mediator(std::string_view mediatorName = NAME, std::any viewComponent = {}) : m_mediatorName(mediatorName)
    {
        Mediator::SetViewComponent(std::move(viewComponent));
    }

    const std::string& MediatorName() const override { return m_mediatorName; }
    const std::any& ViewComponent() const override { return m_viewComponent; }
    void SetViewComponent(std::any viewComponent) override { m_viewComponent = std::move(viewComponent); }
    NotificationInterests ListNotificationInterests() override { return {}; }
    // Never called by the framework: interests carry their own handlers.
    void HandleNotification(const NotificationPtr&) override { }
    void OnRegister() override { }
    void OnRemove() override { }

protected:
    std::any m_viewComponent;

private:
    std::string m_mediatorName;
};

}
