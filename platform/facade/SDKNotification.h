/*
 * Carries the yes-or-no outcome of a platform sign-in as a notification whose name is fixed by its
 * constructor.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <string_view>

// "SDK_LOGIN_SUCCESS": the platform sign-in has answered.
class SDKNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view SDK_LOGIN_SUCCESS = "SDK_LOGIN_SUCCESS";
    explicit SDKNotification(bool result) : Notification(SDK_LOGIN_SUCCESS), result(result) { }

    bool result { false };
};
