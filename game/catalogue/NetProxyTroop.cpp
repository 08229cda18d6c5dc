// Troop presets, training, healing and dismissal.
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/troops/HospitalProxy.h"
#include "game/troops/HospitalTroopVO.h"
#include "game/troops/TroopProxy.h"
#include "game/troops/TroopVO.h"
#include "net/records/TroopRecords.h"
#include <algorithm>
#include <limits>
#include <string>
#include <utility>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// An integer argument as sent; 0 when missing.
int32_t SentNumber(const ZR::Net::ZRArgs& args, std::string_view key)
{
    // A value outside the int32_t range gives 0 instead of being cut: 4294967297 would otherwise
    // turn into 1. Large ids must therefore not be read through this function.
    const auto* v = args.if_contains(key);
    return v && v->is_int64() && std::in_range<int32_t>(v->get_int64()) ? static_cast<int32_t>(v->get_int64()) : 0;
}

// The purchase map buys the missing items and uses them when it names some.
int32_t BuyAndUse(const NetProxy::Resources& resources)
{
    // Find gives a pointer, so a missing entry is told apart from a stored number. An item_count
    // of 3 gives 1; 0 or no entry gives 0.
    const int64_t* count = resources.Find("item_count");
    return count && *count > 0 ? 1 : 0;
}

// The gold of a purchase map, as the gold rule reads it.
int32_t PurchaseGold(const NetProxy::Resources& resources)
{
    // The map holds 64-bit numbers. Clamping turns 3000000000 into 2147483647, where a bare cast
    // would make it negative and the price would seem covered. A map without gold costs 0.
    const int64_t* gold = resources.Find("gold");
    return gold ? static_cast<int32_t>(std::clamp<int64_t>(*gold, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())) : 0;
}

// 13022: the toast of the troops trained, as sent.
void ToastTrained(const ReceiveInstantTrainVO&, NetCall<ReceiveInstantTrainVO>& call)
{
    // Type and count come from the arguments sent, not from the reply. The names must match the
    // keys of TROOP_INSTANT_TRAIN, as a renamed key would make the toast show 0.
    if (auto troops = TroopProxy::Instance())
        troops->ShowTrainFinishToaster({ SentNumber(call.Arguments(), "troop_type"), SentNumber(call.Arguments(), "troop_count") });
}

// 13023: the cancelled job is stored without its times, then named to the views.
void SeedCancelledJob(const ApiJobVO& job)
{
    // The reply's job is const, so the times are cleared on a copy.
    ApiJobVO stopped = job;
    stopped.start_time = 0;
    stopped.end_time = 0;
    NetSteps::Apply::SeedWorker(stopped);
}
void AnnounceCancelled(const ReceiveTrainCancelVO&, NetCall<ReceiveTrainCancelVO>& call)
{
    // Worker ids are 64-bit, so this is read directly; SentNumber would turn an id beyond int32_t
    // into 0.
    const auto* sent = call.Arguments().if_contains("jw_id");
    const int64_t workerId = sent && sent->is_int64() ? sent->get_int64() : 0;
    ZRClient::WorkerPtr cancelled;
    // The reply is not consulted: the worker is looked up among the city's training workers by the
    // id that was sent.
    if (auto city = CityProxy::Instance())
        for (const auto& worker : city->GetTrainWorkers())
            if (worker->id == workerId) {
                cancelled = worker;
                break;
            }
    // The notification goes out even when no worker matched, so its receivers have to expect a
    // null worker.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorkerNotication>(WorkerNotication::CANCEL_WORKER, cancelled));
}

// 13074: the heal toast counts what the city gained.
void SeedHealedTroops(const NetSteps::Counts& troops)
{
    auto city = CityProxy::Instance();
    if (!city)
        return;
    // The total must be taken on both sides of the seeding. A city going from 1000 to 1250 troops
    // toasts 250; reading the first total later would give 0.
    const int64_t before = city->getTotalCityTroop();
    city->SeedTroops(troops);
    const int64_t after = city->getTotalCityTroop();
    // If the total fell, the difference is negative and is shown as 0. The upper bound keeps the
    // cast to int32_t from wrapping.
    if (auto hospital = HospitalProxy::Instance())
        hospital->showHospitalFinishToaster(static_cast<int32_t>(std::clamp<int64_t>(after - before, 0, std::numeric_limits<int32_t>::max())));
}

// 13025: the dismissal toast with what was sent.
void ToastDismissed(const ReceiveDismissTroopInCityVO&, NetCall<ReceiveDismissTroopInCityVO>& call)
{
    if (auto troops = TroopProxy::Instance())
        troops->ShowDismissToaster(SentNumber(call.Arguments(), "utype"), SentNumber(call.Arguments(), "ucount"));
}

const NetEntry<TroopSettingList> GET_TROOP_SETTING_LIST { {
    .code = SendAPI::GET_TROOP_SETTING_LIST, .road = NetRoad::Send, .busy = NetBusy::Caller },
    { CallBack() } };

const NetEntry<TroopSettingList> SET_TROOP_SETTING_LIST { {
    .code = SendAPI::SET_TROOP_SETTING_LIST, .road = NetRoad::Send,
    .keys = { K::Int32("pos"), K::Object("troops") } },
    { CallBack() } };

using Train = ReceiveTrainVO;
// The price sits inside the resource map, so the gold rule is given a path of two names. The
// WORKER_START notice comes last, when resources, items and job are in place for the views that
// react.
const NetEntry<Train> TROOP_TRAIN { {
    .code = SendAPI::TROOP_TRAIN, .road = NetRoad::Send,
    .keys = { K::Int64("jw_id"), K::Int32("troop_type"), K::Int32("troop_count"), K::Object("resource"), K::Int32("buy_and_use") },
    .gold = NetGold::Of("resource", "gold"), .busy = NetBusy::Caller },
    { SeedResource(&Train::player_resource), ChangeItems(&Train::item), SeedWorker(&Train::job), Notify(DefaultNotication::WORKER_START) } };

using TrainCollect = ReceiveTrainCollectVO;
// The caller hears back last, with the worker, troops, traps and config already updated.
const NetEntry<TrainCollect> TROOP_TRAIN_COLLECT { {
    .code = SendAPI::TROOP_TRAIN_COLLECT, .road = NetRoad::Send,
    .keys = { K::Int64("jw_id") } },
    { SeedWorker(&TrainCollect::job), SeedTroops(&TrainCollect::troops), SeedTraps(&TrainCollect::traps),
        SeedConfig(&TrainCollect::player_config), CallBack() } };

using InstantTrain = ReceiveInstantTrainVO;
// Here the price is an argument of its own, "gems", and the gold rule names that key. No worker is
// seeded, and the toast closes the list in place of a callback.
const NetEntry<InstantTrain> TROOP_INSTANT_TRAIN { {
    .code = SendAPI::TROOP_INSTANT_TRAIN, .road = NetRoad::Send,
    .keys = { K::Int32("troop_type"), K::Int32("troop_count"), K::Int32("gems") },
    .gold = NetGold::Of("gems"), .busy = NetBusy::Caller },
    { SeedTroops(&InstantTrain::troops), SeedTraps(&InstantTrain::traps), SeedConfig(&InstantTrain::player_config),
        SeedResource(&InstantTrain::player_resource), ChangeItems(&InstantTrain::item), ToastTrained } };

using TrainCancel = ReceiveTrainCancelVO;
// The job is stored with its times cleared before AnnounceCancelled runs, so that views told of
// the cancelled worker do not find it still running.
const NetEntry<TrainCancel> TROOP_CANCEL_JOB { {
    .code = SendAPI::TROOP_CANCEL_JOB, .road = NetRoad::Send,
    .keys = { K::Int64("jw_id") } },
    { Part(&TrainCancel::job, &SeedCancelledJob), SeedConfig(&TrainCancel::player_config), SeedResource(&TrainCancel::player_resource),
        AnnounceCancelled } };

using Heal = ReceiveHealTroopVO;
// The price lies under resource and gold, as in training. OnHeal reads that same figure through
// PurchaseGold and asks for it ahead of the call.
const NetEntry<Heal> HOSPITAL_START_CURE { {
    .code = SendAPI::HOSPITAL_START_CURE, .road = NetRoad::Send,
    .keys = { K::Int64("jw_id"), K::Object("cure_troops"), K::Object("resource"), K::Int32("buy_and_use") },
    .gold = NetGold::Of("resource", "gold") },
    { SeedResource(&Heal::player_resource), ChangeItems(&Heal::item), SeedWorker(&Heal::job), SeedHospital(&Heal::hold_troops),
        Notify(DefaultNotication::WORKER_START) } };

using InstantHeal = ReceiveInstantHealTroopVO;
// The city troops go through SeedHealedTroops because the toast needs the totals around the
// seeding. With the plain SeedTroops step the heal would show no toast.
const NetEntry<InstantHeal> HOSPITAL_INSTANT_CURE { {
    .code = SendAPI::HOSPITAL_INSTANT_CURE, .road = NetRoad::Send,
    .keys = { K::Int32("gems"), K::Object("cure_troops") },
    .gold = NetGold::Of("gems"), .busy = NetBusy::Caller },
    { SeedResource(&InstantHeal::player_resource), SeedHospital(&InstantHeal::hold_troops), ChangeItems(&InstantHeal::item),
        Part(&InstantHeal::troops, &SeedHealedTroops), SeedConfig(&InstantHeal::player_config) } };

using HospitalCollect = ReceiveHospitalCollectVO;
// Collecting seeds the troops with the plain step, so no toast comes from here; the caller is
// called back at the end.
const NetEntry<HospitalCollect> HOSPITAL_COLLECT { {
    .code = SendAPI::HOSPITAL_COLLECT, .road = NetRoad::Send,
    .keys = { K::Int64("jw_id") } },
    { SeedTroops(&HospitalCollect::troops), SeedWorker(&HospitalCollect::job), SeedConfig(&HospitalCollect::player_config), CallBack() } };

using Dismiss = ReceiveDismissTroopInCityVO;
// ToastDismissed reads "utype" and "ucount" back from the arguments, so these key names and its
// own must change together.
const NetEntry<Dismiss> DISMISS_TROOP_INCITY { {
    .code = SendAPI::DISMISS_TROOP_INCITY, .road = NetRoad::Send,
    .keys = { K::Int32("utype"), K::Int32("ucount") } },
    { SeedTroops(&Dismiss::troops), SeedTraps(&Dismiss::traps), SeedResource(&Dismiss::player_resource), SeedConfig(&Dismiss::player_config),
        ToastDismissed } };

// Only the hospital's troops are touched: the wounded are not part of the city's troops, and this
// entry has no toast.
const NetEntry<ReceiveDismissTroopWoundedVO> DISMISS_TROOP_WOUNDED { {
    .code = SendAPI::DISMISS_TROOP_WOUNDED, .road = NetRoad::Send,
    .keys = { K::Int32("utype"), K::Int32("ucount") } },
    { SeedHospital(&ReceiveDismissTroopWoundedVO::hold_troops) } };

}

void NetProxy::FillCureTroops(const HospitalTroops& hospitalTroops)
{
    // The map is a member that both heal methods refill. Without clearing it, troops of an earlier
    // heal would be sent again.
    cureTroops.clear();
    for (const auto& troop : hospitalTroops)
        if (troop && troop->cure_count >= 1)
            cureTroops[std::to_string(troop->type_id())] = troop->cure_count;
}

void NetProxy::GetTroopSettingsList(std::function<void(const TroopSettingList&)> callback, Indicator vo)
{
    NetCall(GET_TROOP_SETTING_LIST).Args().Callback(std::move(callback)).Busy(std::move(vo)).Send();
}

void NetProxy::SetTroopSettingsList(int32_t pos, const std::map<int32_t, int32_t>& troops, std::function<void(const TroopSettingList&)> callback)
{
    NetCall(SET_TROOP_SETTING_LIST).Args(pos, troops).Callback(std::move(callback)).Send();
}

void NetProxy::OnTrain(int64_t workerId, int32_t trainNum, const ZRClient::TroopVO& obj, ResourcesPtr resources, Indicator vo)
{
    WrapResources(resources);
    // The arguments follow the entry's keys, so the type comes before the number, unlike in this
    // method's parameters. BuyAndUse derives the last one from the same map that is sent.
    NetCall(TROOP_TRAIN).Args(workerId, obj.type_id, trainNum, *resources, BuyAndUse(*resources)).Busy(std::move(vo)).Send();
}

void NetProxy::OnTrainCollect(int64_t workerId, std::function<void()> callback, ErrorCallback error)
{
    NetCall(TROOP_TRAIN_COLLECT).Args(workerId).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::OnInstantTrain(int32_t trainNum, const ZRClient::TroopVO& obj, int32_t gems, Indicator vo)
{
    NetCall(TROOP_INSTANT_TRAIN).Args(obj.type_id, trainNum, gems).Busy(std::move(vo)).Send();
}

void NetProxy::OnTrainCancel(int64_t workerId) { NetCall(TROOP_CANCEL_JOB).Args(workerId).Send(); }

// The gold is asked before the list is looked at: an empty list may still open the
// purchase view.
void NetProxy::OnHeal(int64_t workerID, const HospitalTroops* hospitalTroops, ResourcesPtr resources)
{
    WrapResources(resources);
    const bool enough = NetRequest::HasEnoughGold(PurchaseGold(*resources));
    // An early return sends nothing and leaves cureTroops as it was.
    if (!enough || !hospitalTroops || hospitalTroops->empty())
        return;
    FillCureTroops(*hospitalTroops);
    // The gold was already asked for above, and GoldAsked() tells the call so, as the entry has a
    // gold rule of its own.
    NetCall(HOSPITAL_START_CURE).Args(workerID, cureTroops, *resources, BuyAndUse(*resources)).GoldAsked().Send();
}

void NetProxy::OnInstantHeal(const HospitalTroops* hospitalTroops, int32_t gold, Indicator vo)
{
    // Unlike in OnHeal, an empty list ends the matter before any gold is considered. The price is
    // left to the entry's rule on "gems".
    if (!hospitalTroops || hospitalTroops->empty())
        return;
    FillCureTroops(*hospitalTroops);
    NetCall(HOSPITAL_INSTANT_CURE).Args(gold, cureTroops).Busy(std::move(vo)).Send();
}

void NetProxy::OnHospitalCollect(int64_t workerId, std::function<void()> callback, ErrorCallback error)
{
    NetCall(HOSPITAL_COLLECT).Args(workerId).Callback(std::move(callback)).OnError(std::move(error)).Send();
}

void NetProxy::OnDismissTroopInCity(const std::vector<int32_t>& troop)
{
    // The first element is the type and the second the count; further ones are ignored. {3, 50}
    // dismisses 50 of type 3, while {3} is logged and not sent. The test must precede the indexing
    // below, which does not check bounds.
    if (troop.size() < 2) {
        ZRLog::PrintfError("dismissing troops needs a type and a count; request not sent");
        return;
    }
    NetCall(DISMISS_TROOP_INCITY).Args(troop[0], troop[1]).Send();
}

void NetProxy::OnDismissTroopWounded(int32_t utype, int32_t ucount) { NetCall(DISMISS_TROOP_WOUNDED).Args(utype, ucount).Send(); }
