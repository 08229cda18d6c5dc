#pragma once
#include "core/mvc/Notification.h"
#include "engine/Math.h"
#include <functional>
#include <string_view>
#include <utility>

// Asks the city camera to move to a world position over a time, then runs the callback.
class MovePosNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view MOVE_POS = "MOVE_POS";

    MovePosNotification(engine::Vector3 position, float seconds, std::function<void()> done = {})
        : Notification(MOVE_POS), pos(position), time(seconds), callback(std::move(done))
    {
    }

    engine::Vector3 pos;
    float time { 0 };
    // May be empty.
    std::function<void()> callback;
};
