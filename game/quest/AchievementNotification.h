#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// Declared with the quests; nothing sends or takes it yet.
class AchievementNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view ACHIEVEMENT_GOTO = "achievement_goto";

    explicit AchievementNotification(std::vector<int32_t> values) : Notification(ACHIEVEMENT_GOTO), arrs(std::move(values)) { }

    std::vector<int32_t> arrs;
};
