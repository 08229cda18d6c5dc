#pragma once
#include "core/mvc/Notification.h"
#include <string>
#include <string_view>
#include <utility>

// A market event about another player, with that player's name.
class MarketNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view RESOURCE_HELP_NOTICE = "RESOURCE_HELP_NOTICE";
    MarketNotification(std::string_view name, std::string player) : Notification(name), playerName(std::move(player)) { }
    std::string playerName;
};
