// Map bookmarks, the king's flag, the cave monster game, the timed gift and the map
// search.
#include "core/mvc/Facade.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/events/evagift/EvaGiftProxy.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/items/GameRewardsProxy.h"
#include "game/march/BookmarkProxy.h"
#include "game/march/MapFogProxy.h"
#include "content/records/CaveMonsterRecords.h"
#include "net/records/BookmarkRecords.h"
#include "net/records/ServerResponseVO.h"
#include <algorithm>
#include <array>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// This one value has two uses in SeedCave: in a reply it means that the counter did not come, and
// as an argument to SeedMonsterInfo it means that the counter is to be kept.
constexpr int32_t NOT_SENT = SmallGameProxy::NOT_SENT;
// Sent after the info request and after the mode switch. The attack, the chest and the claim
// answer through their callbacks instead.
constexpr std::string_view CAVE_UPDATE = "update_cave_monster_info";
// The gift status at which ClaimGift seeds a null gift.
constexpr int32_t GIFT_DONE = 2;

using Marks = std::vector<ZRClient::BookMarkPtr>;
using Position = std::array<float, 3>;

void SeedMark(const ApiReceiveBookMarkVO& record)
{
    if (auto marks = BookmarkProxy::Instance())
        marks->SeedBookmark(record);
}

// 13403 is the whole list.
void SeedMarks(const std::vector<ApiReceiveBookMarkVO>& list)
{
    if (auto marks = BookmarkProxy::Instance())
        marks->SeedBookmarkList(list);
}

// 13406: the very records listed leave the list.
void RemoveMarks(const ServerResponseVO&, NetCall<ServerResponseVO>& call)
{
    // LocalAs finds what DeleteBookMarkInfo stored with Local, so the type named here must be the
    // type stored there. Without the list or the proxy nothing is removed.
    const auto* gone = call.LocalAs<Marks>();
    auto marks = BookmarkProxy::Instance();
    if (!gone || !marks)
        return;
    // The reference matters: erasing from a copy would leave the proxy's own list as it was.
    auto& list = marks->BookMarkList();
    // Marks are compared as pointers and not by id. With [a, b, c] in the list and [b] deleted,
    // [a, c] remains; a separate record that merely has b's id would not match. Callers should
    // pass the pointers the proxy's list holds.
    std::erase_if(list, [&](const auto& mark) { return std::find(gone->begin(), gone->end(), mark) != gone->end(); });
}

// The cave monster with what of the reply the entry passes on: Rows, Swords and Free
// say whether the tier rows, the swords and the free attacks go.
template <typename R, bool Rows, bool Swords, bool Free>
void SeedCave(const R& reply, NetCall<R>&)
{
    auto game = SmallGameProxy::Instance();
    if (!game)
        return;
    // Points into the reply, so it is good for the length of this call. Null says that no tier
    // rows are handed over, either because the entry does not pass them or because the reply has
    // none.
    const std::vector<MonsterGameGDS>* rows = nullptr;
    // if constexpr drops this line when Rows is false, so a reply type without cfg_monster_game
    // can still use the template.
    if constexpr (Rows)
        rows = reply.cfg_monster_game ? &*reply.cfg_monster_game : nullptr;
    // A counter the entry passes on but the reply lacks is 0, not "keep".
    const auto sent = [](int32_t count) { return count == NOT_SENT ? 0 : count; };
    // An example with NOT_SENT in a reply: the attack entry has Swords and Free true, so swords 5
    // and a missing free count go on as 5 and 0. The mode switch has Swords false, so NOT_SENT
    // goes on for the swords whatever the reply says. Both counters are named in plain
    // conditionals, so each reply type must have both fields.
    game->SeedMonsterInfo(reply.cave_mon, rows, Swords ? sent(reply.swords) : NOT_SENT, Free ? sent(reply.free_attack_count) : NOT_SENT);
}

// 13190: the caller's hiding of its indicator.
void HideIndicator(const ReceiveCaveMonster&, NetCall<ReceiveCaveMonster>& call)
{
    // The stored type must be exactly std::function<void()>. The second test keeps an empty
    // function from being called, which would throw bad_function_call.
    if (const auto* hide = call.LocalAs<std::function<void()>>(); hide && *hide)
        (*hide)();
}

// A null gift is passed on and not filtered out, because ClaimGift uses that to report a finished
// gift.
void SeedGift(const std::shared_ptr<EvaGiftServerVO>& gift)
{
    if (auto gifts = EvaGiftProxy::Instance())
        gifts->SeedGift(gift);
}

// 13138: the differences are taken before the new counts land, so the effect shows
// what was gained.
void ClaimGift(const EvaGiftRewardVO& reply, NetCall<EvaGiftRewardVO>& call)
{
    // Only a gift that came with status 2 is replaced by null; with no gift in the reply, or
    // another status, the current one is left alone.
    if (reply.server_gift && reply.server_gift->status == GIFT_DONE)
        SeedGift(nullptr);
    ApiReceiveRewardsVO rewards;
    rewards.inventory = reply.inventory;
    auto proxy = GameRewardsProxy::Instance();
    // Without the proxy the changes are empty, but the effect is still announced with the rewards.
    auto changes = proxy ? proxy->GetChangeRewards(rewards) : GameRewardsProxy::Counts {};
    if (reply.inventory)
        Apply::ChangeItems(*reply.inventory);
    // The start point of the effect is the position ClaimPlayerEvaGift stored with the call. If
    // there is none, the value-initialised array gives 0, 0, 0.
    const auto* at = call.LocalAs<Position>();
    const Position from = at ? *at : Position {};
    // The moves come last because GetChangeRewards above still reads rewards.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<OpenRewardsEffectNotication>(from[0], from[1], from[2], std::move(rewards), std::move(changes)));
}

void CellToCaller(const FindCellVO& reply, NetCall<FindCellVO>& call)
{
    // Returning here keeps the caller's callback from being handed an invented cell such as {0,
    // 0}.
    if (!reply.fte_pos) {
        call.Skipped("fte_pos");
        return;
    }
    call.BackWith(std::array<int32_t, 2> { reply.fte_pos->x, reply.fte_pos->y });
}

void SeedViews(const std::vector<ApiMapViewPoint>& views)
{
    if (auto fog = MapFogProxy::Instance())
        fog->SeedViewPoints(views, true);
}

// There is no Notify and no CallBack here, so a save seeds the mark without announcing the list,
// whereas an update does both.
const NetEntry<ReceiveBookmarkVO> SAVE_BOOKMARK_INFO { {
    .code = SendAPI::SAVE_BOOKMARK_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("world_id"), K::Int32("x"), K::Int32("y"), K::Text("name"), K::Int32("type") } },
    { Part(&ReceiveBookmarkVO::bookmark_info, &SeedMark) } };

// Identified by the mark's own "id", an Int64, where the save sends "world_id". The rest of the
// keys are the same.
const NetEntry<ReceiveBookmarkVO> UPDATE_BOOKMARK_INFO { {
    .code = SendAPI::UPDATE_BOOKMARK_INFO, .road = NetRoad::Send,
    .keys = { K::Int64("id"), K::Int32("x"), K::Int32("y"), K::Text("name"), K::Int32("type") } },
    { Part(&ReceiveBookmarkVO::bookmark_info, &SeedMark), Notify(BookmarkProxy::UPDATE_BOOKMARK_LIST) } };

const NetEntry<ReceiveBookmarkListVO> GET_BOOKMARK_LIST { {
    .code = SendAPI::GET_BOOKMARK_LIST, .road = NetRoad::Send },
    { Part(&ReceiveBookmarkListVO::bookmark_list, &SeedMarks), CallBack() } };

// All ids go out in one array under the single key "id". RemoveMarks stands before Notify, so
// listeners read a list from which the marks are already gone.
const NetEntry<ServerResponseVO> DELETE_BOOKMARK_INFO { {
    .code = SendAPI::DELETE_BOOKMARK_INFO, .road = NetRoad::Send1,
    .keys = { K::Array("id") } },
    { RemoveMarks, Notify(BookmarkProxy::UPDATE_BOOKMARK_LIST), CallBack() } };

const NetEntry<ServerResponseVO> THRONE_CHOOSE_KING_FLAG { {
    .code = SendAPI::THRONE_CHOOSE_KING_FLAG, .road = NetRoad::Send,
    .keys = { K::Int32("flag") } },
    { Toast("toaster.selectkingflag.success", "common_tanhao") } };

using Cave = ReceiveCaveMonster;
using Attack = ReceiveAttackCaveMonster;

// Every reply reaches the reward callback, one without rewards with none: the screen
// greys its button until an answer comes.
void RewardsToCaller(const Attack& reply, NetCall<Attack>& call) { call.BackWith(reply.rewards ? *reply.rewards : ZR::IdCounts {}); }

// Passes on rows, swords and free attacks. The indicator is hidden last, after the data is seeded
// and announced.
const NetEntry<Cave> GET_CAVE_MONSTER_INFO { {
    .code = SendAPI::GET_CAVE_MONSTER_INFO, .road = NetRoad::Send1,
    .keys = { K::Int32("type") } },
    { SeedCave<Cave, true, true, true>, Notify(CAVE_UPDATE), HideIndicator } };

// The rows are not passed on, so SeedMonsterInfo gets null for them; both counters are.
const NetEntry<Attack> ATTACK_CAVE_MONSTER { {
    .code = SendAPI::ATTACK_CAVE_MONSTER, .road = NetRoad::Send,
    .keys = { K::Int32("type") } },
    { SeedCave<Attack, false, true, true>, RewardsToCaller } };

// The mode switch keeps the swords, the chest both counts.
const NetEntry<Cave> SWITCH_ATTACK_CAVE_MODE { {
    .code = SendAPI::SWITCH_ATTACK_CAVE_MODE, .road = NetRoad::Send,
    .keys = { K::Int32("to_mode"), K::Int32("type") } },
    { SeedCave<Cave, true, false, true>, Notify(CAVE_UPDATE), CallBack() } };

// Brings the monster and the tier rows, with NOT_SENT for both counters.
const NetEntry<Cave> OPEN_CAVE_MONSTER_CHEST { {
    .code = SendAPI::OPEN_CAVE_MONSTER_CHEST, .road = NetRoad::Send,
    .keys = { K::Int32("no"), K::Int32("slot_id"), K::Int32("type") } },
    { SeedCave<Cave, true, false, false>, CallBack() } };

// Calls back twice: first the plain callback, then the one that receives the rewards. Neither the
// rows nor the counters are passed on from this reply.
const NetEntry<Attack> CLAIM_CAVE_MONSTER_REWARD { {
    .code = SendAPI::CLAIM_CAVE_MONSTER_REWARD, .road = NetRoad::Send,
    .keys = { K::Int32("type") } },
    { SeedCave<Attack, false, false, false>, CallBack(), RewardsToCaller } };

const NetEntry<EvaGiftDataVO> GET_EVA_GIFT { {
    .code = SendAPI::GET_EVA_GIFT, .road = NetRoad::Send },
    { Whole(&EvaGiftDataVO::server_gift, &SeedGift) } };

const NetEntry<EvaGiftRewardVO> CLAIM_EVA_GIFT { {
    .code = SendAPI::CLAIM_EVA_GIFT, .road = NetRoad::Send, .busy = NetBusy::Caller },
    { ClaimGift, CallBack() } };

// Both keys are conditional, and FindEntityCell leaves them out together by passing nullopt for
// each.
const NetEntry<FindCellVO> FIND_ENTITY_CELL { {
    .code = SendAPI::GET_NEAREST_MAP_OBJECT_POSITION, .road = NetRoad::Send,
    .keys = { K::Int32("obj_type").Only("an object type is given"), K::Int32("obj_level").Only("an object type is given") } },
    { CellToCaller } };

// Uses the same server call as FIND_ENTITY_CELL but reads the reply as a list. The two Fixed keys
// take no argument, so Args supplies just the last three.
const NetEntry<FindGPSListVO> FIND_GPS_LIST { {
    .code = SendAPI::GET_NEAREST_MAP_OBJECT_POSITION, .road = NetRoad::Send1,
    .keys = { K::Fixed("obj_type", -1), K::Fixed("obj_level", -1), K::Int32("obj_main_type"), K::Int32("obj_min_distance"), K::Int32("obj_fte") } },
    { Part(&FindGPSListVO::views, &SeedViews), CallBack() } };

}

void NetProxy::SaveBookMarkInfo(const ZRClient::BookMarkVO& vo)
{
    NetCall(SAVE_BOOKMARK_INFO).Args(vo.kingdomId, vo.x, vo.y, vo.name.Raw(), static_cast<int32_t>(vo.type)).Send();
}

void NetProxy::UpdateBookMarkInfo(const ZRClient::BookMarkVO& vo)
{
    NetCall(UPDATE_BOOKMARK_INFO).Args(vo.id, vo.x, vo.y, vo.name.Raw(), static_cast<int32_t>(vo.type)).Send();
}

void NetProxy::GetBookMarkInfoList(std::function<void()> callback) { NetCall(GET_BOOKMARK_LIST).Args().Callback(std::move(callback)).Send(); }

void NetProxy::DeleteBookMarkInfo(const std::vector<ZRClient::BookMarkPtr>& list, std::function<void()> callback)
{
    // Null marks are left out of the ids: [a, null, b] sends two ids. An empty list is not stopped
    // here and goes out as an empty array. The pointers themselves are kept by Local for
    // RemoveMarks, as the reply is not read for them.
    std::vector<int64_t> ids;
    for (const auto& mark : list)
        if (mark)
            ids.push_back(mark->id);
    // A failed deletion still calls back, as its plain error callback.
    NetCall(DELETE_BOOKMARK_INFO).Args(ids).Local(list).Callback(callback).OnError(callback).Send();
}

void NetProxy::ChooseKingFlag(int32_t flag) { NetCall(THRONE_CHOOSE_KING_FLAG).Args(flag).Send(); }

void NetProxy::GetCaveMonsterInfo(int32_t type, std::function<void()> showIndicator, std::function<void()> hideIndicator)
{
    // The indicator is shown before the request goes out. It is hidden along one of two ways:
    // HideIndicator finds the function in Local after a reply, and OnError runs the same function
    // after a failure. That is why hideIndicator is copied twice and not moved.
    NetRequest::Call(showIndicator);
    NetCall(GET_CAVE_MONSTER_INFO).Args(type).Local(hideIndicator).OnError(hideIndicator).Send();
}

// AsMapCallback fits the caller's map function to the id counts that RewardsToCaller hands back.
void NetProxy::AttackCaveMonster(int32_t type, std::function<void(const std::map<std::string, int32_t>&)> callback, ErrorCallback error)
{
    NetCall(ATTACK_CAVE_MONSTER).Args(type).CallbackWith(AsMapCallback(std::move(callback))).OnError(std::move(error)).Send();
}

void NetProxy::SwitchAttackCaveMode(int32_t mode, int32_t type, std::function<void()> callback, ErrorCallback error)
{
    NetCall(SWITCH_ATTACK_CAVE_MODE).Args(mode, type).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::OpenCaveMonstChest(int32_t no, int32_t slot_id, int32_t type, std::function<void()> callback, ErrorCallback error)
{
    NetCall(OPEN_CAVE_MONSTER_CHEST).Args(no, slot_id, type).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

// Both callbacks are set because the entry has a step for each: CallBack runs the plain one,
// RewardsToCaller the other.
void NetProxy::ClaimCaveMonstReward(int32_t type, std::function<void()> callback, std::function<void(const std::map<std::string, int32_t>&)> rewardCallback,
    ErrorCallback error)
{
    NetCall(CLAIM_CAVE_MONSTER_REWARD)
        .Args(type)
        .Callback(std::move(callback))
        .CallbackWith(AsMapCallback(std::move(rewardCallback)))
        .OnError(std::move(error))
        .Send();
}

void NetProxy::GetPlayerEvaGift() { NetCall(GET_EVA_GIFT).Args().Send(); }

// flyPos must stay a std::array<float, 3>, since ClaimGift asks for exactly that type.
void NetProxy::ClaimPlayerEvaGift(std::array<float, 3> flyPos, Indicator vo, std::function<void()> callback)
{
    NetCall(CLAIM_EVA_GIFT).Args().Local(flyPos).Busy(std::move(vo)).Callback(std::move(callback)).Send();
}

void NetProxy::FindEntityCell(std::function<void(const std::array<int32_t, 2>&)> callback, int32_t type, int32_t level)
{
    // Type 0 stands for no type, and the level is then dropped as well. Type 0 with level 5 sends
    // neither key; type 3 with level 0 sends 3 and 0, as a level of 0 is a value of its own.
    const bool typed = type != 0;
    NetCall(FIND_ENTITY_CELL)
        .Args(typed ? std::optional<int32_t>(type) : std::nullopt, typed ? std::optional<int32_t>(level) : std::nullopt)
        .CallbackWith(std::move(callback))
        .Send();
}

void NetProxy::FindGPSList(int32_t main_type, int32_t min_distance, int32_t obj_fte, std::function<void(const ZRServer::FindGPSListVO&)> callback,
    std::function<void()> error)
{
    NetCall(FIND_GPS_LIST).Args(main_type, min_distance, obj_fte).Callback(std::move(callback)).OnError(std::move(error)).Send();
}
