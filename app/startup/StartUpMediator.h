#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string_view>

class StartUp;
class NetErrorNotication;

// The start-up screen's mediator: installs the two start-up commands, sends
// "startUpNotification" (in a development build once the login panel is confirmed),
// and feeds the loading screen with the login steps and start-up errors.
class StartUpMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "StartUpMediator";
    explicit StartUpMediator(const std::shared_ptr<::StartUp>& view);

    // The view; null once the start-up object is destroyed.
    std::shared_ptr<::StartUp> StartUp() const;

    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    void InitializeController();

private:
    void NetError(const NetErrorNotication& error);
    void HideNetError();

    engine::Weak<::StartUp> m_view;
};
