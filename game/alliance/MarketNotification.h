/*
 * Carries an ally's name with a notice that resource help was sent; MarketViewMediator listens for
 * it, shows the name in a toast and resets the page.
 */
#pragma once
#include "core/mvc/Notification.h"
#include "core/text/OutsideText.h"
#include <string>
#include <string_view>
#include <utility>

// Resources reached an ally, with the ally's name.
class MarketNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view RESOURCE_HELP_NOTICE = "RESOURCE_HELP_NOTICE";
    MarketNotification(std::string_view notice, ZR::OutsideText player) : Notification(notice), name(std::move(player)) { }
    ZR::OutsideText name;
};
