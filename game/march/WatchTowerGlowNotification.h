#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>

// The watchtower's glow on or off, with the kind of the last march it sees coming.
class WatchTowerGlowNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view SHOW = "show_watch_tower_glow";
    static constexpr std::string_view HIDE = "hide_watch_tower_glow";

    WatchTowerGlowNotification(std::string_view name, int32_t marchType) : Notification(name), march_type(marchType) { }

    int32_t march_type { 0 };
};
