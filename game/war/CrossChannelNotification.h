#pragma once
#include "core/mvc/Notification.h"
#include <string_view>

// The chat's cross-kingdom channel, on or off with the event.
class CrossChannelNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view ACTIVE_CROSS_CHANNEL = "ACTIVE_CROSS_CHANNEL";
    explicit CrossChannelNotification(bool active) : Notification(ACTIVE_CROSS_CHANNEL), flag(active) { }
    bool flag { false };
};
