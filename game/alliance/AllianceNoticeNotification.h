/*
 * Carries a notice text with the id of its alliance under one fixed notification name, so a
 * listener can compare ids before using the text.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// An alliance's notice changed.
class AllianceNoticeNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view CHANGE_ALLIANCE_NOTICE = "change_alliance_notice";

    AllianceNoticeNotification(int64_t id, std::string text) : Notification(CHANGE_ALLIANCE_NOTICE), allianceid(id), notice(std::move(text)) { }

    int64_t allianceid { 0 };
    std::string notice;
};
