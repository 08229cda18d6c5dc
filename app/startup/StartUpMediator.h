#pragma once
#include "app/startup/StartUpProgress.h"
#include "core/mvc/Mediator.h"
#include "net/catalogue/LoadingStep.h"
#include <functional>
#include <string_view>

// The start-up screen's mediator: installs the two start-up commands, sends
// "startUpNotification", and follows the login steps.
class StartUpMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "StartUpMediator";
    StartUpMediator();

    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    void InitializeController();

    // The loading screen's progress, fed by the login and static-data steps.
    StartUpProgress progress;
    // The start-up error panel is up (headless, its text goes to the log).
    bool errorShown { false };
};
