/*
 * Carries an alliance's id and its new description to the listeners of CHANGE_ALLIANCE_DESC.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// An alliance's description changed.
class AllianceDescNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view CHANGE_ALLIANCE_DESC = "AllianceDescNotification";

    // The text is taken by value and moved in, so a temporary is not copied.
    AllianceDescNotification(int64_t id, std::string text) : Notification(CHANGE_ALLIANCE_DESC), allianceid(id), desc(std::move(text)) { }

    int64_t allianceid { 0 };
    std::string desc;
};
