#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>

// The watchtower's glow: sent after the watchtower has taken a new list of incoming
// marches, with the march type of the last one (0 for none).
class CityStateNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view SHOW_WATCH_TOWER_GLOW = "show_watch_tower_glow";
    static constexpr std::string_view HIDE_WATCH_TOWER_GLOW = "hide_watch_tower_glow";

    CityStateNotification(std::string_view name, int32_t type) : Notification(name), marchType(type) { }

    int32_t marchType { 0 };
};
