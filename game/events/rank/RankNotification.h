/*
 * Carries a ranking change through the notification system with the ranking type as its payload; a
 * receiver casts the base notification back to this class to read it.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// A ranking of a type changed. Only UPDATE_RANK_LIST is sent.
class RankNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_RANK_LIST = "update_rank_list";
    static constexpr std::string_view UPDATE_RANK_TIME = "update_rank_time";
    static constexpr std::string_view REFRESH_ENTIRE_TIME = "refresh_entire_time";

    RankNotification(std::string_view name, int32_t rankType) : Notification(name), m_Type(rankType) { }
    RankNotification(std::string_view name, std::string when) : Notification(name), time(std::move(when)) { }
    explicit RankNotification(std::string_view name) : Notification(name) { }

    // Stays 0 unless the type constructor ran; RankConstants starts at 1, so 0 names no ranking.
    int32_t m_Type { 0 };
    std::string time;
};
