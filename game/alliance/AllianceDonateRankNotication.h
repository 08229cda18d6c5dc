/*
 * Carries a ranking to its listeners under one fixed notification name. The list is taken by value
 * and moved into the public field, so a caller that moves its vector in avoids a copy.
 */
#pragma once
#include "core/mvc/Notification.h"
#include "net/records/AllianceServiceRecords.h"
#include <string_view>
#include <utility>
#include <vector>

// The research donation ranking, as the server sent it.
class AllianceDonateRankNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_DONATE_RANK_LIST = "UPDATE_DONATE_RANK_LIST";

    explicit AllianceDonateRankNotication(std::vector<ZRServer::AllianceDonateRankServerVO> list)
        : Notification(UPDATE_DONATE_RANK_LIST), arrs(std::move(list))
    {
    }

    std::vector<ZRServer::AllianceDonateRankServerVO> arrs;
};
