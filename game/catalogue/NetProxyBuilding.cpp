// Building, research and timed-job requests: construction, upgrade, demolition, research,
// speed-ups by items and gold, collecting and unlocking a field slot.
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "net/records/BuildingRecords.h"
#include "ui/toast/ToasterProxy.h"
#include <array>
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// The keys a purchase map always carries, in this order.
constexpr std::array<std::string_view, 9> RESOURCE_KEYS { "food", "wood", "stone", "ore", "gold", "item_id", "item_count", "item_id2",
    "item_count2" };

// Translation key whose placeholders ToastFinished fills from the request's arguments, so the text
// can name any text or whole-number key of BUILDING_INSTANT_CONSTRUCT, besides "buildname".
constexpr std::string_view FINISHED_TOAST = "toaster.building.finished";
constexpr std::string_view TOAST_ICON = "common_tanhao";

// The timed quests' jobs, whose list the quest views refresh.
bool IsTimeQuestJob(int32_t type)
{
    // The type comes as a plain integer because ApiJobVO carries it that way; a caller that holds
    // a WorkerType casts it first, as SeedSpedUpJob does.
    return type == static_cast<int32_t>(WorkerType::ALLIANCE_QUEST) || type == static_cast<int32_t>(WorkerType::PERSONAL_QUEST)
        || type == static_cast<int32_t>(WorkerType::VIP_QUEST);
}

// Without a city proxy the id is 0, and the construct and destruct requests still go out with that
// value instead of being dropped here.
int64_t CityId()
{
    auto city = CityProxy::Instance();
    return city ? city->City.id : 0;
}

// 13050: only a job the city holds is seeded; a dragon's stage job tells its dragon.
void SeedSpedUpJob(const ApiJobVO& job)
{
    // The lookup needs both id and type to match. A reply about a job the city does not hold skips
    // the seeding and the quest refresh, but still goes on to the dragon test below.
    auto city = CityProxy::Instance();
    if (auto found = city ? city->City.FindWorker(job.id, job.type) : nullptr) {
        city->SeedWorker(job, false);
        if (IsTimeQuestJob(static_cast<int32_t>(found->type)))
            DefaultNotication::Send(DefaultNotication::UPDATE_TIME_TASK_LIST);
    }
    // This test reads the reply's own type and stands outside the city lookup, so a dragon hears
    // of its job even when the city has no such worker.
    if (job.type != static_cast<int32_t>(WorkerType::DRAGON_STAGE))
        return;
    // A missing DragonProxy and an unknown job id both leave the pointer null, so both end in the
    // log line and send no notification.
    auto dragons = DragonProxy::Instance();
    if (auto dragon = dragons ? dragons->getStageJobDragonVO(job.id) : nullptr)
        ZR::MVC::Facade::Instance().SendNotification(
            std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, dragon));
    else
        ZRLog::Printf("Dont find dragon for stage job:" + std::to_string(job.id));
}

// 13051
void SeedFinishedJob(const ApiJobVO& job)
{
    // The qualified name applies the job at once; the bare SeedWorker used in the entries takes a
    // member pointer and builds a step. Unlike SeedSpedUpJob, nothing here asks first whether the
    // city holds the job.
    NetSteps::Apply::SeedWorker(job);
    if (IsTimeQuestJob(job.type))
        DefaultNotication::Send(DefaultNotication::UPDATE_TIME_TASK_LIST);
}

// 13016: the request's own arguments, with the building's name, fill the toast.
void ToastFinished(const ReceiveBuildingInstantConstructVO&, NetCall<ReceiveBuildingInstantConstructVO>& call)
{
    // The type name is no request key, so it travels beside the arguments as the call's local
    // value, put there by OnBuildingInstantConstruct. If the local is absent, the pointer is null
    // and the translation key becomes "building..name".
    const std::string* typeName = call.LocalAs<std::string>();
    auto& args = call.Arguments();
    // The reference reaches the call's own arguments, not a copy, so any step placed after this
    // one sees "buildname" among them too. The request has already been answered by then.
    args["buildname"] = ZR::Translate("building." + (typeName ? *typeName : std::string()) + ".name");
    std::map<std::string, std::string> pairs;
    // The translation takes text pairs, so whole numbers are written out, for instance gems 50 as
    // "50". A value of any other kind, such as a nested object, is left out instead of raising an
    // error.
    for (const auto& [key, value] : args) {
        std::string text;
        if (value.is_string())
            text = std::string(value.get_string());
        else if (value.is_int64())
            text = std::to_string(value.get_int64());
        else
            continue;
        pairs.emplace(std::string(key), std::move(text));
    }
    // Without a toaster only the message is lost; the step returns normally, and the caller's
    // callback is the next step in the entry.
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate(FINISHED_TOAST, pairs), std::string(TOAST_ICON), 0);
}

using Construct = ReceiveBuildingConstructVO;
// 13011, for construction and upgrade alike.
const NetEntry<Construct> BUILDING_CONSTRUCT { {
    .code = SendAPI::BUILDING_CONSTRUCT, .road = NetRoad::Send,
    .keys = { K::Int64("city_id"), K::Int64("building_id"), K::Int32("slot_id"), K::Int32("building_type"), K::Int32("to_level"),
        K::Int64("jw_id"), K::Object("resource") },
    .gold = NetGold::Of("resource", "gold") },
    { SeedWorker(&Construct::job), SeedBuilding(&Construct::building), Notify(DefaultNotication::WORKER_START),
        SeedResource(&Construct::player_resource), SeedConfig(&Construct::player_config), ChangeItems(&Construct::inventory) } };

// Keys take their values from Args by position: building, job, type, sub_type, just as
// OnBuildingCancelJob passes them. The first two are both 64-bit ids, so swapping them on one side
// would go unnoticed by the types.
const NetEntry<Construct> BUILDING_CANCEL_JOB { {
    .code = SendAPI::BUILDING_CANCEL_JOB, .road = NetRoad::Send,
    .keys = { K::Int64("building_id"), K::Int64("jw_id"), K::JsonString("type"), K::Int32("sub_type") } },
    { SeedWorker(&Construct::job), SeedBuilding(&Construct::building), SeedResource(&Construct::player_resource),
        SeedConfig(&Construct::player_config) } };

// The reply's building is not applied.
const NetEntry<Construct> BUILDING_DESTRUCT { {
    .code = SendAPI::BUILDING_DESTRUCT, .road = NetRoad::Send,
    .keys = { K::Int64("city_id"), K::Int64("building_id"), K::Int64("jw_id") } },
    { SeedResource(&Construct::player_resource), SeedWorker(&Construct::job), Notify(DefaultNotication::WORKER_START),
        SeedConfig(&Construct::player_config) } };

using Instant = ReceiveBuildingInstantConstructVO;
// The price is read from the "gems" argument itself. CallBack stands last so that the caller's
// code runs when building, resources, configuration, city and items have been applied.
const NetEntry<Instant> BUILDING_INSTANT_CONSTRUCT { {
    .code = SendAPI::BUILDING_INSTANT_CONSTRUCT, .road = NetRoad::Send1,
    .keys = { K::Int64("building_id"), K::Int32("slot_id"), K::Int32("building_type"), K::Int32("to_level"), K::Int32("gems") },
    .gold = NetGold::Of("gems"), .busy = NetBusy::Caller },
    { SeedBuilding(&Instant::building), SeedResource(&Instant::player_resource), SeedConfig(&Instant::player_config),
        SeedCity(&Instant::city), ChangeItems(&Instant::inventory), ToastFinished, CallBack() } };

using Study = ReceiveStudyResearchVO;
// The price lies one level down, under "gold" inside "resource". It relies on WrapResources, which
// OnStudyResearch calls first, to make sure that entry exists.
const NetEntry<Study> RESEARCH_STUDY { {
    .code = SendAPI::RESEARCH_STUDY, .road = NetRoad::Send,
    .keys = { K::Int64("work_id"), K::Int64("tech_id"), K::Int32("to_level"), K::Object("resource") },
    .gold = NetGold::Of("resource", "gold"), .busy = NetBusy::Caller },
    { SeedWorker(&Study::job), SeedResource(&Study::player_resource) } };

using InstantStudy = ReceiveInstantStudyResearchVO;
// Here the price is a flat argument, so no resource map is needed. No job is seeded either: the
// reply's techs are applied directly, where RESEARCH_STUDY applies a worker.
const NetEntry<InstantStudy> RESEARCH_INSTANT_STUDY { {
    .code = SendAPI::RESEARCH_INSTANT_STUDY, .road = NetRoad::Send,
    .keys = { K::Int64("tech_id"), K::Int32("to_level"), K::Int32("gold") },
    .gold = NetGold::Of("gold"), .busy = NetBusy::Caller },
    { SeedConfig(&InstantStudy::player_config), SeedResource(&InstantStudy::player_resource), SeedResearchs(&InstantStudy::techs) } };

using Cancel = ReceiveCancelResearchVO;
const NetEntry<Cancel> RESEARCH_CANCEL { {
    .code = SendAPI::RESEARCH_CANCEL, .road = NetRoad::Send,
    .keys = { K::Int64("work_id") } },
    { SeedConfig(&Cancel::player_config), SeedResource(&Cancel::player_resource), SeedWorker(&Cancel::job) } };

using Collect = ReceiveResourceCollectVO;
// The building and the resources are applied before CallBack, so a view that redraws in its
// callback reads the state after the collection.
const NetEntry<Collect> BUILDING_COLLECT_RESOURCE { {
    .code = SendAPI::BUILDING_COLLECT_RESOURCE, .road = NetRoad::Send,
    .keys = { K::Int64("building_id") } },
    { SeedCollectedBuilding(&Collect::building), SeedResource(&Collect::player_resource), CallBack() } };

// The reply's building is not applied.
using SpeedUp = ReceiveMarchSpeedupByItems;
// Part hands SeedSpedUpJob the reply's job alone, without the rest of the reply or the call. The
// "gold" argument doubles as the price, so a speed-up paid purely with items passes 0 there.
const NetEntry<SpeedUp> JOB_SPEEDUP_BY_ITEM { {
    .code = SendAPI::JOB_SPEEDUP_BY_ITEM, .road = NetRoad::Send1,
    .keys = { K::Int64("jw_id"), K::Int32("item_id"), K::Int32("item_count"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { Part(&SpeedUp::job, &SeedSpedUpJob), SeedResource(&SpeedUp::player_resource), ChangeItems(&SpeedUp::item), CallBack() } };

using InstantJob = ReceiveInstantJobVO;
// ErrorWhenShort belongs with the WhenShort handler that OnInstantJob supplies; change the two
// together, or the caller's error callback no longer hears of a shortage of gold.
const NetEntry<InstantJob> JOB_SPEEDUP_BY_GEMS { {
    .code = SendAPI::JOB_SPEEDUP_BY_GEMS, .road = NetRoad::Send,
    .keys = { K::Int64("jw_id"), K::Int32("time"), K::Int32("gems") },
    .gold = NetGold::Of("gems").ErrorWhenShort() },
    { Part(&InstantJob::job, &SeedFinishedJob), SeedBuilding(&InstantJob::building), SeedCity(&InstantJob::city),
        SeedConfig(&InstantJob::player_config), SeedResource(&InstantJob::player_resource), SeedResearchs(&InstantJob::techs),
        CallBack() } };

const NetEntry<ApiResourceHelpCheck> UNLOCK_SLOT { {
    .code = SendAPI::UNLOCK_SLOT, .road = NetRoad::Send,
    .keys = { K::Int32("slot_pos") } },
    { SeedCity(&ApiResourceHelpCheck::city), Toast("toaster.unlock.slot", TOAST_ICON), CallBack() } };

// A research id is its number in decimal text.
std::optional<int64_t> TechId(const std::string& id)
{
    // Text such as "1204" becomes the number 1204. Anything unparsable is logged here, so both
    // research methods simply return when they get an empty result.
    auto techId = ParseIdText<int64_t>(id);
    if (!techId)
        ZRLog::PrintfError("research id \"" + id + "\" is no number; request not sent");
    return techId;
}

}

// The pointer is taken by reference so that a null one is replaced in the caller's own variable,
// which can then be dereferenced without a check. An existing map is extended in place, and
// everyone who shares it sees the added keys.
NetProxy::ResourcesPtr NetProxy::WrapResources(ResourcesPtr& resources)
{
    if (!resources)
        resources = std::make_shared<Resources>();
    // A map holding just wood 500 ends with wood 500 and the eight other keys at 0.
    for (std::string_view key : RESOURCE_KEYS)
        resources->TryAdd(std::string(key), 0);
    return resources;
}

// The level is sent as "to_level" unchanged, so obj must already carry the level to reach. The
// research methods differ: they take the current level and add one.
void NetProxy::OnBuildingConstruct(int64_t workerId, const ZRClient::BuildingVO& obj, ResourcesPtr resources)
{
    WrapResources(resources);
    NetCall(BUILDING_CONSTRUCT).Args(CityId(), obj.id, obj.slot, obj.type_id, obj.level, workerId, *resources).Send();
}

void NetProxy::OnBuildingLevelup(int64_t workerId, const ZRClient::BuildingVO& obj, ResourcesPtr resources)
{
    OnBuildingConstruct(workerId, obj, std::move(resources));
}

void NetProxy::OnBuildingCancelJob(const ZRClient::Worker& worker)
{
    // The building's id is known only through buildingWorker, so a job without one cannot be named
    // to the server. The caller gets no signal beyond the log.
    if (!worker.buildingWorker) {
        ZRLog::PrintfError("cancelling job " + std::to_string(worker.id) + ", which builds nothing; request not sent");
        return;
    }
    NetCall(BUILDING_CANCEL_JOB).Args(worker.buildingWorker->b_id, worker.id, worker.type, worker.sub_type).Send();
}

void NetProxy::OnBuildingDestruct(int64_t workerId, const ZRClient::BuildingVO& obj)
{
    NetCall(BUILDING_DESTRUCT).Args(CityId(), obj.id, workerId).Send();
}

// The entry is marked NetBusy::Caller, which is why the indicator is handed on through Busy. As
// with construction, obj.level is the level to reach.
void NetProxy::OnBuildingInstantConstruct(const ZRClient::BuildingVO& obj, int32_t gems, std::function<void()> callback, Indicator vo)
{
    NetCall(BUILDING_INSTANT_CONSTRUCT)
        .Args(obj.id, obj.slot, obj.type_id, obj.level, gems)
        .Local(obj.type_name())
        .Callback(std::move(callback))
        .Busy(std::move(vo))
        .Send();
}

// A level of 4 is sent as "to_level" 5. The id is parsed before the map is touched, so a bad id
// leaves the caller's resources as they were.
void NetProxy::OnStudyResearch(const std::string& id, int32_t level, int64_t workerID, ResourcesPtr resources, Indicator vo)
{
    const auto techId = TechId(id);
    if (!techId)
        return;
    WrapResources(resources);
    NetCall(RESEARCH_STUDY).Args(workerID, *techId, level + 1, *resources).Busy(std::move(vo)).Send();
}

// Expects the current level as well: level 0 asks for level 1. Success shows only through the
// applied reply, as the method takes no callback.
void NetProxy::OnInstantStudyResearch(const std::string& id, int32_t level, int32_t gold, Indicator vo)
{
    const auto techId = TechId(id);
    if (!techId)
        return;
    NetCall(RESEARCH_INSTANT_STUDY).Args(*techId, level + 1, gold).Busy(std::move(vo)).Send();
}

void NetProxy::OnCancelResearch(int64_t workerID) { NetCall(RESEARCH_CANCEL).Args(workerID).Send(); }

void NetProxy::OnResourceCollect(const ZRClient::BuildingVO& obj, std::function<void()> callback, ErrorCallback error)
{
    NetCall(BUILDING_COLLECT_RESOURCE).Args(obj.id).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

// Without a job nothing is sent and neither callback runs, so a caller must not wait on one of
// them after passing null.
void NetProxy::OnJobWorkerSpeedupByItems(const WorkerPtr& jobWorker, int32_t ItemID, int32_t ItemCount, int32_t gold,
    std::function<void()> callback, std::function<void()> error)
{
    if (!jobWorker)
        return;
    NetCall(JOB_SPEEDUP_BY_ITEM)
        .Args(jobWorker->id, ItemID, ItemCount, gold)
        .Callback(std::move(callback))
        .OnError(std::move(error))
        .Send();
}

// The error callback must accept null: it gets a pointer to the server's error when the request
// fails, but null when the player's gold falls short.
void NetProxy::OnInstantJob(const WorkerPtr& jobWorker, int32_t time, int32_t gems, std::function<void()> callBack,
    std::function<void(const Error*)> error)
{
    if (!jobWorker)
        return;
    // The wrapper is made only for a callback that is set. A lambda around an empty function would
    // itself count as set, and calling the empty one inside throws std::bad_function_call. The
    // pointer handed on is good only during the call.
    ErrorCallback onError;
    if (error)
        onError = [error](const Error& e) { error(&e); };
    NetCall(JOB_SPEEDUP_BY_GEMS)
        .Args(jobWorker->id, time, gems)
        .Callback(std::move(callBack))
        .OnError(std::move(onError))
        .WhenShort([error] { NetRequest::Call(error, nullptr); })
        .Send();
}

void NetProxy::OnUnLockFieldAreaSlot(int32_t slotId, std::function<void()> callBack)
{
    NetCall(UNLOCK_SLOT).Args(slotId).Callback(std::move(callBack)).Send();
}
