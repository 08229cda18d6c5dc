// The alliance's shared services: help with timed jobs, the alliance store and its
// histories, the gifts members receive, and alliance research with its donations.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "game/alliance/AllianceDonateRankNotication.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/equip/EquipProxy.h"
#include "game/items/GameRewardsProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

using Counts = ZR::IdCounts;
using ResourceBack = std::function<void(const NetProxy::ResourceRises&)>;
using StoreHistoryBack = std::function<void(const std::vector<ApiAllianceShopVO>*)>;

void ChangeEquip(const std::vector<PlayerEqupment>& list)
{
    if (auto equip = EquipProxy::Instance())
        equip->ChangePlayerEquip(list);
}

// The resources' rises of the update just applied, to the caller's resourceBack.
template <typename R>
void ResourcesBack(const NetCall<R>& call)
{
    // GetDiffResources gives the rises of the last resource update, so this has to run straight
    // after SeedResource; another update in between would change what the caller is told. The
    // template keyword before LocalAs is needed because the type of call depends on R.
    auto player = PlayerProxy::Instance();
    const auto* back = call.template LocalAs<ResourceBack>();
    if (player && back)
        NetRequest::Call(*back, player->GetDiffResources());
}

// 16099: the item changes are taken against the counts held before the inventory is applied.
void OpenAllGifts(const ReceiveOpenAllAllianceGiftVO& reply, NetCall<ReceiveOpenAllAllianceGiftVO>& call)
{
    if (reply.player_config)
        Apply::SeedConfig(*reply.player_config);
    // resourceBack runs only inside this test: a reply without player_resource doesn't call it, so
    // the caller can't use it as the sign that the gifts were opened.
    if (reply.player_resource) {
        Apply::SeedResource(*reply.player_resource);
        ResourcesBack(call);
    }
    if (reply.alliance)
        Apply::SeedAlliance(*reply.alliance);
    if (reply.equip_list)
        ChangeEquip(*reply.equip_list);
    // Once ChangeItems has run, the counts held would already match the reply and the comparison
    // would show no gain, so the changes are computed here and the inventory is applied last.
    auto rewards = GameRewardsProxy::Instance();
    const Counts changes = rewards ? rewards->GetChangeRewards(reply.inventory) : Counts {};
    // Runs for every reply, with an empty map when there is no rewards model. Configuration,
    // resources, alliance and equipment are already applied at this point; the inventory is not.
    call.BackWith(changes);
    if (reply.inventory)
        Apply::ChangeItems(*reply.inventory);
}

// 16101: the caller hears back before the inventory and resources change.
void OpenGift(const ReceiveOpenAllianceGiftVO& reply, NetCall<ReceiveOpenAllianceGiftVO>& call)
{
    if (reply.player_config)
        Apply::SeedConfig(*reply.player_config);
    if (reply.alliance)
        Apply::SeedAlliance(*reply.alliance);
    // Configuration and alliance are up to date when the callback runs, while equipment, items and
    // resources still hold their old values; a caller comparing the reply with what the player
    // holds depends on this.
    call.Back(reply);
    if (reply.equip_list)
        ChangeEquip(*reply.equip_list);
    if (reply.inventory)
        Apply::ChangeItems(*reply.inventory);
    // Here the resources come after the caller's callback, the reverse of OpenAllGifts, so
    // resourceBack runs second in this handler and first in that one.
    if (reply.player_resource) {
        Apply::SeedResource(*reply.player_resource);
        ResourcesBack(call);
    }
}

void CallBackCleared(const ReceiveClearAllianceGiftVO& reply, NetCall<ReceiveClearAllianceGiftVO>& call)
{
    // The function type is spelled out and must stay the type of the callBack parameter in
    // OnClearAllianceGift and OnClearAllAllianceGift, which pass it to Local unwrapped. del_list
    // goes on as JSON, for the caller to interpret.
    if (const auto* back = call.LocalAs<std::function<void(const boost::json::value&)>>())
        NetRequest::Call(*back, reply.del_list);
}

void CallBackStoreHistory(const ReceiveAllianceShopPointListVO& reply, NetCall<ReceiveAllianceShopPointListVO>& call)
{
    // The pointer leads into the reply, so count on it only during the callback; a caller that
    // needs the rows later has to copy them. A failed request passes a null pointer instead, so
    // null means a failure and an empty vector a history without entries.
    if (const auto* back = call.LocalAs<StoreHistoryBack>())
        NetRequest::Call(*back, &reply.list);
}

void SeedResearchs(const std::optional<std::vector<ApiAllianceResearchVO>>& list)
{
    if (auto research = AllianceResearchProxy::Instance())
        research->SeedAllianceResearchs(list);
}

void SeedResearch(const ApiAllianceResearchVO& record)
{
    if (auto research = AllianceResearchProxy::Instance())
        research->SeedAllianceResearch(record);
}

void SeedContribute(const ApiallianceResearchContVO& record)
{
    if (auto research = AllianceResearchProxy::Instance())
        research->SeedContribute(record);
}

void NotifyResearch() { Apply::Notify(DefaultNotication::ALLIANCE_RESEARCH_CHANGE); }

// A part and then "alliance_research_change", both only when the reply has it.
void SeedContributeAndNotify(const ApiallianceResearchContVO& record)
{
    // The record is stored before the notification goes out, so that listeners reading the
    // research model find the new contribution and not the previous one.
    SeedContribute(record);
    NotifyResearch();
}
void SeedResearchAndNotify(const ApiAllianceResearchVO& record)
{
    SeedResearch(record);
    NotifyResearch();
}

// 16107: the rewards' own resources win over the reply's.
void ApplyDonation(const ApiAllianceResearchDonateVO& reply, NetCall<ApiAllianceResearchDonateVO>&)
{
    // Three cases. Rewards with resources: those are applied and the reply's are ignored. Rewards
    // without resources: the reply's are applied after the rewards' other parts. No rewards: the
    // reply's resources are all that this step applies. Resources are therefore seeded at most
    // once for a reply.
    if (reply.rewards) {
        const ApiReceiveRewardsVO& rewards = *reply.rewards;
        if (rewards.inventory)
            Apply::SeedItems(*rewards.inventory);
        if (rewards.player_config)
            Apply::SeedConfig(*rewards.player_config);
        if (rewards.player_resource)
            Apply::SeedResource(*rewards.player_resource);
        if (rewards.alliance)
            Apply::SeedAlliance(*rewards.alliance);
        // The first condition keeps the reply's resources from overwriting the ones just taken
        // from the rewards.
        if (!rewards.player_resource && reply.player_resource)
            Apply::SeedResource(*reply.player_resource);
    } else if (reply.player_resource) {
        Apply::SeedResource(*reply.player_resource);
    }
}

void NotifyDonateRank(const AllianceDonateRankServerListVO& reply, NetCall<AllianceDonateRankServerListVO>&)
{
    // The ranking isn't stored here: the notification carries it, and as
    // RequestAllianceDonateRankList takes no callback, a view has to be listening before the reply
    // arrives or it misses the list.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<AllianceDonateRankNotication>(reply.contribute_leaderboard));
}

constexpr std::string_view TOAST_HELP = "toaster.alliancehelp.requesthelp";
constexpr std::string_view HELP_ICON = "common_help";

const NetEntry<ReceiveAllianceHelpVO> ALLIANCE_REQUEST_HELP { {
    .code = SendAPI::ALLIANCE_REQUEST_HELP, .road = NetRoad::Send,
    .keys = { K::Int64("job_id"), K::Int64("alliance_id") } },
    { SeedWorker(&ReceiveAllianceHelpVO::job), Toast(TOAST_HELP, HELP_ICON), CallBack() } };

const NetEntry<ReceiveAllianceHelpListVO> ALLIANCE_HELP_LIST { {
    .code = SendAPI::ALLIANCE_HELP_LIST, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id") } },
    { CallBack() } };

// The reply is not read.
const NetEntry<ReceiveAllianceHelpListVO> ALLIANCE_HELP_MEMBERS { {
    .code = SendAPI::ALLIANCE_HELP_MEMBERS, .road = NetRoad::Send,
    .keys = { K::Int64("job_id") } },
    { CallBack() } };

const NetEntry<ServerResponseVO> ALLIANCE_HELP_ALL { {
    .code = SendAPI::ALLIANCE_HELP_ALL, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id") } },
    { CallBack() } };

// The reply's shop_item is not used.
const NetEntry<ReceiveAllianceCataLogBuyVO> ALLIANCE_CATALOG_BUY { {
    .code = SendAPI::ALLIANCE_CATALOG_BUY, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Int32("item"), K::Int32("count"), K::Int32("point") } },
    { SeedAlliance(&ReceiveAllianceCataLogBuyVO::alliance), CallBack() } };

using StoreBuy = ReceiveAllianceStoreBuyVO;
// Same keys as ALLIANCE_CATALOG_BUY but other effects: this purchase updates the player's
// configuration and items, the catalogue purchase updates the alliance.
const NetEntry<StoreBuy> ALLIANCE_SHOP_BUY { {
    .code = SendAPI::ALLIANCE_SHOP_BUY, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id"), K::Int32("item"), K::Int32("count"), K::Int32("point") } },
    { SeedConfig(&StoreBuy::player_config), ChangeItems(&StoreBuy::item), CallBack() } };

// CallBackWith passes the one field instead of the whole reply, so the caller's function takes the
// list type; changing the field's type means changing GetAllianceStoreList too.
const NetEntry<ReceiveAllianceStoreListVO> ALLIANCE_SHOP_LIST { {
    .code = SendAPI::ALLIANCE_SHOP_LIST, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id") } },
    { CallBackWith(&ReceiveAllianceStoreListVO::list) } };

// 16083 and 16084 show no indicator of their own: the history view shows the one their
// replies hide, "ALLIANCE_STORE_HISTORY".
const NetEntry<ReceiveAllianceShopPointListVO> ALLIANCE_SHOP_POINT_LIST { {
    .code = SendAPI::ALLIANCE_SHOP_POINT_LIST, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id") } },
    { CallBackStoreHistory } };

const NetEntry<ReceiveAllianceShopBuyListVO> ALLIANCE_SHOP_BUY_HISTORY { {
    .code = SendAPI::ALLIANCE_SHOP_BUY_HISTORY, .road = NetRoad::Send,
    .keys = { K::Int64("alliance_id") } },
    { CallBackWith(&ReceiveAllianceShopBuyListVO::list) } };

const NetEntry<ReceiveAllianceGiftVO> GET_ALLIANCE_GIFT_LIST { {
    .code = SendAPI::GET_ALLIANCE_GIFT_LIST, .road = NetRoad::Send, .busy = NetBusy::Caller },
    { CallBackWith(&ReceiveAllianceGiftVO::list) } };

const NetEntry<ReceiveOpenAllAllianceGiftVO> OPENALL_ALLIANCE_GIFT { {
    .code = SendAPI::OPENALL_ALLIANCE_GIFT, .road = NetRoad::Send, .busy = NetBusy::Caller },
    { OpenAllGifts } };

const NetEntry<ReceiveOpenAllianceGiftVO> OPEN_ALLIANCE_GIFT { {
    .code = SendAPI::OPEN_ALLIANCE_GIFT, .road = NetRoad::Send,
    .keys = { K::Int64("id") }, .busy = NetBusy::Caller },
    { OpenGift } };

const NetEntry<ReceiveClearAllianceGiftVO> CLEAR_ALLIANCE_GIFT { {
    .code = SendAPI::CLEAR_ALLIANCE_GIFT, .road = NetRoad::Send,
    .keys = { K::Int64("id") }, .busy = NetBusy::Caller },
    { CallBackCleared } };

const NetEntry<ReceiveClearAllianceGiftVO> CLEAR_ALL_ALLIANCE_GIFT { {
    .code = SendAPI::CLEAR_ALL_ALLIANCE_GIFT, .road = NetRoad::Send, .busy = NetBusy::Caller },
    { CallBackCleared } };

// The research list sends "alliance_research_change" itself.
const NetEntry<ApiAllianceResearchListVO> ALLIANCE_RESEARCH_LIST { {
    .code = SendAPI::ALLIANCE_RESEARCH_LIST, .road = NetRoad::Send },
    { Whole(&ApiAllianceResearchListVO::alliance_research_list, &SeedResearchs), CallBack() } };

// The notification goes with the contribution: a reply without it sends none, though the callback
// step does not depend on it.
const NetEntry<ApiAllianceResearchGetDonateVO> ALLIANCE_RESEARCH_GET_DONATE { {
    .code = SendAPI::ALLIANCE_RESEARCH_GET_DONATE, .road = NetRoad::Send },
    { Part(&ApiAllianceResearchGetDonateVO::alliance_research_contribute, &SeedContributeAndNotify), CallBack() } };

// "alliance_research_change" after every donation.
using Donate = ApiAllianceResearchDonateVO;
// The parts are seeded with the plain functions, not the notifying ones, so a donation that brings
// both research and contribution sends one notification from these steps, once everything is
// stored. The caller gets contribute_rate_list after that.
const NetEntry<Donate> ALLIANCE_RESEARCH_DONATE { {
    .code = SendAPI::ALLIANCE_RESEARCH_DONATE, .road = NetRoad::Send1,
    .keys = { K::Int32("type"), K::Int32("r_type"), K::Int32("to_level"), K::Int32("is_all") } },
    { ApplyDonation, Part(&Donate::alliance_research, &SeedResearch), Part(&Donate::alliance_research_contribute, &SeedContribute),
        Notify(DefaultNotication::ALLIANCE_RESEARCH_CHANGE), CallBackWith(&Donate::contribute_rate_list) } };

using ResetDonate = ApiAllianceResearchResetDonateVO;
// Resources are seeded first, so a listener of the research change finds the player's resources
// already updated.
const NetEntry<ResetDonate> ALLIANCE_RESEARCH_RESET_DONATE { {
    .code = SendAPI::ALLIANCE_RESEARCH_RESET_DONATE, .road = NetRoad::Send1,
    .keys = { K::Int32("type") } },
    { SeedResource(&ResetDonate::player_resource), Part(&ResetDonate::alliance_research_contribute, &SeedContributeAndNotify), CallBack() } };

using Researching = ApiAllianceResearchResearchingVO;
// The job is seeded before the research record, so a listener woken by the notification finds both
// in place.
const NetEntry<Researching> ALLIANCE_RESEARCH_RESEARCHING { {
    .code = SendAPI::ALLIANCE_RESEARCH_RESEARCHING, .road = NetRoad::Send1,
    .keys = { K::Int32("r_type"), K::Int32("to_level") } },
    { SeedWorker(&Researching::alliance_job), Part(&Researching::alliance_research, &SeedResearchAndNotify), CallBack() } };

const NetEntry<ApiAllianceResearchSetRecommendVO> ALLIANCE_RESEARCH_SET_RECOMMEND { {
    .code = SendAPI::ALLIANCE_RESEARCH_SET_RECOMMEND, .road = NetRoad::Send1,
    .keys = { K::Int32("r_type"), K::Int32("r_status") } },
    { Part(&ApiAllianceResearchSetRecommendVO::alliance_research, &SeedResearchAndNotify), CallBack() } };

// "aid": the player's alliance when the request goes.
const NetEntry<AllianceDonateRankServerListVO> ALLIANCE_DONATE_RANK { {
    .code = SendAPI::ALLIANCE_DONATE_RANK, .road = NetRoad::Send,
    .keys = { K::Int32("type"), K::Int64("aid") } },
    { NotifyDonateRank } };

// An absent error gives an empty ErrorCallback rather than a wrapper around nothing: the wrapper
// calls error without a test, and calling an empty std::function throws.
NetRequest::ErrorCallback Plain(std::function<void()> error)
{
    if (!error)
        return {};
    return [error = std::move(error)](const NetRequest::Error&) { error(); };
}

}

void NetProxy::RequestTimeQuestHelp(int64_t workerId, int64_t allianceId, std::function<void()> callback, std::function<void()> errorCallback)
{
    // workerId goes out as "job_id", following the order of the entry's keys; both ids are
    // int64_t, so the compiler would not catch a swap.
    NetCall(ALLIANCE_REQUEST_HELP).Args(workerId, allianceId).Callback(std::move(callback)).OnError(Plain(std::move(errorCallback))).Send();
}

void NetProxy::GetAllianceHelpList(int64_t allianceId, std::function<void(const ReceiveAllianceHelpListVO&)> callBack, Indicator vo)
{
    NetCall(ALLIANCE_HELP_LIST).Args(allianceId).Callback(std::move(callBack)).Busy(std::move(vo)).Send();
}

void NetProxy::HelpAllianceMembers(int64_t job_id, std::function<void()> callBack, std::function<void()> error)
{
    NetCall(ALLIANCE_HELP_MEMBERS).Args(job_id).Callback(std::move(callBack)).OnError(Plain(std::move(error))).Send();
}

void NetProxy::HelpAll(int64_t allianceId, std::function<void()> callBack, std::function<void()> error)
{
    NetCall(ALLIANCE_HELP_ALL).Args(allianceId).Callback(std::move(callBack)).OnError(Plain(std::move(error))).Send();
}

void NetProxy::BuyCatalogToAllianceShop(int64_t allianceId, int32_t itemId, int32_t count, int32_t point, std::function<void()> callBack)
{
    NetCall(ALLIANCE_CATALOG_BUY).Args(allianceId, itemId, count, point).Callback(std::move(callBack)).Send();
}

void NetProxy::BuyAllianceShopItem(int64_t allianceId, int32_t itemId, int32_t count, int32_t point, std::function<void()> callBack)
{
    NetCall(ALLIANCE_SHOP_BUY).Args(allianceId, itemId, count, point).Callback(std::move(callBack)).Send();
}

void NetProxy::GetAllianceStoreList(int64_t allianceId, std::function<void(const std::vector<ApiShopItemVO>&)> callBack)
{
    NetCall(ALLIANCE_SHOP_LIST).Args(allianceId).CallbackWith(std::move(callBack)).Send();
}

void NetProxy::GetAllianceStoreTotalHistoryList(int64_t allianceId, std::function<void(const std::vector<ApiAllianceShopVO>*)> callback)
{
    // The caller always hears back: a failed reply with no list.
    ErrorCallback onError = [callback](const NetRequest::Error&) { NetRequest::Call(callback, nullptr); };
    // onError took its copy of callback before the move on this line; building it afterwards would
    // leave the failure path with a moved-from function.
    NetCall(ALLIANCE_SHOP_POINT_LIST).Args(allianceId).Local(StoreHistoryBack(std::move(callback))).OnError(std::move(onError)).Send();
}

void NetProxy::GetAllianceStoreBuyHistoryList(int64_t allianceId, std::function<void(const std::vector<ApiAllianceShopBuyVO>&)> callback)
{
    NetCall(ALLIANCE_SHOP_BUY_HISTORY).Args(allianceId).CallbackWith(std::move(callback)).Send();
}

void NetProxy::OnGetAllianceGiftList(std::function<void(const std::vector<ApiAllianceGiftVO>&)> callBack, Indicator vo)
{
    NetCall(GET_ALLIANCE_GIFT_LIST).Args().CallbackWith(std::move(callBack)).Busy(std::move(vo)).Send();
}

void NetProxy::OnOpenAllAllianceGift(std::function<void(const std::map<std::string, int32_t>&)> callBack, std::function<void(const ResourceRises&)> resourceBack, Indicator vo)
{
    // Two callbacks travel separately: resourceBack as the local that ResourcesBack looks up,
    // callBack as the one BackWith runs. AsMapCallback adapts the latter, since the handler gives
    // ZR::IdCounts and the caller takes a std::map.
    NetCall(OPENALL_ALLIANCE_GIFT).Args().Local(ResourceBack(std::move(resourceBack))).CallbackWith(AsMapCallback(std::move(callBack))).Busy(std::move(vo)).Send();
}

void NetProxy::OnOpenAllianceGift(int64_t id, std::function<void(const ReceiveOpenAllianceGiftVO&)> callBack, std::function<void(const ResourceRises&)> resourceBack, Indicator vo)
{
    // callBack gets the whole reply through call.Back, resourceBack the rises through the local;
    // the second runs only if the reply has resources.
    NetCall(OPEN_ALLIANCE_GIFT).Args(id).Callback(std::move(callBack)).Local(ResourceBack(std::move(resourceBack))).Busy(std::move(vo)).Send();
}

void NetProxy::OnClearAllianceGift(int64_t id, std::function<void(const boost::json::value&)> callBack, Indicator vo)
{
    NetCall(CLEAR_ALLIANCE_GIFT).Args(id).Local(std::move(callBack)).Busy(std::move(vo)).Send();
}

void NetProxy::OnClearAllAllianceGift(std::function<void(const boost::json::value&)> callBack, Indicator vo)
{
    NetCall(CLEAR_ALL_ALLIANCE_GIFT).Args().Local(std::move(callBack)).Busy(std::move(vo)).Send();
}

void NetProxy::AllianceResearchList(std::function<void()> callback) { NetCall(ALLIANCE_RESEARCH_LIST).Args().Callback(std::move(callback)).Send(); }

void NetProxy::AllianceResearchGetDonate(std::function<void()> callback)
{
    NetCall(ALLIANCE_RESEARCH_GET_DONATE).Args().Callback(std::move(callback)).Send();
}

void NetProxy::AllianceResearchDonate(int32_t type, int32_t r_type, int32_t to_level, int32_t is_all, std::function<void(const std::vector<int32_t>&)> callback,
    std::function<void()> error)
{
    // The four numbers are all int32_t and matched by position: AllianceResearchDonate(1, 12, 3,
    // 0) sends type 1, r_type 12, to_level 3 and is_all 0. The callback gets the contribute rate
    // list, not the reply.
    NetCall(ALLIANCE_RESEARCH_DONATE).Args(type, r_type, to_level, is_all).CallbackWith(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::AllianceResearchBuyCount(int32_t type, std::function<void()> callback, std::function<void()> error)
{
    // The call goes out under the reset-donation code. The resources and contribution in the reply
    // are applied before callback, which takes no data, so the caller reads them from the models.
    NetCall(ALLIANCE_RESEARCH_RESET_DONATE).Args(type).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::AllianceResearchResearching(int32_t r_type, int32_t to_level, std::function<void()> callback, std::function<void()> error)
{
    NetCall(ALLIANCE_RESEARCH_RESEARCHING).Args(r_type, to_level).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::AllianceResearchSetRecommend(int32_t r_type, int32_t r_status, std::function<void()> callback, std::function<void()> error)
{
    NetCall(ALLIANCE_RESEARCH_SET_RECOMMEND).Args(r_type, r_status).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::RequestAllianceDonateRankList(int32_t type)
{
    auto player = PlayerProxy::Instance();
    // The alliance id is read when the request is made, not passed by the caller; with no player
    // model "aid" is -1. A player who changes alliance while the request is under way still gets
    // the ranking asked for the earlier one.
    NetCall(ALLIANCE_DONATE_RANK).Args(type, player ? player->allianceID() : int64_t { -1 }).Send();
}
