#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>

// A march line picked from outside the map (the HUD's march panel): the map selects it.
class ClickMarchLineNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view CLICK_MARCHLINE = "click_marchline_notification";

    explicit ClickMarchLineNotication(int64_t id) : Notification(CLICK_MARCHLINE), id(id) { }

    int64_t id { 0 };
};
