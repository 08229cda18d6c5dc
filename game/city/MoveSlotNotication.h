#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <functional>
#include <string_view>

// Asks the city mediator to move the city camera to a slot over time seconds, then run the
// callback.
class MoveSlotNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view MOVE_SLOT = "MOVE_SLOT";

    MoveSlotNotication(int32_t slotId, float seconds, std::function<void()> done = {})
        : Notification(MOVE_SLOT), slot(slotId), time(seconds), callback(std::move(done))
    {
    }

    int32_t slot { 0 };
    float time { 0 };
    std::function<void()> callback;
};
