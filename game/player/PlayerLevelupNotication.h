#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>

// Asks the HUD to show the level-up panel for one level.
class PlayerLevelupNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view PLAYER_LEVELUP = "playerlevelup";
    explicit PlayerLevelupNotication(int32_t to) : Notification(PLAYER_LEVELUP), to(to) { }
    const int32_t to;
};
