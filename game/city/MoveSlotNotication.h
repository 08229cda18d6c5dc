#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

// Asks the city camera to move to a slot over a time, then runs the callback.
class MoveSlotNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view MOVE_SLOT = "MOVE_SLOT";

    MoveSlotNotication(int32_t slotId, float seconds, std::function<void()> done = {})
        : Notification(MOVE_SLOT), slot(slotId), time(seconds), callback(std::move(done))
    {
    }

    int32_t slot { 0 };
    float time { 0 };
    // May be empty.
    std::function<void()> callback;
};
