#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>

// Asks the city to tap a slot on the player's behalf.
class GotoSlotNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view GOTO_SLOT = "goto_slot";

    explicit GotoSlotNotication(int32_t slotId) : Notification(GOTO_SLOT), slot(slotId) { }

    int32_t slot { 0 };
};
