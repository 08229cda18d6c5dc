#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>

// The player with this id left the alliance.
class ExitAllianceNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view EXIT_ALLIANCE = "exitAllianceNotication";

    explicit ExitAllianceNotication(int32_t id) : Notification(EXIT_ALLIANCE), playerId(id) { }

    int32_t playerId { 0 };
};
