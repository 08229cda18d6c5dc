/*
 * Carries one toast request from ToasterProxy to ZRScreenMediator.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <array>
#include <string>
#include <string_view>

class ToasterNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view SHOW_TOASTER = "SHOW_TOASTER";
    /* The order in msgAndIcon matters: text at index 0, icon at 1. Swapped strings would still
       compile. */
    ToasterNotification(std::string_view name, const std::array<std::string, 2>& msgAndIcon, float delayTime)
        : Notification(name), strMsg(msgAndIcon[0]), strIcon(msgAndIcon[1]), delayTime(delayTime)
    {
    }
    const std::string strMsg;
    const std::string strIcon;
    /* In seconds; 0 shows the toast at once. */
    const float delayTime;
};
