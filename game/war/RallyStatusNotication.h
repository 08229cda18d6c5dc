#pragma once
#include "core/mvc/Notification.h"
#include <string>
#include <string_view>
#include <vector>

// A rally or alliance change notice: its texts and resource string, both empty for an
// alliance change.
class RallyStatusNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view ALLIANCE_CHANGE_NOTIFACTION = "alliance_change_notifaction";

    explicit RallyStatusNotication(std::string_view name, std::vector<std::string> text = {}, std::string resString = {})
        : Notification(name), text(std::move(text)), resString(std::move(resString))
    {
    }
    const std::vector<std::string> text;
    const std::string resString;
};
