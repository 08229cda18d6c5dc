#pragma once
#include "core/mvc/Notification.h"
#include <any>
#include <string>
#include <string_view>

// A short notice for the screen's floating text.
class HUDNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view HUD = "ShowHudNotication";
    explicit HUDNotification(std::string message) : Notification(HUD), Message(std::move(message)) { }
    const std::string Message;
};

// Shows or hides the kingdom-transfer overlay.
class TransferIconNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view SHOW = "show_transfer_icon";
    static constexpr std::string_view HIDE = "hide_transfer_icon";
    TransferIconNotification(std::string_view name, std::string tips = {}) : Notification(name), tips(std::move(tips)) { }
    const std::string tips;
};

// A chat broadcast banner; the record is the chat system's own.
class ShowBroadcastNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NAME = "ShowBroadcastNotication";
    static constexpr std::string_view BROAD_CAST = NAME;
    explicit ShowBroadcastNotication(std::any broadCast) : Notification(NAME), broadCast(std::move(broadCast)) { }
    const std::any broadCast;
};
