/*
 * Carries block-list results to whoever listens for one of three names. The name tells a receiver
 * what to read, since each constructor fills only its own part and leaves the other fields at
 * their defaults. A notification with the name alone means that the data is to be fetched
 * elsewhere.
 */
#pragma once
#include "core/mvc/Notification.h"
#include "net/records/BlockListRecords.h"
#include <string_view>
#include <utility>
#include <vector>

// Block-list results: an alliance's blocked players and alliances, or an added or
// removed entry.
class BlackListNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view REFRESH_ALLIANCE_BLACK_LIST = "REFRESH_ALLIANCE_BLACK_LIST";
    // BlockListProxy sends this with the name alone, after changing its own list.
    static constexpr std::string_view REFRESH_MESSAGE_BLACK_LIST = "REFRESH_MESSAGE_BLACK_LIST";
    static constexpr std::string_view GET_ALLIANCE_BLACK_LIST = "GET_ALLIANCE_BLACK_LIST";

    explicit BlackListNotification(std::string_view name) : Notification(name) { }
    BlackListNotification(std::string_view name, std::vector<ZRServer::ApiBlackList_player> players,
        std::vector<ZRServer::ApiBlackList_alliance> alliances)
        : Notification(name), playerlist(std::move(players)), alliancelist(std::move(alliances))
    {
    }
    // For a single change: the server's reply travels whole in BlackInfo and both lists stay
    // empty.
    BlackListNotification(std::string_view name, ZRServer::ApiAddOrDeleteBlackResponse info) : Notification(name), BlackInfo(std::move(info)) { }

    std::vector<ZRServer::ApiBlackList_player> playerlist;
    std::vector<ZRServer::ApiBlackList_alliance> alliancelist;
    ZRServer::ApiAddOrDeleteBlackResponse BlackInfo;
};
