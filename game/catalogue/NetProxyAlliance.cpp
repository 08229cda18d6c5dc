// Alliance membership: creating and finding alliances, applications, members and their
// ranks, the leadership, invitations, the player search, leaving, and the positions of
// the leader and the members on the world map; and an alliance's information (16002).
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/alliance/AllianceVO.h"
#include "game/alliance/ExitAllianceNotication.h"
#include "game/catalogue/AllianceMemberRequests.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "net/records/AllianceRecords.h"
#include "net/records/MapRecords.h"
#include "net/records/ServerResponseVO.h"
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

constexpr std::string_view TOAST_ICON = "common_tanhao";

using InfoBack = std::function<void(const NetProxy::AlliancePtr&)>;
using SearchBack = std::function<void(const NetProxy::PlayerList&, int32_t)>;
using MapPosBack = std::function<void(const std::vector<AllianceMemberMapPosVO>&, const std::vector<ApiMapViewPoint>&)>;

// 16002: another alliance's information is a record of its own, counters kept; the
// player's own updates the alliance model. The login chain goes on from the callback, so
// a reply without its alliance still calls back, with nothing.
void SeedAllianceInfo(const AllianceInfoResponseVO& reply, NetCall<AllianceInfoResponseVO>& call)
{
    const auto* back = call.LocalAs<InfoBack>();
    if (!reply.alliance) {
        ZRLog::PrintfWarning("alliance info reply without its alliance");
        // The callback gets an empty pointer here, so whatever is passed to OnGetAllianceInfo has
        // to test it before reading the alliance.
        if (back)
            NetRequest::Call(*back, nullptr);
        return;
    }
    auto player = PlayerProxy::Instance();
    auto alliances = AllianceProxy::Instance();
    NetProxy::AlliancePtr record;
    // With the player in alliance 42, a reply for 42 updates the model and a reply for 57 takes
    // the other branch. A missing player or alliance model also takes the other branch, so the
    // callback still gets a record.
    if (alliances && player && reply.alliance->id == player->allianceID()) {
        alliances->SeedAllianceVO(reply.alliance, reply.title_list, reply.apply_count, reply.comment_count);
        // Taken after the seeding, and shared with the model: a callback that changes this record
        // changes the alliance model itself.
        record = alliances->alliance;
    } else {
        record = std::make_shared<ZRClient::AllianceVO>();
        // The -1 arguments stand where the other branch passes the reply's apply and comment
        // counts, so those two counts of the reply are not used for another alliance.
        record->Seed(*reply.alliance, reply.title_list, -1, -1);
    }
    if (back)
        NetRequest::Call(*back, record);
}

// 16023: without a list the player has no pending application.
void SeedApplied(const std::optional<std::map<std::string, int64_t>>& list)
{
    // The dictionary is replaced on each reply, with an empty map when the list is missing;
    // skipping the call instead would leave applications in the model that the server no longer
    // reports.
    if (auto alliances = AllianceProxy::Instance())
        alliances->SetAppliedDictionary(list.value_or(std::map<std::string, int64_t> {}));
}

// 13103: one new player record a hit; no list, no hits.
void CallBackFound(const SearchPlayerVO& reply, NetCall<SearchPlayerVO>& call)
{
    NetProxy::PlayerList found;
    if (reply.list) {
        found.reserve(reply.list->size());
        for (const auto& hit : *reply.list) {
            // These records are separate from the player model, and only four fields are filled
            // from the hit; the rest keep what a new PlayerVO starts with.
            auto vo = std::make_shared<ZRClient::PlayerVO>();
            vo->id = hit.id;
            vo->avatar = hit.ic;
            vo->name = hit.na;
            vo->power = hit.po;
            found.push_back(std::move(vo));
        }
    }
    // The count is the server's own number, not the number of records: 20 hits with a count of 35
    // reach the caller as 20 records and 35. Without a list the caller gets an empty list and 0,
    // whatever count the reply carries.
    if (const auto* back = call.LocalAs<SearchBack>())
        NetRequest::Call(*back, found, reply.list ? reply.count : 0);
}

// 16014, after the player record is cleared: the player's id is the one the caller left with.
void LeaveAlliance(const AllianceInfoResponseVO&, NetCall<AllianceInfoResponseVO>& call)
{
    // The player record leaves the alliance before the notification goes out, so listeners that
    // look at it no longer find the old membership. Sending the notification first would let them
    // work on an alliance the player has already left.
    if (auto player = PlayerProxy::Instance())
        player->QuitAlliance();
    // The id is the one NetProxy::QuitAlliance kept with the request as an int32_t; the lookup is
    // by that type, and 0 goes out if nothing was kept.
    const auto* playerId = call.LocalAs<int32_t>();
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ExitAllianceNotication>(playerId ? *playerId : 0));
    if (auto tips = AllianceTipProxy::Instance())
        tips->ClearTips();
    // The chat history asked again for the player's alliance, by then none (-1).
    if (auto net = NetProxy::Instance())
        net->OnGetChatCache(-1);
}

// 16105: a position the reply leaves out keeps the one held.
void SeedLeaderPos(const ReceiveAllianceLeaderPOS& reply, NetCall<ReceiveAllianceLeaderPOS>& call)
{
    auto alliances = AllianceProxy::Instance();
    if (!alliances)
        return;
    // x and y are references into the alliance model and are written together or not at all. A
    // position with x 120 and y 88 sets both, while one with x 120 alone is reported as skipped
    // and leaves the old pair, so a new x is never combined with an old y.
    const auto read = [&](const std::optional<ZR::IdCounts>& pos, std::string_view name, int32_t& x, int32_t& y) {
        if (!pos || !pos->count("x") || !pos->count("y")) {
            call.Skipped(name);
            return;
        }
        x = pos->at("x");
        y = pos->at("y");
    };
    read(reply.leader_pos, "leader_pos", alliances->LeaderX, alliances->LeaderY);
    read(reply.recommend_pos, "recommend_pos", alliances->RecommendX, alliances->RecommendY);
    // Unlike the positions, this is overwritten by every reply that gets here, and anything but 1
    // clears it.
    alliances->isLeader = reply.is_leader == 1;
}

void CallBackMapPos(const AllianceMemberListMapPosVO& reply, NetCall<AllianceMemberListMapPosVO>& call)
{
    if (const auto* back = call.LocalAs<MapPosBack>())
        NetRequest::Call(*back, reply.member_pos_list, reply.merchant_xys);
}

// There is no CallBack() step: SeedAllianceInfo calls back itself, with a record instead of the
// reply, which is why the caller's function travels as a local.
const NetEntry<AllianceInfoResponseVO> ALLIANCE_GET_INFO { {
    .code = SendAPI::ALLIANCE_GET_INFO, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id") } },
    { SeedAllianceInfo } };

using Create = CreateAllianceInfoVO;
// The callback step is last, so a caller that goes on to read the alliance or the player's
// configuration finds the reply already applied.
const NetEntry<Create> ALLIANCE_CREATE { {
    .code = SendAPI::ALLIANCE_CREATE, .road = NetRoad::Send,
    .keys = { K::Text("name"), K::Text("tag"), K::Text("lang"), K::Text("icon") } },
    { SeedAlliance(&Create::alliance), SeedConfig(&Create::player_config), CallBack() } };

// The search text may be absent: OrNull lets the request carry a null in its place, which is not
// the same as an empty text.
const NetEntry<AllianceRecommentResponseVO> ALLIANCE_RECOMMENT_LIST { {
    .code = SendAPI::ALLIANCE_RECOMMENT_LIST, .road = NetRoad::Send,
    .keys = { K::Int32("page"), K::Text("search").OrNull() }, .busy = NetBusy::Caller },
    { CallBack() } };

// Whole hands SeedApplied the optional itself, so it also runs when the list is missing and can
// empty the dictionary; Part would not run it then.
const NetEntry<PlayerAllianceAppliedResponseVO> ALLIANCE_PLAYER_APPLIED_LIST { {
    .code = SendAPI::ALLIANCE_PLAYER_APPLIED_LIST, .road = NetRoad::Send },
    { Whole(&PlayerAllianceAppliedResponseVO::list, &SeedApplied), CallBack() } };

const NetEntry<CancelAllianceAppliedResponseVO> ALLIANCE_PLAYER_CANCEL_APPLY { {
    .code = SendAPI::ALLIANCE_PLAYER_CANCEL_APPLY, .road = NetRoad::Send,
    .keys = { K::Int64("apply_id") } },
    { CallBack() } };

// An application pending approval comes without the alliance.
using Join = AllianceJoinResponseVO;
// For a pending application the alliance step has nothing to seed, yet the callback still gets the
// reply, so the caller can tell the two outcomes apart by its alliance.
const NetEntry<Join> ALLIANCE_APPLY_JOIN { {
    .code = SendAPI::ALLIANCE_APPLY_JOIN, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id") } },
    { SeedAlliance(&Join::alliance), SeedConfig(&Join::player_config), CallBack() } };

const NetEntry<AllianceApplyResponseVO> ALLIANCE_APPLY_LIST { {
    .code = SendAPI::ALLIANCE_APPLY_LIST, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id") } },
    { CallBack() } };

// Keyed by the application, not by the player or the alliance. Nothing is stored from the reply
// here; the callback gets it and has to update whatever list it shows.
const NetEntry<AllianceApplyReplyResponseVO> ALLIANCE_APPLY_REPLY { {
    .code = SendAPI::ALLIANCE_APPLY_REPLY, .road = NetRoad::Send,
    .keys = { K::Int64("apply_id"), K::Int32("status") } },
    { CallBack() } };

const NetEntry<AllianceMemberResponseVO> ALLIANCE_MEMBER_LIST { {
    .code = SendAPI::ALLIANCE_MEMBER_LIST, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id") } },
    { CallBack() } };

// Kick, promote and demote change no model here; the reply goes to the caller alone. Each of these
// entries serves both the NetProxy method and the AllianceMemberRequests one, so a change to its
// keys or steps affects both.
const NetEntry<AllianceKickMemberResponseVO> ALLIANCE_MEMBER_KICK { {
    .code = SendAPI::ALLIANCE_MEMBER_KICK, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Int64("target_id") } },
    { CallBack() } };

const NetEntry<AlliancePromoteMemberResponseVO> ALLIANCE_MEMBER_PROMOTE { {
    .code = SendAPI::ALLIANCE_MEMBER_PROMOTE, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Int64("target_id") } },
    { CallBack() } };

const NetEntry<AllianceDemoteMemberResponseVO> ALLIANCE_MEMBER_DEMOTE { {
    .code = SendAPI::ALLIANCE_MEMBER_DEMOTE, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Int64("target_id") } },
    { CallBack() } };

const NetEntry<AllianceTransferResponseVO> ALLIANCE_TRANSFER_LEADERSHIP { {
    .code = SendAPI::ALLIANCE_TRANSFER_LEADERSHIP, .road = NetRoad::Send1,
    .keys = { K::Int64("alliance_id"), K::Int64("to_id") } },
    { CallBack() } };

// "to_id" is 32-bit here, unlike the transfer's.
const NetEntry<ServerResponseVO> ALLIANCE_INVITE { {
    .code = SendAPI::ALLIANCE_INVITE, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Int32("to_id") } },
    { CallBack(), Toast("toaster.allianceinvite.succ", TOAST_ICON) } };

const NetEntry<SearchPlayerVO> SEARCH_PLAYER { {
    .code = SendAPI::SEARCH_PLAYER, .road = NetRoad::Send,
    .keys = { K::Text("s_name"), K::Int32("page") }, .busy = NetBusy::Caller },
    { CallBackFound } };

const NetEntry<AllianceInfoResponseVO> ALLIANCE_EXIT { {
    .code = SendAPI::ALLIANCE_EXIT, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id") } },
    { LeaveAlliance } };

// Of the join response only player_config is used; an alliance in this reply would not be seeded.
const NetEntry<AllianceJoinResponseVO> UPDATE_ALLIANCE_OPEN_FIRST_STATE { {
    .code = SendAPI::UPDATE_ALLIANCE_OPEN_FIRST_STATE, .road = NetRoad::Send },
    { SeedConfig(&AllianceJoinResponseVO::player_config), CallBack() } };

using LeaderPos = ReceiveAllianceLeaderPOS;
// The caller's function takes no data: it reads the positions and the leader flag from
// AllianceProxy, which is why SeedLeaderPos comes before CallBack().
const NetEntry<LeaderPos> GET_ALLIANCE_LEADER_POS { {
    .code = SendAPI::GET_ALLIANCE_LEADER_POS, .road = NetRoad::Send },
    { SeedConfig(&LeaderPos::player_config), SeedLeaderPos, CallBack() } };

const NetEntry<AllianceMemberListMapPosVO> ALLIANCE_MEMBER_LIST_MAP_POS { {
    .code = SendAPI::ALLIANCE_MEMBER_LIST_MAP_POS, .road = NetRoad::Send },
    { CallBackMapPos } };

}

void NetProxy::OnGetAllianceInfo(int64_t alliance_id, std::function<void(const AlliancePtr&)> callBack)
{
    // The wrapped type must match the one the handler asks LocalAs for; under another type
    // SeedAllianceInfo would find no local and the caller would not hear back.
    NetCall(ALLIANCE_GET_INFO).Args(alliance_id).Local(InfoBack(std::move(callBack))).Send();
}

void NetProxy::OnCreateAlliance(const std::string& name, const std::string& tag, const std::string& lang, const std::string& badge,
    std::function<void()> callBack)
{
    // Arguments pair with the entry's keys by position, so badge goes out as "icon". All four are
    // strings, and swapping two of them would still compile.
    NetCall(ALLIANCE_CREATE).Args(name, tag, lang, badge).Callback(std::move(callBack)).Send();
}

void NetProxy::OnGetAllianceRecommentList(int32_t page, const std::optional<std::string>& search,
    std::function<void(const AllianceRecommentResponseVO&)> callBack, Indicator vo)
{
    NetCall(ALLIANCE_RECOMMENT_LIST).Args(page, search).Callback(std::move(callBack)).Busy(std::move(vo)).Send();
}

void NetProxy::OnGetPlayerAllianceAppliedList(std::function<void()> callBack)
{
    NetCall(ALLIANCE_PLAYER_APPLIED_LIST).Args().Callback(std::move(callBack)).Send();
}

void NetProxy::OnCancelAllianceApplied(int64_t apply_id, std::function<void(const CancelAllianceAppliedResponseVO&)> callBack)
{
    NetCall(ALLIANCE_PLAYER_CANCEL_APPLY).Args(apply_id).Callback(std::move(callBack)).Send();
}

void NetProxy::OnJoinAlliance(int64_t alliance_id, std::function<void(const AllianceJoinResponseVO&)> callBack)
{
    NetCall(ALLIANCE_APPLY_JOIN).Args(alliance_id).Callback(std::move(callBack)).Send();
}

void NetProxy::OnGetAllianceApplyList(int64_t alliance_id, std::function<void(const AllianceApplyResponseVO&)> callBack)
{
    NetCall(ALLIANCE_APPLY_LIST).Args(alliance_id).Callback(std::move(callBack)).Send();
}

void NetProxy::OnApplyAllianceMember(int64_t apply_id, int32_t status, std::function<void(const AllianceApplyReplyResponseVO&)> callBack)
{
    NetCall(ALLIANCE_APPLY_REPLY).Args(apply_id, status).Callback(std::move(callBack)).Send();
}

void NetProxy::OnGetAllianceMemberList(int64_t alliance_id, std::function<void(const AllianceMemberResponseVO&)> callBack)
{
    // The error callback given here has an empty body, and the method has no error parameter, so
    // the caller is not told of a failed list through this call.
    NetCall(ALLIANCE_MEMBER_LIST).Args(alliance_id).Callback(std::move(callBack)).OnError(ErrorCallback([](const Error&) { })).Send();
}

void NetProxy::OnKickAllianceMember(int64_t alliance_id, int64_t target_id, std::function<void(const AllianceKickMemberResponseVO&)> callBack)
{
    NetCall(ALLIANCE_MEMBER_KICK).Args(alliance_id, target_id).Callback(std::move(callBack)).Send();
}

void NetProxy::OnPromoteAllianceMember(int64_t alliance_id, int64_t target_id, std::function<void(const AlliancePromoteMemberResponseVO&)> callBack)
{
    NetCall(ALLIANCE_MEMBER_PROMOTE).Args(alliance_id, target_id).Callback(std::move(callBack)).Send();
}

void NetProxy::OnDemoteAllianceMember(int64_t alliance_id, int64_t target_id, std::function<void(const AllianceDemoteMemberResponseVO&)> callBack)
{
    NetCall(ALLIANCE_MEMBER_DEMOTE).Args(alliance_id, target_id).Callback(std::move(callBack)).Send();
}

void NetProxy::OnTransferAllianceMember(int64_t alliance_id, int64_t to_id, std::function<void(const AllianceTransferResponseVO&)> callBack,
    std::function<void()> error)
{
    NetCall(ALLIANCE_TRANSFER_LEADERSHIP).Args(alliance_id, to_id).Callback(std::move(callBack)).OnError(std::move(error)).Send();
}

void NetProxy::InvitesPlayer(int64_t alliance_id, int32_t playerid, std::function<void()> callBack, std::function<void()> error)
{
    // The wrapper drops the error's details: the caller learns that the invitation failed, not
    // why.
    NetCall(ALLIANCE_INVITE).Args(alliance_id, playerid).Callback(std::move(callBack))
        .OnError(NetRequest::ErrorCallback([error = std::move(error)](const NetRequest::Error&) { NetRequest::Call(error); }))
        .Send();
}

void NetProxy::SearchPlayer(const std::string& playerName, int32_t page, std::function<void(const PlayerList&, int32_t)> callBack, Indicator vo)
{
    NetCall(SEARCH_PLAYER).Args(playerName, page).Local(SearchBack(std::move(callBack))).Busy(std::move(vo)).Send();
}

void NetProxy::QuitAlliance(int32_t player_id, int64_t alliance_id)
{
    // Only alliance_id is sent; player_id stays with the request for LeaveAlliance to announce.
    // Both parameters are integers, the player first, so arguments given in the wrong order would
    // compile.
    NetCall(ALLIANCE_EXIT).Args(alliance_id).Local(player_id).Send();
}

void NetProxy::OnUpdateAllianceFirstState(std::function<void()> callback)
{
    NetCall(UPDATE_ALLIANCE_OPEN_FIRST_STATE).Args().Callback(std::move(callback)).Send();
}

void NetProxy::OnGetAllianceLeaderPos(std::function<void()> callBack)
{
    NetCall(GET_ALLIANCE_LEADER_POS).Args().Callback(std::move(callBack)).Send();
}

// In another kingdom nothing is sent and callBack never runs, so a caller must not wait on it to
// finish its own work.
void NetProxy::GetAllianceMemberListMapPos(std::function<void(const std::vector<AllianceMemberMapPosVO>&, const std::vector<ApiMapViewPoint>&)> callBack)
{
    // The positions are of the player's own kingdom.
    if (ZRGameVO::kid != ZRGameVO::CurrentKid)
        return;
    NetCall(ALLIANCE_MEMBER_LIST_MAP_POS).Args().Local(MapPosBack(std::move(callBack))).Send();
}

namespace {
// The list's action on a failure; the entry's own handling follows as for every caller.
NetRequest::ErrorCallback Failed(std::function<void()> error)
{
    // The returned callback is never empty: a missing error action is tested for when the failure
    // arrives, not when the request is made. The error's details are dropped on the way.
    return [error = std::move(error)](const auto&) {
        if (error)
            error();
    };
}
}

// Differs from OnKickAllianceMember in reporting a failure; the entry, keys and success callback
// are the same. Promote and Demote below relate to their NetProxy counterparts in the same way.
void AllianceMemberRequests::Kick(int64_t alliance_id, int64_t target_id, std::function<void(const AllianceKickMemberResponseVO&)> callBack,
    std::function<void()> error)
{
    NetCall(ALLIANCE_MEMBER_KICK).Args(alliance_id, target_id).Callback(std::move(callBack)).OnError(Failed(std::move(error))).Send();
}

void AllianceMemberRequests::Promote(int64_t alliance_id, int64_t target_id, std::function<void(const AlliancePromoteMemberResponseVO&)> callBack,
    std::function<void()> error)
{
    NetCall(ALLIANCE_MEMBER_PROMOTE).Args(alliance_id, target_id).Callback(std::move(callBack)).OnError(Failed(std::move(error))).Send();
}

void AllianceMemberRequests::Demote(int64_t alliance_id, int64_t target_id, std::function<void(const AllianceDemoteMemberResponseVO&)> callBack,
    std::function<void()> error)
{
    NetCall(ALLIANCE_MEMBER_DEMOTE).Args(alliance_id, target_id).Callback(std::move(callBack)).OnError(Failed(std::move(error))).Send();
}

// Sends what OnApplyAllianceMember sends and adds the error action, for a caller that has to react
// when the answer fails.
void AllianceMemberRequests::Answer(int64_t apply_id, int32_t status, std::function<void(const AllianceApplyReplyResponseVO&)> callBack,
    std::function<void()> error)
{
    NetCall(ALLIANCE_APPLY_REPLY).Args(apply_id, status).Callback(std::move(callBack)).OnError(Failed(std::move(error))).Send();
}
