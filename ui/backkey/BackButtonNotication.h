#pragma once
#include "core/mvc/Notification.h"
#include <functional>
#include <string_view>

// The device back key; action runs when no dialog takes the press.
class BackButtonNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view ANDROID_KEY_BACK = "android_key_back";
    BackButtonNotication(std::string_view name, std::function<void()> action) : Notification(name), action(std::move(action)) { }
    const std::function<void()> action;
};
