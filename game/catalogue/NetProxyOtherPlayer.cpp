// Other players: their profile and the equipment they wear.
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/player/PlayerProxy.h"
#include "net/records/OtherPlayerRecords.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <memory>
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

using Profile = std::shared_ptr<ApiPlayerInfoVO>;

// What the equipment request of the profile dialog carries to its reply.
struct ProfileOnTheWay {
    // The profile is shared, not copied: ShowProfileWithEquipment fills the equipment into this
    // same object and then hands it to the dialog.
    Profile profile;
    std::function<void()> callback;
};

// Without a frame manager nothing opens and nothing is reported, since the function returns no
// result.
void ShowProfile(const Profile& profile)
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::PLAYER_INFO_VIEW_DIALOG), std::string(ContentID::PLAYER_INFO_VIEW), profile,
            std::string(WindowStyle::POP_BIG_WINDOW));
}

void ShowProfileWithEquipment(const OtherPlayerEquipInfo& reply, NetCall<OtherPlayerEquipInfo>& call)
{
    // Reads back what ShowProfileOrFetchEquipment stored with Local(), so both places must name
    // the same type. With no stored value or no profile, neither the dialog nor the callback
    // follows.
    const auto* onTheWay = call.LocalAs<ProfileOnTheWay>();
    if (!onTheWay || !onTheWay->profile)
        return;
    // The equipment has to be in the profile before ShowProfile hands it over. Without a
    // PlayerProxy the dialog still opens, with the profile as the first reply left it.
    if (auto player = PlayerProxy::Instance())
        player->setOtherPlayerEquipInfo(*onTheWay->profile, reply);
    ShowProfile(onTheWay->profile);
    // This is the callback of the first request, carried across the second one, so the caller
    // hears back only once both replies are in.
    NetRequest::Call(onTheWay->callback);
}

// 13099 as the profile dialog sends it.
const NetEntry<OtherPlayerEquipInfo> EQUIPMENT_OF_PROFILE { {
    .code = SendAPI::OTHER_PLAYER_EQUIP_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("player_id") } },
    { ShowProfileWithEquipment } };

// The profile first; equipment worn is fetched before the dialog opens.
void ShowProfileOrFetchEquipment(const ServerResponseOtherPlayerInfo& reply, NetCall<ServerResponseOtherPlayerInfo>& call)
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    Profile profile = player->getOtherPlayerInfo(reply);
    // Here the list only decides whether a second request is needed; the equipment shown comes
    // from that request's reply.
    if (reply.equip_player_list && !reply.equip_player_list->empty()) {
        // For player 7 with equipment, 13102 is followed by 13099 for 7, then the dialog and the
        // callback. The callback travels with the second call, so the return below keeps the
        // caller from hearing twice.
        NetCall(EQUIPMENT_OF_PROFILE).Args(reply.player_id).Local(ProfileOnTheWay { profile, call.DoneCallback() }).Send();
        return;
    }
    // A missing list and an empty one both end here, and the dialog gets a profile with no
    // equipment in it.
    profile->equip_list.clear();
    ShowProfile(profile);
    call.Back(reply);
}

// 13102, short form: the profile dialog.
const NetEntry<ServerResponseOtherPlayerInfo> OTHER_PLAYER_PROFILE { {
    .code = SendAPI::OTHER_PLAYER_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("player_id") } },
    { ShowProfileOrFetchEquipment } };

// 13102: the record to the caller.
const NetEntry<ServerResponseOtherPlayerInfo> OTHER_PLAYER_INFO { {
    .code = SendAPI::OTHER_PLAYER_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("player_id") } },
    { CallBack() } };

const NetEntry<OtherPlayerEquipInfo> OTHER_PLAYER_EQUIP_INFO { {
    .code = SendAPI::OTHER_PLAYER_EQUIP_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("player_id") } },
    { CallBack() } };

}

void NetProxy::OnGetOtherPlayerInfo(int32_t playerID, std::function<void()> callback)
{
    NetCall(OTHER_PLAYER_PROFILE).Args(playerID).Callback(std::move(callback)).Send();
}

void NetProxy::OnGetOtherPlayerInfo(int32_t playerID, std::function<void(const ServerResponseOtherPlayerInfo&)> callback, ErrorCallback errorCallback)
{
    // This sends the same code as the overload above, but its entry only hands the record over: no
    // dialog opens and no equipment is fetched.
    NetCall(OTHER_PLAYER_INFO).Args(playerID).Callback(std::move(callback)).OnError(std::move(errorCallback)).Send();
}

void NetProxy::OnGetOtherPlayerEquipInfo(int32_t playerID, std::function<void(const OtherPlayerEquipInfo&)> callback)
{
    NetCall(OTHER_PLAYER_EQUIP_INFO).Args(playerID).Callback(std::move(callback)).Send();
}
