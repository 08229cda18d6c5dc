// The dragons: reading them and their seven-day gifts, the shared action request, the
// seven-day reward; and the runes.
#include "content/records/DragonGiftRecords.h"
#include "core/logging/ZRLog.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/dragon/DragonProxy.h"
#include "net/records/DragonRecords.h"
#include "net/records/DragonRewardRecords.h"
#include <algorithm>
#include <array>
#include <string_view>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

using Dragon = ZRServer::DragonVO;
using ClientDragon = DragonProxy::DragonPtr;
using RewardsCallback = std::function<void(const ApiReceiveRewardsVO*)>;

// Doubles as the switch in GetDragonInfo and as the value sent: -1 chooses the list entry and
// still goes out as dragon_type.
constexpr int32_t ALL_DRAGONS = -1;
// Must stay equal to the action of the "claim the travel reward" row in DRAGON_ACTIONS.
// SettingRewards compares against it to decide whether the reply's rewards are handed on.
constexpr int32_t CLAIM_TRAVEL_REWARD = 5;

// The actions of the shared request 13409, by the operation that sends each.
struct DragonAction {
    int32_t action;
    // The name of the NetProxy method, matched as exact text by ActionOf. Renaming a method means
    // changing its rows here and the literal it passes, or its requests stop being sent.
    std::string_view operation;
};
// Actions 0 to 18, one row each. The explicit size has to follow when a row is added. Row 15 is
// there for completeness of the numbering: OnDragonStageCancel sends a fixed 15 and does not look
// itself up, but the row makes SetDragonInfo refuse 15.
constexpr std::array<DragonAction, 19> DRAGON_ACTIONS { {
    { 0, "SetDragonInfo" },      // start hatching an egg
    { 1, "SetDragonInfo" },      // stroke the dragon
    { 2, "SetDragonInfo" },      // send it to travel
    { 3, "SetDragonInfo" },      // finish the travel
    { 4, "SetDragonInfo" },      // talk to it
    { 5, "SetDragonInfo" },      // claim the travel reward
    { 6, "SetDragonInfo" },      // use an item on it
    { 7, "SetDragonInfo" },      // open an egg
    { 8, "SetDragonInfo" },      // rename it
    { 9, "SetDragonInfo" },      // use an item on it
    { 10, "SetDragonInfo" },     // use an item on it
    { 11, "UpgradeDragon" },     // upgrade its stage
    { 12, "UseDragonTalent" },   // use a talent
    { 13, "ConfirmUpgrade" },    // confirm an upgrade
    { 14, "UpgradeSkillStar" },  // raise a skill's star
    { 15, "OnDragonStageCancel" }, // cancel the stage job
    { 16, "FeedDragonXP" },      // feed experience
    { 17, "SetDragonInfo" },     // garrison it
    { 18, "StepDragon" },        // advance an evolution step
} };

// An action of another operation would send that operation's request with the wrong keys.
bool ActionOf(int32_t action, std::string_view operation)
{
    // Both halves of the pair must match. Action 11 with "UpgradeDragon" passes, while 11 with
    // "SetDragonInfo" fails although 11 is a known action.
    const bool ok = std::any_of(DRAGON_ACTIONS.begin(), DRAGON_ACTIONS.end(), [&](const auto& a) { return a.action == action && a.operation == operation; });
    // A refusal is only logged and returned as false. The calling method then returns, so neither
    // its callback nor its error callback runs.
    if (!ok)
        ZRLog::PrintfError("13409: action " + std::to_string(action) + " is not one of " + std::string(operation) + "; request not sent");
    return ok;
}

// Takes a reference, so it needs a record that is present. Without a DragonProxy the update is
// dropped silently.
void ApplyDragon(const DragonInfoApi& dragon)
{
    if (auto dragons = DragonProxy::Instance())
        dragons->SeedDragon(dragon, true);
}

// The list counterpart of ApplyDragon, used by the reply that brings all dragons at once.
void ApplyDragons(const std::vector<DragonInfoApi>& list)
{
    if (auto dragons = DragonProxy::Instance())
        dragons->SeedDragon(list, true);
}

// Turns a reply's dragon member into a step, so each entry can name its own record's field. The
// reply type C is deduced from the member pointer.
template <typename C>
auto SeedDragon(std::shared_ptr<DragonInfoApi> C::*m) { return Part(m, &ApplyDragon); }

// Takes the whole reply rather than one part of it, because the gift data sits beside the dragon.
// That is why it tests player_dragon itself and reports the gap through Skipped instead of leaving
// this to Part.
void SeedGift(const DragonSevenDaysReward& reply, NetCall<DragonSevenDaysReward>& call)
{
    if (!reply.player_dragon) {
        call.Skipped("player_dragon");
        return;
    }
    if (auto dragons = DragonProxy::Instance())
        dragons->SeedDragonGift(reply);
}

// What the stage and step replies open their dialog for.
struct Upgrade {
    // The caller's client-side dragon, not the reply's record. It may be null, since UpgradeDragon
    // and StepDragon accept a null dragon.
    ClientDragon dragon;
    // The price the caller offered. OpenStageDialog reads it; StepDragon leaves it at 0 because
    // its dialog does not depend on it.
    int32_t gold { 0 };
};

// Opens the dialog only for an upgrade sent with a positive price: gold 50 opens it, gold 0 ends
// here. The entry lists it last, after the dragon, items and resources have been applied.
void OpenStageDialog(const Dragon&, NetCall<Dragon>& call)
{
    const auto* upgrade = call.LocalAs<Upgrade>();
    if (!upgrade || upgrade->gold <= 0)
        return;
    if (auto dragons = DragonProxy::Instance())
        dragons->OpenDragonUpgradeConfirm(upgrade->dragon);
}

// Unlike the stage dialog, this one opens whatever the price, and still opens with a null dragon
// when the call kept no Upgrade.
void OpenStepDialog(const Dragon&, NetCall<Dragon>& call)
{
    const auto* upgrade = call.LocalAs<Upgrade>();
    if (auto dragons = DragonProxy::Instance())
        dragons->OpenDragonStepConfirm(upgrade ? upgrade->dragon : nullptr);
}

// What SetDragonInfo keeps for its reply.
struct Setting {
    // The reply steps have no other record of which action was sent, so the request's own value is
    // kept here.
    int32_t action { 0 };
    RewardsCallback callback;
    std::function<void()> itemCallBack;
};

// The travel reward goes to the caller, then, as every claimed reward, each kind it holds
// to its model; other actions call back with nothing.
void SettingRewards(const Dragon& reply, NetCall<Dragon>& call)
{
    // The callback receives a plain pointer into the reply, which does not keep the rewards alive:
    // a caller that needs them later must copy them. For action 5 it may still be null, when the
    // reply holds no rewards. It runs before SeedRewards, so the caller sees the models without
    // this reward added.
    const auto* setting = call.LocalAs<Setting>();
    if (!setting)
        return;
    const bool travelReward = setting->action == CLAIM_TRAVEL_REWARD;
    if (setting->callback)
        setting->callback(travelReward ? reply.rewards.get() : nullptr);
    if (travelReward && reply.rewards)
        Apply::SeedRewards(*reply.rewards);
}

// Runs for any action whose caller passed itemCallBack, whether or not an item was used.
// DRAGON_SET_INFO lists it after the item counts change, so the callback can read the new counts.
void SettingItemCallBack(const Dragon&, NetCall<Dragon>& call)
{
    if (const auto* setting = call.LocalAs<Setting>(); setting && setting->itemCallBack)
        setting->itemCallBack();
}

// One step shared by several entries below. Keep it above them: objects in one source file that
// are initialised at run time are built in order of definition, and an entry copying it earlier
// would copy an unbuilt step.
const auto ITEMS = Part(&Dragon::item, &Apply::SeedItems);

const NetEntry<DragonInfoList> GET_DRAGON_INFO_ALL { {
    .code = SendAPI::GET_DRAGON_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("dragon_type") } },
    { Part(&DragonInfoList::player_dragons, &ApplyDragons), CallBack() } };

// Same request code and key as GET_DRAGON_INFO_ALL, but the reply is read as a single dragon. The
// two record types are why GetDragonInfo needs two branches.
const NetEntry<DragonInfo> GET_DRAGON_INFO_ONE { {
    .code = SendAPI::GET_DRAGON_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("dragon_type") } },
    { SeedDragon(&DragonInfo::player_dragon), CallBack() } };

// Both steps read the same reply: the first applies the dragon, the second the gift data that
// belongs to it.
const NetEntry<DragonSevenDaysReward> GET_DRAGON_SEVENDAYS_REWARDS { {
    .code = SendAPI::GET_DRAGON_SEVENDAYS_REWARDS, .road = NetRoad::Send,
    .keys = { K::Int32("dragon_type") } },
    { SeedDragon(&DragonSevenDaysReward::player_dragon), SeedGift } };

// The action is fixed in the keys and takes no argument, so Args supplies only jw_id and
// dragon_type.
const NetEntry<Dragon> DRAGON_STAGE_CANCEL { {
    .code = SendAPI::SET_DRAGON_INFO, .road = NetRoad::Send,
    .keys = { K::Fixed("action", 15), K::Int64("jw_id"), K::Int32("dragon_type") } },
    { SeedDragon(&Dragon::player_dragon) } };

// Args are matched to keys by position. The dialog step stays last so that it opens over the
// applied reply.
const NetEntry<Dragon> DRAGON_UPGRADE { {
    .code = SendAPI::SET_DRAGON_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("action"), K::Int64("dragon_id"), K::Int32("gems"), K::Int32("dragon_type") } },
    { ITEMS, SeedDragon(&Dragon::player_dragon), SeedResource(&Dragon::player_resource), OpenStageDialog } };

const NetEntry<Dragon> DRAGON_STEP { {
    .code = SendAPI::SET_DRAGON_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("action"), K::Int64("dragon_id"), K::Int32("dragon_type") } },
    { ITEMS, SeedDragon(&Dragon::player_dragon), SeedResource(&Dragon::player_resource), OpenStepDialog } };

// The Send1 road takes an error callback without arguments, so FeedDragonXP passes its own
// directly, where StepDragon has to wrap it.
const NetEntry<Dragon> DRAGON_FEED { {
    .code = SendAPI::SET_DRAGON_INFO, .road = NetRoad::Send1,
    .keys = { K::Int32("action"), K::Int64("dragon_id"), K::Int32("gems"), K::Int32("item_type"), K::Int32("dragon_type") } },
    { ITEMS, SeedDragon(&Dragon::player_dragon), SeedResource(&Dragon::player_resource), CallBack() } };

const NetEntry<Dragon> DRAGON_CONFIRM_UPGRADE { {
    .code = SendAPI::SET_DRAGON_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("action"), K::Int64("dragon_id"), K::Int32("dragon_type") } },
    { SeedDragon(&Dragon::player_dragon) } };

const NetEntry<Dragon> DRAGON_SKILL_STAR { {
    .code = SendAPI::SET_DRAGON_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("action"), K::Int32("skill_id"), K::Int64("dragon_id"), K::Int32("dragon_type") } },
    { ITEMS, SeedDragon(&Dragon::player_dragon) } };

// gems comes before talent_id here, while UseDragonTalent takes the talent before the price. Both
// are int32_t, so swapping them would still compile.
const NetEntry<Dragon> DRAGON_TALENT { {
    .code = SendAPI::SET_DRAGON_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("action"), K::Int32("gems"), K::Int32("talent_id"), K::Int64("dragon_id"), K::Int32("dragon_type") } },
    { SeedDragon(&Dragon::player_dragon), Toast("toaster.usedragontalent.success", "common_tanhao") } };

// The keys marked Only take optional arguments and are left out when those are empty. Item counts
// go through Apply::ChangeItems here, not the Apply::SeedItems behind ITEMS, so the shared step is
// no drop-in replacement. SettingRewards follows the dragon step, which lets the caller's callback
// read the updated dragon.
const NetEntry<Dragon> DRAGON_SET_INFO { {
    .code = SendAPI::SET_DRAGON_INFO, .road = NetRoad::Send1,
    .keys = { K::Int32("action"), K::Int32("item_type").Only("an item is used"), K::Int32("item_count").Only("an item is used"),
        K::Int32("item_gold").Only("the item is bought"), K::Int64("dragon_id").Only("a dragon is named"),
        K::Text("dragon_name").Only("a name is given"), K::Int32("dragon_type").Only("a dragon type is given") } },
    { SeedDragon(&Dragon::player_dragon), SettingRewards, Part(&Dragon::item, &Apply::ChangeItems), SettingItemCallBack } };

// The callback is listed before both seeding steps, so it receives the rewards while the models
// still hold their earlier state. NetBusy::Caller goes with the indicator passed through Busy.
const NetEntry<DragonSevenDaysClaimServerVO> GET_DRAGON_REWARD { {
    .code = SendAPI::GET_DRAGON_REWARD, .road = NetRoad::Send,
    .keys = { K::Int32("index"), K::Int32("dragon_type") }, .busy = NetBusy::Caller },
    { CallBackWith(&DragonSevenDaysClaimServerVO::rewards), SeedDragon(&DragonSevenDaysClaimServerVO::player_dragon),
        SeedRewards(&DragonSevenDaysClaimServerVO::rewards) } };

const NetEntry<ActivePlayerRuneServerVO> ACTIVE_PLAYER_RUNE { {
    .code = SendAPI::ACTIVE_PLAYER_RUNE, .road = NetRoad::Send,
    .keys = { K::Int32("group_id") } },
    { SeedConfig(&ActivePlayerRuneServerVO::player_config), CallBack() } };

// Shares its record, keys and item step with BREAK_PLAYER_RUNE; only the request code tells the
// two apart.
const NetEntry<OpPlayerRuneServerVO> RUSE_PLAYER_RUNE { {
    .code = SendAPI::RUSE_PLAYER_RUNE, .road = NetRoad::Send1,
    .keys = { K::Int32("rune_id"), K::Int32("count") } },
    { ChangeItems(&OpPlayerRuneServerVO::inventory) } };

const NetEntry<OpPlayerRuneServerVO> BREAK_PLAYER_RUNE { {
    .code = SendAPI::BREAK_PLAYER_RUNE, .road = NetRoad::Send1,
    .keys = { K::Int32("rune_id"), K::Int32("count") } },
    { ChangeItems(&OpPlayerRuneServerVO::inventory) } };

// The value is evaluated and copied even when the condition is false. T is deduced from the
// argument, so an int64_t id yields an optional of the type its Int64 key expects.
template <typename T>
std::optional<T> When(bool condition, T value)
{
    return condition ? std::optional<T>(std::move(value)) : std::nullopt;
}

// A caller that only needs to know of a refusal, on a road that hands over the error record.
NetRequest::ErrorCallback Refused(std::function<void()> error)
{
    // An empty function must stay empty: wrapped in the lambda it would look like a real callback,
    // and calling it would throw std::bad_function_call.
    if (!error)
        return {};
    return [error = std::move(error)](const NetRequest::Error&) { error(); };
}

// A null dragon is sent as id 0 and type 0 rather than left out, unlike in SetDragonInfo, where a
// missing id drops the key.
int64_t IdOf(const ClientDragon& dragon) { return dragon ? dragon->id() : 0; }
int32_t TypeOf(const ClientDragon& dragon) { return dragon ? dragon->DragonType() : 0; }

}

void NetProxy::GetDragonInfo(int32_t dragon_type, std::function<void()> callback)
{
    // All dragons come as a list record, one as a single record.
    if (dragon_type == ALL_DRAGONS)
        NetCall(GET_DRAGON_INFO_ALL).Args(dragon_type).Callback(std::move(callback)).Send();
    else
        NetCall(GET_DRAGON_INFO_ONE).Args(dragon_type).Callback(std::move(callback)).Send();
}

void NetProxy::GetDragonGift(int32_t dragon_type) { NetCall(GET_DRAGON_SEVENDAYS_REWARDS).Args(dragon_type).Send(); }

void NetProxy::OnDragonStageCancel(int64_t workerId, int32_t dragon_type) { NetCall(DRAGON_STAGE_CANCEL).Args(workerId, dragon_type).Send(); }

// The leading :: is needed: with ZRServer's names visible, a plain DragonVO could mean either the
// client class or the reply record.
void NetProxy::UpgradeDragon(int32_t action, const std::shared_ptr<::DragonVO>& dragon, int32_t gold)
{
    if (!ActionOf(action, "UpgradeDragon"))
        return;
    NetCall(DRAGON_UPGRADE).Args(action, IdOf(dragon), gold, TypeOf(dragon)).Local(Upgrade { dragon, gold }).Send();
}

void NetProxy::StepDragon(int32_t action, const std::shared_ptr<::DragonVO>& dragon, std::function<void()> error)
{
    if (!ActionOf(action, "StepDragon"))
        return;
    NetCall(DRAGON_STEP).Args(action, IdOf(dragon), TypeOf(dragon)).Local(Upgrade { dragon, 0 }).OnError(Refused(std::move(error))).Send();
}

void NetProxy::FeedDragonXP(int32_t action, const std::shared_ptr<::DragonVO>& dragon, int32_t gold, int32_t item_type, std::function<void()> callback,
    std::function<void()> error)
{
    if (!ActionOf(action, "FeedDragonXP"))
        return;
    NetCall(DRAGON_FEED).Args(action, IdOf(dragon), gold, item_type, TypeOf(dragon)).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::ConfirmUpgrade(int32_t action, int64_t dragonid, int32_t dragon_type)
{
    if (ActionOf(action, "ConfirmUpgrade"))
        NetCall(DRAGON_CONFIRM_UPGRADE).Args(action, dragonid, dragon_type).Send();
}

void NetProxy::UpgradeSkillStar(int32_t action, int32_t skillid, int64_t dragonid, int32_t dragon_type)
{
    if (ActionOf(action, "UpgradeSkillStar"))
        NetCall(DRAGON_SKILL_STAR).Args(action, skillid, dragonid, dragon_type).Send();
}

// Arguments are reordered to fit the keys. UseDragonTalent(12, 7, 900, 50, 2) sends action 12,
// gems 50, talent_id 7, dragon_id 900 and dragon_type 2.
void NetProxy::UseDragonTalent(int32_t action, int32_t talentId, int64_t dragonid, int32_t gold, int32_t dragon_type, std::function<void()> error)
{
    if (ActionOf(action, "UseDragonTalent"))
        NetCall(DRAGON_TALENT).Args(action, gold, talentId, dragonid, dragon_type).OnError(Refused(std::move(error))).Send();
}

void NetProxy::SetDragonInfo(int32_t action, std::function<void(const ZRServer::ApiReceiveRewardsVO*)> callback, int32_t itemType, int32_t itemCount,
    int32_t price, std::function<void()> itemCallBack, const std::string& dragonName, int64_t dragonId, int32_t dragon_type, std::function<void()> error)
{
    if (!ActionOf(action, "SetDragonInfo"))
        return;
    // The item type decides for the count as well: with itemType 0, an itemCount of 3 is not sent.
    // The price is tested on its own.
    const bool item = itemType > 0;
    // A dragon type of 0 is a real value and is sent; only a negative one is left out. For a
    // rename, action 8 with the name "Ash", dragonId 900 and type 0 sends action, dragon_id,
    // dragon_name and dragon_type, and no item keys.
    NetCall(DRAGON_SET_INFO)
        .Args(action, When(item, itemType), When(item, itemCount), When(price > 0, price), When(dragonId > 0, dragonId), When(!dragonName.empty(), dragonName),
            When(dragon_type >= 0, dragon_type))
        .Local(Setting { action, std::move(callback), std::move(itemCallBack) })
        .OnError(std::move(error))
        .Send();
}

void NetProxy::OnClaimDragonSevenDaysItem(int32_t day, int32_t dragon_type, std::function<void(const ZRServer::ApiReceiveRewardsVO&)> callback,
    Indicator vo)
{
    // The caller counts days from 0 and the request from 1: day 0 sends index 1, day 6 sends index
    // 7.
    NetCall(GET_DRAGON_REWARD).Args(day + 1, dragon_type).CallbackWith(std::move(callback)).Busy(std::move(vo)).Send();
}

void NetProxy::OnActivePlayerRune(int32_t runeId, std::function<void()> callback)
{
    // The argument goes out under the key group_id, despite the parameter's name.
    NetCall(ACTIVE_PLAYER_RUNE).Args(runeId).Callback(std::move(callback)).Send();
}

void NetProxy::OnRusePlayerRune(int32_t runeID, int32_t count, std::function<void()> error)
{
    NetCall(RUSE_PLAYER_RUNE).Args(runeID, count).OnError(std::move(error)).Send();
}

void NetProxy::OnBreakPlayerRune(int32_t runeID, int32_t count, std::function<void()> error)
{
    NetCall(BREAK_PLAYER_RUNE).Args(runeID, count).OnError(std::move(error)).Send();
}
