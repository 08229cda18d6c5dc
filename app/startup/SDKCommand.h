#pragma once
#include "core/mvc/SimpleCommand.h"
#include "platform/facade/SDKNotification.h"
#include <string_view>

// At start-up: registers the platform, reports the app opening and signs in; once
// "SDK_LOGIN_SUCCESS" says the sign-in worked, opens the line server, which starts the
// login chain. A failed sign-in is a failed connection. Headless, the sign-in is the
// stored account's and succeeds at once.
class SDKCommand final : public ZR::MVC::SimpleCommand {
public:
    static constexpr std::string_view SDK_LOGIN_SUCCESS = SDKNotification::SDK_LOGIN_SUCCESS;
    void Execute(const ZR::MVC::NotificationPtr& notification) override;
};
