/*
 * Carries one indicator request through the facade: the name selects the operation, and the
 * constructor used decides which fields are filled, the others keeping their defaults.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>

// The full-screen busy indicator's requests, handled by the screen layer's counter.
class ScreenIndicatorNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view SHOW_SCREEN_INDICATOR = "show_screen_indicator";
    static constexpr std::string_view HIDE_SCREEN_INDICATOR = "hide_screen_indicator";
    static constexpr std::string_view RESTART_SCREEN_INDICATOR = "restart_screen_indicator";

    ScreenIndicatorNotification(std::string_view name, bool isCount, bool isNet) : Notification(name), isCount(isCount), isNet(isNet) { }
    // For the restart request, whose count replaces the counter's value outright.
    ScreenIndicatorNotification(std::string_view name, int32_t count) : Notification(name), cur_count(count) { }

    bool isCount { false };
    // Read for a show only; a hide ignores it.
    bool isNet { false };
    int32_t cur_count { 0 };
};
