#pragma once
#include "core/mvc/Proxy.h"
#include "game/social/chat/ChatVO.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {
class PlayerVO;
}
namespace ZRServer {
struct ApiAddOrDeleteBlackResponse;
}
struct NetIndicatorVO;

// The players the player blocked, and the block-list requests of the alliance pages. All
// of them go straight to the game server. Registered at start-up under "BlockList", not
// its class name.
class BlockListProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "BlockList";
    // Channel 1: the player's own list (pk_id the player's id, subchannel 0); channel 2:
    // an alliance's (pk_id the alliance id, subchannel 1 a player, 2 an alliance).
    static constexpr int32_t OWN_CHANNEL = 1;
    static constexpr int32_t ALLIANCE_CHANNEL = 2;

    BlockListProxy() : Proxy(NAME) { }
    static std::shared_ptr<BlockListProxy> Instance() { return FindRegistered<BlockListProxy>(NAME); }

    // Each entry sets only id, name, power and avatar.
    std::vector<std::shared_ptr<ZRClient::PlayerVO>> playerBlockList;
    // A copy of the list.
    std::vector<std::shared_ptr<ZRClient::PlayerVO>> PlayerBlockList() const { return playerBlockList; }
    // The signed-in player's id; 0 before there is one.
    static int32_t PlayerID();

    // 13141: the reply's "player" entries replace the list, then onComplete. An entry whose
    // id does not read is skipped; a reply without the array leaves the list (both logged).
    void OnGetBlackList(int32_t channel, int32_t subchannel, int32_t PkID, std::function<void()> onComplete = {});
    // 13145: the reply goes to the city model's alliance block list.
    void OnGetAllianceBlackList(int64_t allianceid, std::shared_ptr<NetIndicatorVO> indicator = {});

    // The player's own list, with a toast naming the player.
    void BlockPlayer(int32_t playerId, const std::string& playerName);
    void UnBlockPlayer(int32_t playerId, const std::string& playerName);
    // 13140 and 13142 for either channel; the indicator is not used. A channel-1 reply
    // changes the own list ("REFRESH_MESSAGE_BLACK_LIST"), a channel-2 one is relayed
    // ("REFRESH_ALLIANCE_BLACK_LIST"); each shows toasterMessage.
    void OnAddBlackList(int64_t BlockID, int32_t channel, int32_t subchannel, int64_t PkID, std::shared_ptr<NetIndicatorVO> indicator,
        const std::string& toasterMessage);
    void OnDeleteBlackList(int64_t BlockID, int32_t channel, int32_t subchannel, int64_t PkID, std::shared_ptr<NetIndicatorVO> indicator,
        const std::string& toasterMessage);

    bool IsPlayerBlocked(int32_t playerID) const;
    // The lines of senders not blocked, in their order.
    ZRView::ChatList FilterBlockedPlayers(const ZRView::ChatList& list) const;
    // The line, or nothing when its sender is blocked.
    std::shared_ptr<ZRView::ChatVO> FilterBlockedPlayers(const std::shared_ptr<ZRView::ChatVO>& vo) const;
    // A toast with the warning icon; nothing for the empty text.
    static void ShowToaster(const std::string& message);

private:
    void SendChange(int32_t code, int64_t BlockID, int32_t channel, int32_t subchannel, int64_t PkID, const std::string& toasterMessage);
    void OnChanged(int32_t code, const ZRServer::ApiAddOrDeleteBlackResponse& reply, const std::string& toasterMessage);
};
