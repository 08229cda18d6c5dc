// Alliance war and territory: the hall of war, rally troops and slots, embassy capacity,
// rally notices, the war history, the territory's buildings; and exploring the fog and
// the cities around a map tower.
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/EmbassyCapacityVO.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/march/ExploreMapFogNotification.h"
#include "game/march/MapFogProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/RallyStatusNotication.h"
#include "net/records/ServerResponseVO.h"
#include "net/records/WarRecords.h"
#include <string>

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

using Then = std::function<void()>;
using CapacityBack = std::function<void(const ZRView::EmbassyCapacityVO&)>;

// The plain action some callers give after the one with the reply.
template <typename R>
void RunThen(const R&, NetCall<R>& call)
{
    // The action is found by its type, so both slot requests store it wrapped as Then. The pointer
    // covers a call that carries no such local, and NetRequest::Call skips an empty function, so a
    // caller may leave the action out.
    if (const auto* then = call.template LocalAs<Then>())
        NetRequest::Call(*then);
}

void SeedRallyList(const HallofwarRallyListResponseVO& reply, NetCall<HallofwarRallyListResponseVO>&)
{
    // The model gets its own shared copy, because the reply is only a const reference here.
    if (auto alliances = AllianceProxy::Instance())
        alliances->SetRallyListResponse(std::make_shared<HallofwarRallyListResponseVO>(reply));
    // Sent even when there is no AllianceProxy, so a listener must not take it as proof that the
    // list was stored.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<RallyStatusNotication>(RallyStatusNotication::UPDATE_RALLY_NOTIFACTION));
}

void LogRally(const ServerResponseVO&, NetCall<ServerResponseVO>&) { ZRLog::Printf("onGetRally"); }

// The caller's building record takes the reply's detail.
void SeedCallersBuilding(const AddAllianceBuildingValueVO& reply, NetCall<AddAllianceBuildingValueVO>& call)
{
    // Two things can be null: the local itself, and the shared pointer inside it.
    // RePlaceAllianceBuilding sends without checking its building, so the second test below
    // matters there; OnAddAllianceBuildingValue has already turned a null one away.
    const auto* building = call.LocalAs<NetProxy::AllianceBuildingPtr>();
    if (!reply.detail) {
        call.Skipped("detail");
        return;
    }
    // Seeds the very object the caller holds, not a copy. Both entries that use this step list it
    // before CallBack, so the callback can read the new values from its own building.
    if (building && *building)
        (*building)->Seed(*reply.detail);
}

// The target's own object type and id are not used: the capacity is of a castle.
void CallBackCapacity(const ServerResponseEmbassyCapacityVO& reply, NetCall<ServerResponseEmbassyCapacityVO>& call)
{
    // Whatever object type was asked for, the last two values are a fixed -1. The VO is a
    // temporary that lives only for this call, so a callback that needs it later must copy it.
    if (const auto* back = call.LocalAs<CapacityBack>())
        NetRequest::Call(*back, ZRView::EmbassyCapacityVO(reply.capacity, reply.used_capacity, reply.x, reply.y, reply.city_id, -1, -1));
}

void SeedTerritoryOfTypes(const AllianceBuildingResponseVO& reply, NetCall<AllianceBuildingResponseVO>& call)
{
    auto territory = AllianceTerritoryProxy::Instance();
    // The reply is filed under the types that were asked for, which is why GetAllianceBuildingInfo
    // passes the same vector twice, as the argument and as the local.
    const auto* types = call.LocalAs<std::vector<int32_t>>();
    if (territory && types)
        territory->SeedTerritoryInfo(reply, *types);
}

// The type placed, as sent.
void SeedTerritoryOfPlaced(const AllianceBuildingResponseVO& reply, NetCall<AllianceBuildingResponseVO>& call)
{
    // Read back from the request's own arguments, so the key must stay equal to the one in
    // PLACE_ALLIANCE_BUILDING; with another name the seeding is silently dropped. Boost.JSON holds
    // signed integers as int64, hence the kind test and the cast back to int32_t.
    const auto* type = call.Arguments().if_contains("building_typeid");
    if (auto territory = AllianceTerritoryProxy::Instance(); territory && type && type->is_int64())
        territory->SeedTerritoryInfo(reply, static_cast<int32_t>(type->get_int64()));
}

// A building taken off the map: off every cell, with no value.
void SeedRetracted(const AllianceBuildingDetailsResponeVO& reply, NetCall<AllianceBuildingDetailsResponeVO>& call)
{
    if (!reply.detail) {
        call.Skipped("detail");
        return;
    }
    // A territory reply with a single building is made up here, so that a retraction goes through
    // the same SeedTerritoryInfo as a placement. The detail is copied into it because the reply is
    // const and three fields must change.
    AllianceBuildingResponseVO territory;
    territory.buildings.push_back(*reply.detail);
    auto& detail = territory.buildings.back();
    // A building that the reply gives at (120, 85) with value 5000 is seeded at (-1, -1) with
    // value 0; its other fields stay as the reply has them.
    detail.x = -1;
    detail.y = -1;
    detail.building_value = 0;
    // The request sends only the building's object id, so the type cannot be read back from the
    // arguments as it is for a placement; InvokeAllianceBuilding leaves it as a local.
    const auto* type = call.LocalAs<int32_t>();
    auto proxy = AllianceTerritoryProxy::Instance();
    if (!proxy || !type)
        return;
    // The reply says nothing of the territory's open state: it stays as known.
    territory.unlocked = proxy->territory.haveOpen ? 1 : 0;
    proxy->SeedTerritoryInfo(territory, *type);
}

// 13401: the place and the rewards are read together; either missing skips the steps
// that need it.
void SeedExplored(const ExploreInfoVO& reply, NetCall<ExploreInfoVO>& call)
{
    // No return here: rewards that come without a place are still seeded below, just without the
    // notification. A missing MapFogProxy loses only the view point.
    if (!reply.explore_info)
        call.Skipped("explore_info");
    else if (auto fog = MapFogProxy::Instance())
        fog->SeedViewPoint(*reply.explore_info, false);
    // By now the place has been seeded, so a reply without rewards still updates the fog model and
    // only the rest is dropped.
    if (!reply.rewards) {
        call.Skipped("rewards");
        return;
    }
    // The resources go to the player before the notification is sent, while the rewards as a whole
    // are seeded after it. A listener should therefore not count on finding the rewards in their
    // model yet.
    if (reply.rewards->player_resource)
        Apply::SeedResource(*reply.rewards->player_resource);
    // Tested again because the first test does not leave the method, and the notification needs
    // the coordinates and the radius.
    if (reply.explore_info) {
        const auto& at = *reply.explore_info;
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ExploreMapFogNotification>(at.x, at.y, at.radius, reply.rewards));
    }
    Apply::SeedRewards(*reply.rewards);
}

// The list is seeded ahead of CallBack, so the caller's plain callback, which gets no reply, can
// read it from the alliance model.
const NetEntry<HallofwarRallyListResponseVO> CITY_HALLOFWAR_MARCH_LIST { {
    .code = SendAPI::CITY_HALLOFWAR_MARCH_LIST, .road = NetRoad::Send },
    { SeedRallyList, CallBack() } };

// The reply is not read.
const NetEntry<ServerResponseVO> RALLY_TROOP_INFO { {
    .code = SendAPI::RALLY_TROOP_INFO, .road = NetRoad::Send,
    .keys = { K::Int64("jw_id") } },
    { LogRally, CallBack() } };

using Unlock = WarRallUnlockSlotResponseVO;
// The price is sent under "gold" and named again in .gold, so the two names must stay the same.
// The caller's reply callback is listed before the plain action.
const NetEntry<Unlock> WAR_RALLY_UNLOCK_SLOT { {
    .code = SendAPI::WAR_RALLY_UNLOCK_SLOT, .road = NetRoad::Send,
    .keys = { K::Int32("item_id"), K::Int32("item_count"), K::Int64("jw_id"), K::Int64("march_id"), K::Int32("self_reserve"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { CallBack(), RunThen<Unlock> } };

// Its own key order: "gold" before "self_reserve" and the building.
const NetEntry<Unlock> ALLOC_BUILDING_SLOTS { {
    .code = SendAPI::ALLOC_BUILDING_SLOTS, .road = NetRoad::Send,
    .keys = { K::Int32("item_id"), K::Int32("item_count"), K::Int32("gold"), K::Int32("self_reserve"), K::Int64("building_id") },
    .gold = NetGold::Of("gold") },
    { CallBack(), RunThen<Unlock> } };

using AddValue = AddAllianceBuildingValueVO;
// Resources, items and the building are updated ahead of CallBack, because the callback takes no
// reply and can only look at the models and its own building.
const NetEntry<AddValue> ALLIANCE_BUILDING_ADD_VALUE { {
    .code = SendAPI::ALLIANCE_BUILDING_ADD_VALUE, .road = NetRoad::Send,
    .keys = { K::Int64("building_objid"), K::Int32("item_id"), K::Int32("item_count"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { SeedResource(&AddValue::player_resource), ChangeItems(&AddValue::item), SeedCallersBuilding, CallBack() } };

// CallBackCapacity is the only step: it turns the reply into the view's VO and calls the caller
// itself, so no CallBack is listed.
const NetEntry<ServerResponseEmbassyCapacityVO> GET_REINFORCE_CAPACITY { {
    .code = SendAPI::GET_REINFORCE_CAPACITY, .road = NetRoad::Send,
    .keys = { K::Int64("target_player_id"), K::Int32("target_obj_type") } },
    { CallBackCapacity } };

// Nothing happens on the reply.
const NetEntry<ServerResponseVO> ALLIANCE_RALLY_CLEAR_UI_NOTIFY { {
    .code = SendAPI::ALLIANCE_RALLY_CLEAR_UI_NOTIFY, .road = NetRoad::Send,
    .keys = { K::Text("notify_id") } },
    {} };

// Always the page before his_id.
const NetEntry<AllianceWarHistoryListVO> ALLIANCE_WAR_HISTORY { {
    .code = SendAPI::ALLIANCE_WAR_HISTORY, .road = NetRoad::Send,
    .keys = { K::Int64("his_id"), K::Fixed("less_than", 1) } },
    { CallBack() } };

// The territory is seeded once a type asked, in order; one notification after all.
const NetEntry<AllianceBuildingResponseVO> GET_ALLIANCE_BUILDING_INFO { {
    .code = SendAPI::GET_ALLIANCE_BUILDING_INFO, .road = NetRoad::Send,
    .keys = { K::Array("building_type") }, .busy = NetBusy::Caller },
    { SeedTerritoryOfTypes, Notify(DefaultNotication::UPDATE_ALLIANCE_CITY_STATUS) } };

// The caller gets the detail alone and not the whole reply, so the method registers its callback
// with CallbackWith. No model is seeded here.
const NetEntry<AllianceBuildingDetailsResponeVO> GET_ALLIANCE_BUILDING_DETAILS { {
    .code = SendAPI::GET_ALLIANCE_BUILDING_DETAILS, .road = NetRoad::Send,
    .keys = { K::Int64("building_objid") }, .busy = NetBusy::Caller },
    { CallBackWith(&AllianceBuildingDetailsResponeVO::detail) } };

using Placed = AllianceBuildingResponseVO;
// Unlike the move, this entry names no .gold: use_gold travels as an ordinary key. Territory,
// config and resources are seeded ahead of the callback, which takes no reply.
const NetEntry<Placed> PLACE_ALLIANCE_BUILDING { {
    .code = SendAPI::PLACE_ALLIANCE_BUILDING, .road = NetRoad::Send,
    .keys = { K::Int32("x"), K::Int32("y"), K::Int32("building_typeid"), K::Int64("building_objid"), K::Int32("use_gold"),
        K::Int32("scene_obj_type").Only("when the building stands on a scene object") } },
    { SeedTerritoryOfPlaced, SeedConfig(&Placed::player_config), SeedResource(&Placed::player_resource), CallBack() } };

// The type is not among the keys; it stays on the client for SeedRetracted.
const NetEntry<AllianceBuildingDetailsResponeVO> ALLIANCE_BUILDING_RETRACT { {
    .code = SendAPI::ALLIANCE_BUILDING_RETRACT, .road = NetRoad::Send,
    .keys = { K::Int64("building_objid") } },
    { SeedRetracted, CallBack() } };

// The reply has the same record type as adding value, so the same steps serve both requests.
const NetEntry<AddValue> ALLIANCE_BUILDING_MOVE { {
    .code = SendAPI::ALLIANCE_BUILDING_MOVE, .road = NetRoad::Send,
    .keys = { K::Int32("x"), K::Int32("y"), K::Int32("item_id"), K::Int32("item_count"), K::Int32("gold"), K::Int64("building_objid") },
    .gold = NetGold::Of("gold") },
    { SeedResource(&AddValue::player_resource), ChangeItems(&AddValue::item), SeedCallersBuilding, CallBack() } };

// There is no CallBack, since Explore takes none: the outcome shows through the models and the
// notification sent by SeedExplored.
const NetEntry<ExploreInfoVO> EXPLORE_MAP_FOG { {
    .code = SendAPI::EXPLORE_MAP_FOG, .road = NetRoad::Send,
    .keys = { K::Int32("x"), K::Int32("y") } },
    { SeedConfig(&ExploreInfoVO::player_config), SeedExplored } };

// On the Send1 road the error callback takes no argument, so the caller's function can be handed
// over without a wrapper.
const NetEntry<CityListRangeMapTower> GET_CITY_LIST_RANGE_MAPTOWER { {
    .code = SendAPI::GET_CITY_LIST_RANGE_MAPTOWER, .road = NetRoad::Send1,
    .keys = { K::Int64("obj_id") } },
    { CallBack() } };

}

void NetProxy::OnGetHallofwarRallyList(std::function<void()> callBack, std::function<void()> error)
{
    // On the Send road an error callback receives the Error, while the caller's takes nothing, so
    // the lambda adapts one to the other and drops the details. The wrapper is never empty, even
    // when the caller gave no error function, hence NetRequest::Call inside it.
    NetCall(CITY_HALLOFWAR_MARCH_LIST).Args().Callback(std::move(callBack))
        .OnError(NetRequest::ErrorCallback([error = std::move(error)](const NetRequest::Error&) { NetRequest::Call(error); }))
        .Send();
}

void NetProxy::OnGetRallyTroopList(int64_t job_id, std::function<void()> callBack)
{
    NetCall(RALLY_TROOP_INFO).Args(job_id).Callback(std::move(callBack)).Send();
}

void NetProxy::OnWarRallyUnlockSlot(int32_t item_id, int32_t item_count, int64_t jw_id, int64_t march_id, int32_t self_reserve, int32_t gold,
    std::function<void(const WarRallUnlockSlotResponseVO&)> callback, std::function<void()> then, std::function<void()> error)
{
    // The values must follow the order of the entry's keys. They are all integers, so the compiler
    // would not notice two of them swapped.
    NetCall(WAR_RALLY_UNLOCK_SLOT)
        .Args(item_id, item_count, jw_id, march_id, self_reserve, gold)
        .Callback(std::move(callback))
        .Local(Then(std::move(then)))
        .OnFailed(std::move(error))
        .Send();
}

void NetProxy::OnAllianceBuildingUnlockSlot(int32_t item_id, int32_t item_count, int64_t building_id, int32_t self_reserve, int32_t gold,
    std::function<void(const WarRallUnlockSlotResponseVO&)> callback, std::function<void()> then, std::function<void()> error)
{
    // The order differs from the method's own parameters. Item 7, count 1, building 900, reserve 0
    // and gold 50 go in as 7, 1, 50, 0, 900, to match the keys.
    NetCall(ALLOC_BUILDING_SLOTS)
        .Args(item_id, item_count, gold, self_reserve, building_id)
        .Callback(std::move(callback))
        .Local(Then(std::move(then)))
        .OnFailed(std::move(error))
        .Send();
}

void NetProxy::OnAddAllianceBuildingValue(const AllianceBuildingPtr& building, int32_t item_id, int32_t item_count, int32_t gold,
    std::function<void()> callback, std::function<void()> error)
{
    // Must come before the send, which reads building->id. Nothing is sent for a null building:
    // the bad argument is logged, the error callback runs before this method returns, and the
    // success callback is not called.
    if (!building) {
        NetEntries::LogBadArgument(SendAPI::ALLIANCE_BUILDING_ADD_VALUE, "building_objid", "has no building");
        NetRequest::Call(error);
        return;
    }
    // The building serves twice: its id is sent, and the pointer goes along for
    // SeedCallersBuilding.
    NetCall(ALLIANCE_BUILDING_ADD_VALUE).Args(building->id, item_id, item_count, gold).Callback(std::move(callback)).Local(building).OnFailed(std::move(error)).Send();
}

void NetProxy::GetReinforceCapacity(int64_t playerId, int32_t target_obj_type, std::function<void(const ZRView::EmbassyCapacityVO&)> callBack)
{
    // The callback travels as a local because it takes the view's VO and not the reply record;
    // CapacityBack is the type under which CallBackCapacity looks it up.
    NetCall(GET_REINFORCE_CAPACITY).Args(playerId, target_obj_type).Local(CapacityBack(std::move(callBack))).Send();
}

// The value goes out under the key "notify_id", whatever the parameter's name suggests.
void NetProxy::ClearNotify(const std::string& rallyType) { NetCall(ALLIANCE_RALLY_CLEAR_UI_NOTIFY).Args(rallyType).Send(); }

void NetProxy::GetAllianceWarHistoryList(int64_t his_id, std::function<void(const AllianceWarHistoryListVO&)> callBack, std::function<void()> error)
{
    // Only his_id is given, because "less_than" is fixed in the entry. The error is wrapped as for
    // the rally list.
    NetCall(ALLIANCE_WAR_HISTORY).Args(his_id).Callback(std::move(callBack))
        .OnError(NetRequest::ErrorCallback([error = std::move(error)](const NetRequest::Error&) { NetRequest::Call(error); }))
        .Send();
}

void NetProxy::GetAllianceBuildingInfo(const std::vector<int32_t>& types, Indicator vo)
{
    NetCall(GET_ALLIANCE_BUILDING_INFO).Args(types).Local(types).Busy(std::move(vo)).Send();
}

// A single type 3 becomes the list { 3 }, so "building_type" is an array on this path too and the
// seeding step finds the vector it expects.
void NetProxy::GetAllianceBuildingInfo(int32_t type, Indicator vo) { GetAllianceBuildingInfo(std::vector<int32_t> { type }, std::move(vo)); }

void NetProxy::GetAllianceBuildingDetails(int64_t objId, std::function<void(const AllianceBuildingResultVO&)> callBack, Indicator vo)
{
    NetCall(GET_ALLIANCE_BUILDING_DETAILS).Args(objId).CallbackWith(std::move(callBack)).Busy(std::move(vo)).Send();
}

void NetProxy::PlaceAllianceBuilding(int32_t x, int32_t y, int32_t typeId, int64_t objId, int32_t use_gold, std::function<void()> callback,
    int32_t scene_obj_type)
{
    // A scene_obj_type of 0 means no scene object: it becomes nullopt and the optional key has no
    // value, while 5 is passed on as 5.
    NetCall(PLACE_ALLIANCE_BUILDING)
        .Args(x, y, typeId, objId, use_gold, scene_obj_type != 0 ? std::optional<int32_t>(scene_obj_type) : std::nullopt)
        .Callback(std::move(callback))
        .Send();
}

void NetProxy::InvokeAllianceBuilding(int32_t typeId, int64_t objId, std::function<void()> callback)
{
    // typeId is kept as a local and not sent; without it SeedRetracted would leave the territory
    // unchanged.
    NetCall(ALLIANCE_BUILDING_RETRACT).Args(objId).Local(typeId).Callback(std::move(callback)).Send();
}

void NetProxy::RePlaceAllianceBuilding(const AllianceBuildingPtr& building, int64_t objId, int32_t itemid, int32_t item_count, int32_t gold, int32_t x,
    int32_t y, std::function<void()> callback)
{
    // The cell comes last in the method but first in the keys: object 900, item 7, count 1, gold 0
    // and cell (120, 85) go in as 120, 85, 7, 1, 0, 900. The id is passed separately, so a null
    // building does not stop the move; only the seeding of its record is skipped.
    NetCall(ALLIANCE_BUILDING_MOVE).Args(x, y, itemid, item_count, gold, objId).Callback(std::move(callback)).Local(building).Send();
}

void NetProxy::Explore(int32_t localX, int32_t localY) { NetCall(EXPLORE_MAP_FOG).Args(localX, localY).Send(); }

void NetProxy::getCityListRangeMapTower(int64_t obj_id, std::function<void(const CityListRangeMapTower&)> callback, std::function<void()> error)
{
    NetCall(GET_CITY_LIST_RANGE_MAPTOWER).Args(obj_id).Callback(std::move(callback)).OnError(std::move(error)).Send();
}
