#pragma once
#include "core/mvc/Notification.h"
#include "game/player/PlayerVO.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// One page of a player search: its players and the number of matches on the server.
class SearchPlayerResultNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NOTE_NAME = "searchPlayerResult";
    SearchPlayerResultNotification(std::vector<std::shared_ptr<ZRClient::PlayerVO>> players, int32_t total, bool loadMore)
        : Notification(NOTE_NAME), Players(std::move(players)), NumSearchTotalResult(total), isLoadMoare(loadMore)
    {
    }
    const std::vector<std::shared_ptr<ZRClient::PlayerVO>> Players;
    const int32_t NumSearchTotalResult;
    // A further page of the same search.
    const bool isLoadMoare;
};
