#pragma once
#include "core/mvc/SimpleCommand.h"
#include <string_view>

// Signs in on the platform and, once "SDK_LOGIN_SUCCESS" says it worked, opens the line
// server, which starts the login chain. Headless, the sign-in is the stored account's
// and always succeeds.
class SDKCommand final : public ZR::MVC::SimpleCommand {
public:
    static constexpr std::string_view SDK_LOGIN_SUCCESS = "SDK_LOGIN_SUCCESS";
    void Execute(const ZR::MVC::NotificationPtr& notification) override;
};
