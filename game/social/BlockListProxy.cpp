/*
 * Fetches a block list from the game server and rebuilds the proxy's list from the reply. Each
 * entry is read field by field through Read, which accepts numbers sent as text. Only an
 * unreadable id drops an entry; other fields fall back to a default.
 */
#include "game/social/BlockListProxy.h"
#include "core/logging/ZRLog.h"
#include "game/player/PlayerVO.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRNet.h"
#include <boost/json/value.hpp>
#include <charconv>
#include <optional>
#include <string>

namespace {

// A number of the reply, as a number or as its decimal text.
template <typename T>
std::optional<T> Read(const boost::json::object& entry, std::string_view key)
{
    const auto* value = entry.if_contains(key);
    if (!value)
        return std::nullopt;
    if (const auto* text = value->if_string()) {
        T parsed {};
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), parsed);
        // The whole text must be the number: "12" reads as 12, while "12a", " 12" and empty text
        // give none. So does a value too large for T.
        if (ec != std::errc() || end != text->data() + text->size())
            return std::nullopt;
        return parsed;
    }
    boost::json::error_code ec;
    // Reports through ec instead of throwing when the value is no number or does not fit T
    // exactly, such as 3.5 for an integer.
    const auto n = value->to_number<T>(ec);
    if (ec)
        return std::nullopt;
    return n;
}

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
            // Cleared before the reply is checked, so one without a "player" array leaves the list
            // empty.
            me->playerBlockList.clear();
            const auto* object = reply.if_object();
            const auto* players = object ? object->if_contains("player") : nullptr;
            if (players && players->is_array()) {
                for (const auto& item : players->get_array()) {
                    const auto* entry = item.if_object();
                    const auto id = entry ? Read<int32_t>(*entry, "blockid") : std::nullopt;
                    if (!id) {
                        ZRLog::PrintfWarning("BlockList: an entry without a readable blockid is skipped");
                        continue;
                    }
                    auto player = std::make_shared<ZRClient::PlayerVO>();
                    player->id = *id;
                    if (const auto* name = entry->if_contains("player_name"); name && name->is_string())
                        player->name = std::string(name->get_string());
                    // A missing or unreadable power becomes 0 and the player stays in the list.
                    player->power = Read<int64_t>(*entry, "player_power").value_or(0);
                    player->avatar = Read<int32_t>(*entry, "player_icon").value_or(0);
                    me->playerBlockList.push_back(std::move(player));
                }
            }
            // Called even when no entry was read, but not when the proxy is gone, as the callback
            // has returned above.
            if (onComplete)
                onComplete();
        });
}
