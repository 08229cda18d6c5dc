// City defence: the watchtower's marches, the wall's durability, defence, repair and
// fire; the wishing tree; the player rankings.
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/city/CityProxy.h"
#include "game/events/rank/RankProxy.h"
#include "game/events/wishtree/WishingTreeProxy.h"
#include "game/march/WatcherTowerProxy.h"
#include "net/records/DefenceRecords.h"
#include "net/records/RankRecords.h"
#include "net/records/WishRecords.h"
#include "net/transport/ServerErrorAlert.h"

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// Receives the march list alone through Part, so it has no access to the call; without a tower
// proxy the list is dropped.
void SeedWatchTower(const std::vector<ApiMarchInfo>& marchInfos)
{
    if (auto tower = WatcherTowerProxy::Instance())
        tower->Seed(marchInfos);
}

// Takes the whole reply because there is no city member to point SeedCity at.
void SeedWall(const ReceiveInitCityVO& reply, NetCall<ReceiveInitCityVO>&)
{
    if (auto city = CityProxy::Instance())
        city->SeedWall(reply);
}

// The tree with the reply's reward rate.
void SeedTree(const WishTreeResultVO& reply, NetCall<WishTreeResultVO>& call)
{
    // The rate is applied only together with the tree. A reply without player_wish leaves both as
    // they were, and the later steps of the entry still follow.
    if (!reply.player_wish) {
        call.Skipped("player_wish");
        return;
    }
    if (auto tree = WishingTreeProxy::Instance())
        tree->Seed(*reply.player_wish, reply.reward_rate);
}

void SeedRanks(const RankListServerVO& reply, NetCall<RankListServerVO>&)
{
    if (auto ranks = RankProxy::Instance())
        ranks->SeedRankList(reply);
}

using Tower = ReceiveWatcherTowerVO;
// Has no keys, so OnGetWaterTowerMarchInfo calls Args with nothing. The marches are seeded before
// the callback, which can therefore read the new list.
const NetEntry<Tower> WATER_TOWER_GET_MARCH_INFO { {
    .code = SendAPI::WATER_TOWER_GET_MARCH_INFO, .road = NetRoad::Send },
    { Part(&Tower::march_infos, &SeedWatchTower), CallBack() } };

// The watchtower asks for its list again afterwards; this reply is not applied.
const NetEntry<Tower> IGNORE_WATCH_TOWER_STATE { {
    .code = SendAPI::IGNORE_WATCH_TOWER_STATE, .road = NetRoad::Send },
    { CallBack() } };

using Durability = ReceiveFillUpDurability;
// Keys and price match FILL_UP_DEFENSE, but this entry applies no player resources from the reply.
const NetEntry<Durability> FILL_UP_DURABILITY { {
    .code = SendAPI::FILL_UP_DURABILITY, .road = NetRoad::Send,
    .keys = { K::Int64("city_id"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { SeedCity(&Durability::city), ChangeItems(&Durability::item), CallBack() } };

using Defense = ReceiveFillUpDefense;
// Applies the reply's player resources besides the city and the items, all before the caller's
// callback.
const NetEntry<Defense> FILL_UP_DEFENSE { {
    .code = SendAPI::FILL_UP_DEFENSE, .road = NetRoad::Send,
    .keys = { K::Int64("city_id"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { SeedCity(&Defense::city), ChangeItems(&Defense::item), SeedResource(&Defense::player_resource), CallBack() } };

// The reply is the city record itself.
const NetEntry<ReceiveInitCityVO> ZPROTO_CITY_RECOVER_DEFENCE { {
    .code = SendAPI::ZPROTO_CITY_RECOVER_DEFENCE, .road = NetRoad::Send,
    .keys = { K::Int64("city_id") } },
    { SeedWall, CallBack() } };

// Sends no price, yet the reply's resources are applied, along with a job and the city.
const NetEntry<WallOutFireVO> ZPROTO_CITY_OUTFIRE { {
    .code = SendAPI::ZPROTO_CITY_OUTFIRE, .road = NetRoad::Send,
    .keys = { K::Int64("city_id") } },
    { SeedResource(&WallOutFireVO::player_resource), SeedWorker(&WallOutFireVO::job), SeedCity(&WallOutFireVO::city), CallBack() } };

using Wish = WishTreeResultVO;
// Uses the same reply record as REQUEST_WISH, so opening the tree and making a wish both update it
// through SeedTree; only a wish applies resources.
const NetEntry<Wish> GET_WISH_INFO { {
    .code = SendAPI::GET_WISH_INFO, .road = NetRoad::Send },
    { SeedTree } };

const NetEntry<Wish> REQUEST_WISH { {
    .code = SendAPI::REQUEST_WISH, .road = NetRoad::Send,
    .keys = { K::Int32("type"), K::Int32("gold") },
    .gold = NetGold::Of("gold"), .busy = NetBusy::Caller },
    { SeedTree, SeedResource(&Wish::player_resource) } };

// Marked NetBusy::Caller, so OnGetRankList must hand on its indicator through Busy.
const NetEntry<RankListServerVO> GET_RANK_LIST { {
    .code = SendAPI::GET_RANK_LIST, .road = NetRoad::Send,
    .keys = { K::Int32("type") }, .busy = NetBusy::Caller },
    { SeedRanks } };

}

void NetProxy::OnGetWaterTowerMarchInfo(std::function<void()> callBack)
{
    NetCall(WATER_TOWER_GET_MARCH_INFO).Args().Callback(std::move(callBack)).Send();
}

void NetProxy::OnIgnoreWaterTowerState(std::function<void()> callBack)
{
    NetCall(IGNORE_WATCH_TOWER_STATE).Args().Callback(std::move(callBack)).Send();
}

// The gold is both the value sent and the price that NetGold reads, so the caller passes the full
// cost here. The error action goes through OnFailed, where OnFillUpDefense builds its own error
// callback.
void NetProxy::OnFillUpDurability(int64_t cityID, int32_t gold, std::function<void()> callback, std::function<void()> error)
{
    NetCall(FILL_UP_DURABILITY).Args(cityID, gold).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::OnFillUpDefense(int64_t cityID, int32_t gold, std::function<void()> callback, std::function<void()> error)
{
    // Its own error callback: the server's alert, then the caller's action; the standard
    // handling still follows.
    NetCall(FILL_UP_DEFENSE)
        .Args(cityID, gold)
        .Callback(std::move(callback))
        .OnError(ErrorCallback([error = std::move(error)](const Error& e) {
            // The handler is wrapped as an ErrorCallback because the alert needs the server's
            // error, which a plain function without parameters would not receive. The alert must
            // use it at once, as the reference is good only during this call.
            Utils::showServerErrorAlert(&e);
            NetRequest::Call(error);
        }))
        .Send();
}

// Sends the city alone: neither an amount nor a price goes along, and the wall's new state comes
// entirely from the reply.
void NetProxy::OnRepairWall(int64_t cityID, std::function<void()> callBack)
{
    NetCall(ZPROTO_CITY_RECOVER_DEFENCE).Args(cityID).Callback(std::move(callBack)).Send();
}

void NetProxy::OnOutFire(int64_t cityID, std::function<void()> callBack)
{
    NetCall(ZPROTO_CITY_OUTFIRE).Args(cityID).Callback(std::move(callBack)).Send();
}

// There is no callback to wait for; the result shows only in the wishing tree's proxy.
void NetProxy::OnGetWishInfo() { NetCall(GET_WISH_INFO).Args().Send(); }

// Type and Gold are both plain integers matched by position to the keys "type" and "gold".
// Swapped, they would still compile, and the type would be taken as the price.
void NetProxy::OnRequestWish(int32_t Type, int32_t Gold, Indicator indicator)
{
    NetCall(REQUEST_WISH).Args(Type, Gold).Busy(std::move(indicator)).Send();
}

// The list arrives only through RankProxy, as no callback is taken; without that proxy the reply
// is dropped.
void NetProxy::OnGetRankList(int32_t Type, Indicator indicator)
{
    NetCall(GET_RANK_LIST).Args(Type).Busy(std::move(indicator)).Send();
}
