/*
 * Carries a new chip balance under its notification name; the wheel screen's mediator writes it to
 * the view and its state.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>

// The wheel game's chip balance changed.
class ChipBalanceNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_CHIP_BALANCE = "update_chip_balance";

    ChipBalanceNotification(std::string_view name, int32_t balance) : Notification(name), chip_balance(balance) { }

    int32_t chip_balance { 0 };
};
