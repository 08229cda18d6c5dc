// The alliance market check, the reinforcements stationed in the player's city, VIP
// activation and points, and the push-notification switches.
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/city/CityProxy.h"
#include "net/records/CityRecords.h"
#include "net/records/MarketRecords.h"
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

using CityBack = std::function<void(int32_t, int32_t, int64_t, int32_t)>;
using Switches = std::optional<std::map<std::string, int32_t>>;

// Takes the call of the outer reply, since the callback is kept there. The callback's arguments
// are x, y, city id and level; three are 32-bit integers, so a swap among them would compile
// unnoticed.
void CallBackCity(const ReceiveInitCityVO& city, NetCall<ApiResourceHelpCheck>& call)
{
    if (const auto* back = call.LocalAs<CityBack>())
        NetRequest::Call(*back, city.xCoord, city.yCoord, city.city_id, city.level);
}

void CallBackHelpCheck(const ApiResourceHelpCheck& reply, NetCall<ApiResourceHelpCheck>& call)
{
    // Without a city there are no coordinates to give, so the callback is not run and the gap is
    // recorded.
    if (reply.city)
        CallBackCity(*reply.city, call);
    else
        call.Skipped("city");
}

// Passes the whole reply to the city proxy. The entry has no callback step, so callers read the
// result from there.
void SeedReinforcements(const ApiEmbassyReinforceList& reply, NetCall<ApiEmbassyReinforceList>&)
{
    if (auto city = CityProxy::Instance())
        city->SeedEmbassyReinforceList(reply);
}

// The worker is seeded before the notification, so listeners read the new job. As the handler of a
// Part it takes a job, which ties the notification to the reply having one.
void SeedVipWorker(const ApiJobVO& job)
{
    Apply::SeedWorker(job);
    Apply::Notify(DefaultNotication::VIP_WORKER_UPDATE);
}

// A null reply changes nothing and calls nothing back.
void SeedSwitches(const Switches& reply, NetCall<Switches>& call)
{
    // Null and empty differ: an empty map passes this test, is seeded and calls back.
    if (!reply)
        return;
    // Settings change before the callback, which can thus read the new switches.
    Settings::SeedSnsSwitch(*reply);
    call.Back(reply);
}

const NetEntry<ApiResourceHelpCheck> REQUEST_CHECK_MARKET { {
    .code = SendAPI::REQUEST_CHECK_MARKET, .road = NetRoad::Send,
    .keys = { K::Int32("target_pid") } },
    { CallBackHelpCheck } };

// The busy indicator is the caller's, handed in through Busy by RequestGetReinforceList.
const NetEntry<ApiEmbassyReinforceList> GET_REINFORCE_MARCH_LIST { {
    .code = SendAPI::GET_REINFORCE_MARCH_LIST, .road = NetRoad::Send, .busy = NetBusy::Caller },
    { SeedReinforcements } };

// The reply's configuration is not applied.
const NetEntry<ReceiveVIPWorkerVO> VIP_GET_STATUS { {
    .code = SendAPI::VIP_GET_STATUS, .road = NetRoad::Send },
    { SeedWorker(&ReceiveVIPWorkerVO::job), Notify(DefaultNotication::VIP_WORKER_UPDATE) } };

using VipStart = ReceiveVIPStartVO;
// NetGold::Of names one of the keys above, so renaming the "gold" key means changing both. The
// callback stands last, after resources, job and items.
const NetEntry<VipStart> VIP_START { {
    .code = SendAPI::VIP_START, .road = NetRoad::Send,
    .keys = { K::Int32("item_id"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { SeedResource(&VipStart::player_resource), Part(&VipStart::job, &SeedVipWorker), ChangeItems(&VipStart::item), CallBack() } };

using VipPoint = ReceiveVIPPointVO;
// Points change the configuration rather than a job, so SeedConfig stands where VIP_START seeds
// the worker.
const NetEntry<VipPoint> VIP_POINT_BUY { {
    .code = SendAPI::VIP_POINT_BUY, .road = NetRoad::Send,
    .keys = { K::Int32("item_id"), K::Int32("gold"), K::Int32("item_count") },
    .gold = NetGold::Of("gold") },
    { SeedResource(&VipPoint::player_resource), SeedConfig(&VipPoint::player_config), ChangeItems(&VipPoint::item), CallBack() } };

// A switch goes at 0 or more; -1 leaves it as it is.
const NetEntry<Switches> SNS_ARNS { {
    .code = SendAPI::SNS_ARNS, .road = NetRoad::Send,
    .keys = { K::Text("end_point").Only("when the device has one"), K::Int32("worldmap").Only("when set"),
        K::Int32("alliance").Only("when set"), K::Int32("alliance_war").Only("when set"), K::Int32("resource").Only("when set"),
        K::Int32("social").Only("when set"), K::Int32("event").Only("when set"), K::Int32("buff").Only("when set") } },
    { SeedSwitches } };

// Zero is a real value and has to be sent: Set(0) holds 0, Set(1) holds 1, and Set(-1) is empty,
// which leaves its key out.
std::optional<int32_t> Set(int32_t value) { return value >= 0 ? std::optional<int32_t>(value) : std::nullopt; }

}

void NetProxy::RequestCheckMarket(int32_t playerID, std::function<void(int32_t, int32_t, int64_t, int32_t)> callback)
{
    // Wrapped as CityBack because CallBackCity looks the callback up under exactly that type.
    NetCall(REQUEST_CHECK_MARKET).Args(playerID).Local(CityBack(std::move(callback))).Send();
}

void NetProxy::RequestGetReinforceList(Indicator vo) { NetCall(GET_REINFORCE_MARCH_LIST).Args().Busy(std::move(vo)).Send(); }

// Takes no callback: the result shows through the seeded worker and VIP_WORKER_UPDATE.
void NetProxy::InitVIPConfig() { NetCall(VIP_GET_STATUS).Args().Send(); }

void NetProxy::OnVIPStartItem(int32_t item_id, int32_t gold, std::function<void()> callback, std::function<void()> error)
{
    // The failure callback has no parameters, so the caller learns that the start failed but not
    // why.
    NetCall(VIP_START).Args(item_id, gold).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::OnVIPPointItem(int32_t item_id, int32_t gold, int32_t count, std::function<void()> callback, std::function<void()> error)
{
    // The count goes last, after the gold, as in the entry's keys: 7, 100, 5 means item 7, 100
    // gold, 5 pieces.
    NetCall(VIP_POINT_BUY).Args(item_id, gold, count).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::OnSNSSettings(const std::string& end_point, int32_t worldmap, int32_t alliance, int32_t alliance_war, int32_t resource, int32_t social,
    int32_t events, int32_t bonus, std::function<void()> callback, std::function<void()> error)
{
    // An empty end point counts as none and is left out. The values follow the order of the keys,
    // where events fills "event" and bonus fills "buff". With an empty end point, worldmap 1 and
    // -1 for the rest, the request carries worldmap alone.
    NetCall(SNS_ARNS)
        .Args(end_point.empty() ? std::nullopt : std::optional<std::string>(end_point), Set(worldmap), Set(alliance), Set(alliance_war), Set(resource),
            Set(social), Set(events), Set(bonus))
        .Callback(std::move(callback))
        .OnFailed(std::move(error))
        .Send();
}
