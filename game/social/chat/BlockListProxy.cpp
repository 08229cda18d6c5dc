/*
 * Keeps the player's own block list in step with the game server and answers whether a sender is
 * blocked. A fetch replaces the whole list; a block or unblock request changes it only when the
 * reply arrives, so chat filtering follows the server's answer, not the tap. Both change requests
 * go through SendChange and come back to OnChanged, which sorts them by the channel in the reply.
 * Reply handlers look the proxy up again instead of holding a pointer to it. Alliance results are
 * not stored here but passed on to the city model or to listeners.
 */
#include "game/social/chat/BlockListProxy.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/utils/Translate.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/social/chat/BlackListNotification.h"
#include "net/records/BlockListRecords.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetIndicatorVO.h"
#include "net/transport/ZRNet.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <boost/json/value.hpp>
#include <charconv>
#include <optional>
#include <string>

namespace {

constexpr std::string_view TOAST_ICON = "common_tanhao";

// A number of the reply, as a number or as its decimal text.
template <typename T>
std::optional<T> Read(const boost::json::object& entry, std::string_view key)
{
    // A missing key, a wrong type and an unreadable number all give nothing, and the caller
    // decides whether that costs the entry or only means a default.
    const auto* value = entry.if_contains(key);
    if (!value)
        return std::nullopt;
    if (const auto* text = value->if_string()) {
        T parsed {};
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), parsed);
        // The text has to be used up to its end: "123" reads as 123, while "12a" stops after 12
        // and is refused, as are an empty text and a number too large for T.
        if (ec != std::errc() || end != text->data() + text->size())
            return std::nullopt;
        return parsed;
    }
    boost::json::error_code ec;
    // The conversion reports an error for a number that does not fit T exactly, such as 1.5 or
    // 3000000000 for a 32-bit id, so no id is cut short.
    const auto n = value->to_number<T>(ec);
    if (ec)
        return std::nullopt;
    return n;
}

}

int32_t BlockListProxy::PlayerID()
{
    auto player = PlayerProxy::Instance();
    return player ? player->playerId() : 0;
}

void BlockListProxy::OnGetBlackList(int32_t channel, int32_t subchannel, int32_t PkID, std::function<void()> onComplete)
{
    ZR::Net::ZRArgs args;
    args["pk_id"] = PkID;
    args["channel"] = channel;
    args["subchannel"] = subchannel;
    ZR::Net::ZRNet::Instance().Send<boost::json::value>(NetAPI::GAME_SERVER, NetAPI::SendAPI::GET_BLACK_LIST, std::move(args),
        [onComplete = std::move(onComplete)](const boost::json::value& reply) {
            // The proxy registered when the reply comes; none after a restart.
            auto me = Instance();
            if (!me)
                return;
            const auto* object = reply.if_object();
            const auto* players = object ? object->if_contains("player") : nullptr;
            // Checked before the list is cleared, so a malformed reply does not unblock everyone.
            if (!players || !players->is_array()) {
                ZRLog::PrintfWarning("BlockList: the block list reply holds no \"player\" array; the list is kept");
            } else {
                me->playerBlockList.clear();
                for (const auto& item : players->get_array()) {
                    const auto* entry = item.if_object();
                    // Without an id the entry could not be matched to a sender, so it is dropped;
                    // power and avatar below fall back to 0, and a missing name does not cost the
                    // entry.
                    const auto id = entry ? Read<int32_t>(*entry, "blockid") : std::nullopt;
                    if (!id) {
                        ZRLog::PrintfWarning("BlockList: an entry without a readable blockid is skipped");
                        continue;
                    }
                    auto player = std::make_shared<ZRClient::PlayerVO>();
                    player->id = *id;
                    if (const auto* name = entry->if_contains("player_name"); name && name->is_string())
                        player->name = std::string(name->get_string());
                    player->power = Read<int64_t>(*entry, "player_power").value_or(0);
                    player->avatar = Read<int32_t>(*entry, "player_icon").value_or(0);
                    me->playerBlockList.push_back(std::move(player));
                }
            }
            // Runs after a malformed reply too, so a waiting caller can go on. It is not run when
            // the proxy is gone.
            if (onComplete)
                onComplete();
        });
}

void BlockListProxy::OnGetAllianceBlackList(int64_t allianceid, std::shared_ptr<NetIndicatorVO>)
{
    ZR::Net::ZRArgs args;
    args["allianceid"] = allianceid;
    ZR::Net::ZRNet::Instance().Send<ZRServer::ApiBlackListAlliance>(NetAPI::GAME_SERVER, NetAPI::SendAPI::GET_ALLIANCE_BLACK_LIST,
        std::move(args), [](const ZRServer::ApiBlackListAlliance& reply) {
            if (auto city = CityProxy::Instance())
                city->SeedAllianceBlackList(reply);
        });
}

void BlockListProxy::BlockPlayer(int32_t playerId, const std::string& playerName)
{
    // The toast is worded now, while the name is at hand, and travels with the request to be shown
    // when the reply comes.
    const std::string toast = ZR::Translate("toaster.settings.blocklist.player-blocked", { { "player-name", playerName } });
    OnAddBlackList(playerId, OWN_CHANNEL, 0, PlayerID(), nullptr, toast);
}

void BlockListProxy::UnBlockPlayer(int32_t playerId, const std::string& playerName)
{
    const std::string toast = ZR::Translate("toaster.settings.blocklist.player-unblocked", { { "player-name", playerName } });
    OnDeleteBlackList(playerId, OWN_CHANNEL, 0, PlayerID(), nullptr, toast);
}

void BlockListProxy::OnAddBlackList(int64_t BlockID, int32_t channel, int32_t subchannel, int64_t PkID, std::shared_ptr<NetIndicatorVO>,
    const std::string& toasterMessage)
{
    SendChange(NetAPI::SendAPI::ADD_BLACK_LIST, BlockID, channel, subchannel, PkID, toasterMessage);
}

void BlockListProxy::OnDeleteBlackList(int64_t BlockID, int32_t channel, int32_t subchannel, int64_t PkID, std::shared_ptr<NetIndicatorVO>,
    const std::string& toasterMessage)
{
    SendChange(NetAPI::SendAPI::DELETE_BLACK_LIST, BlockID, channel, subchannel, PkID, toasterMessage);
}

void BlockListProxy::SendChange(int32_t code, int64_t BlockID, int32_t channel, int32_t subchannel, int64_t PkID, const std::string& toasterMessage)
{
    ZR::Net::ZRArgs args;
    args["blockid"] = BlockID;
    args["pk_id"] = PkID;
    args["channel"] = channel;
    args["subchannel"] = subchannel;
    // The code goes along into the reply handler because OnChanged tells an add from a delete by
    // it, not by the reply.
    ZR::Net::ZRNet::Instance().Send<ZRServer::ApiAddOrDeleteBlackResponse>(NetAPI::GAME_SERVER, code, std::move(args),
        [code, toasterMessage](const ZRServer::ApiAddOrDeleteBlackResponse& reply) {
            if (auto me = Instance())
                me->OnChanged(code, reply, toasterMessage);
        });
}

void BlockListProxy::OnChanged(int32_t code, const ZRServer::ApiAddOrDeleteBlackResponse& reply, const std::string& toasterMessage)
{
    // Comes before the channels are told apart, so the toast appears for a reply of any channel.
    ShowToaster(toasterMessage);
    if (reply.channel == ALLIANCE_CHANNEL) {
        ZR::MVC::Facade::Instance().SendNotification(
            std::make_shared<BlackListNotification>(BlackListNotification::REFRESH_ALLIANCE_BLACK_LIST, reply));
        return;
    }
    if (reply.channel != OWN_CHANNEL)
        return;
    // Any code other than the add code counts as a removal; SendChange is only called with these
    // two.
    if (code == NetAPI::SendAPI::ADD_BLACK_LIST) {
        auto player = std::make_shared<ZRClient::PlayerVO>();
        // The own list holds players, whose ids are 32-bit.
        player->id = static_cast<int32_t>(reply.blockid);
        player->power = reply.player_power;
        player->name = reply.player_name;
        player->avatar = reply.player_icon;
        playerBlockList.push_back(std::move(player));
    } else {
        // Removes every entry with the id and passes over null ones.
        std::erase_if(playerBlockList, [&](const auto& p) { return p && p->id == reply.blockid; });
    }
    // Sent last and without data, so listeners that read the list find it already changed.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<BlackListNotification>(BlackListNotification::REFRESH_MESSAGE_BLACK_LIST));
}

bool BlockListProxy::IsPlayerBlocked(int32_t playerID) const
{
    return std::any_of(playerBlockList.begin(), playerBlockList.end(), [&](const auto& p) { return p && p->id == playerID; });
}

ZRView::ChatList BlockListProxy::FilterBlockedPlayers(const ZRView::ChatList& list) const
{
    ZRView::ChatList kept;
    kept.reserve(list.size());
    // A null line is dropped as well, and the kept lines are the same shared objects, not copies.
    for (const auto& vo : list)
        if (vo && !IsPlayerBlocked(vo->player_id))
            kept.push_back(vo);
    return kept;
}

std::shared_ptr<ZRView::ChatVO> BlockListProxy::FilterBlockedPlayers(const std::shared_ptr<ZRView::ChatVO>& vo) const
{
    return vo && !IsPlayerBlocked(vo->player_id) ? vo : nullptr;
}

void BlockListProxy::ShowToaster(const std::string& message)
{
    if (message.empty())
        return;
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(message, std::string(TOAST_ICON), 0);
}
