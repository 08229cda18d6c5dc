#pragma once
#include "core/mvc/Notification.h"
#include <string_view>

// Declared names of the busy indicator; nothing sends or handles them.
class NetIndicatorNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view SHOW_INDICATOR = "show_indicator";
    static constexpr std::string_view HIDE_INDICATOR = "hide_indicator";

    explicit NetIndicatorNotication(std::string_view name) : Notification(name) { }
};
