#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>

// The seconds of wall repair left, or -1 once the repair is over. The city model sends
// one object again every second, so handlers read it while they handle it.
class WallDefenseNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view RERAIR_DEFENSE_TIME = "repair_defense_time";

    WallDefenseNotification(std::string_view name, int32_t time) : Notification(name), s_Time(time) { }

    int32_t s_Time { 0 };
};
