#pragma once
#include "core/mvc/Notification.h"
#include <string_view>

// Views with a notice mark show or hide it.
class ShowUINoticeNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NAME = "ShowUINoticeNotication";
    explicit ShowUINoticeNotication(bool visible) : Notification(NAME), show(visible) { }
    bool show;
};
