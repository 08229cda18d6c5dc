/*
 * Announces a ranking by its type number only; the rows are not included and must be looked up.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>

// A ranking of type changed.
class RankNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_RANK_LIST = "update_rank_list";
    RankNotification(std::string_view name, int32_t rankType) : Notification(name), type(rankType) { }

    int32_t type { 0 };
};
