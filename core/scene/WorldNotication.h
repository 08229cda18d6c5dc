#pragma once
#include "core/mvc/Notification.h"
#include <string_view>

// The kingdom list over the map is opened or closed.
class WorldNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view ENTER_WORLD = "enterworldNotification";
    static constexpr std::string_view EXIT_WORLD = "exitworldnotification";

    explicit WorldNotication(std::string_view name) : Notification(name) { }
};
