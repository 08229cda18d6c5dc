// Kingdoms and the world map: the kingdom list and state, the map's objects (also of
// another kingdom, on its guest socket), travelling to the cross-kingdom event and back,
// marches, relocation, a tile's detail and a throne building's troops.
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "game/alliance/EmbassyNotification.h"
#include "game/alliance/MarketNotification.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/NetSteps.h"
#include "game/catalogue/ServerProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapVO.h"
#include "game/map/MapProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "game/player/PlayerProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "net/records/KingdomRecords.h"
#include "net/records/MarchRecords.h"
#include "net/transport/NetRTS.h"
#include "net/transport/ServerErrorAlert.h"
#include "net/transport/SocketProxy.h"
#include "net/transport/ZRWebSocketManager.h"
#include "ui/frame/ZRFrameManager.h"

using namespace ZRServer;
using namespace NetSteps;
using SendAPI = NetAPI::SendAPI;
using K = NetKey;

namespace {

// The one state KingdomState reports as true; any other number reaches the caller as false.
constexpr int32_t KINGDOM_OPEN = 2;
constexpr std::string_view ITEM_NAVIGATION_DIALOG = "itemnavigationdialog";
constexpr std::string_view BUILD_TOWER_SUCCESSED = "build_tower_successed";

using StateCallback = std::function<void(bool)>;
using MarchCallback = std::function<void(int64_t, int32_t)>;

// What a map request keeps for its reply.
struct MapAsk {
    // With a value, ApplyMap clears just these grids; without one it clears the whole map and the
    // march lines.
    std::optional<NetProxy::Grids> dirty;
    // Decides both where the reply is applied and how the start and end of loading are announced,
    // so one request must use the same flag for all of them.
    bool isThread { false };
};

// The fog of the kingdom now on view: emptied and asked for again.
void ResetFog()
{
    // The crossings hand this function to GoToMap as its done callback, so the fog request belongs
    // to the kingdom jumped to and not to the one being left.
    if (auto fog = MapFogProxy::Instance()) {
        fog->ClearViewpoints();
        fog->InitViewpoints();
    }
}

void GoToMap(int32_t x, int32_t y, int32_t kid, std::function<void()> done)
{
    // Without a SceneProxy there is no jump and done is not called either, so nothing a caller
    // needs in every case should be placed in it.
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(x, y, kid, false, std::move(done));
}

void SeedCityTeleporting(const ReceiveInitCityVO& record)
{
    // The true marks a city that has moved; the login chain seeds the same model with false.
    if (auto city = CityProxy::Instance())
        city->Seed(record, true);
}

void UpdateCityPoint()
{
    if (auto fog = MapFogProxy::Instance())
        fog->UpdateCityPoint();
}

void SeedKingdoms(const ReceiveKingDomVO& reply, NetCall<ReceiveKingDomVO>&)
{
    if (auto kingdoms = ServerProxy::Instance())
        kingdoms->SeedServers(reply);
}

void KingdomState(const ApiKingdomState& reply, NetCall<ApiKingdomState>& call)
{
    // The caller wants a bool and not the reply, so its callback travels as the call's local value
    // and GET_SCENE_WORLD_STATE has no CallBack() step. An empty callback is skipped.
    if (const auto* callback = call.LocalAs<StateCallback>(); callback && *callback)
        (*callback)(reply.state == KINGDOM_OPEN);
}

// 15001, 11007: queued for a threaded loading, or the cells cleared (only the dirty grids,
// else every object and the march lines) and the objects seeded under the kingdom.
template <bool otherKingdom>
void ApplyMap(const ReceiveMapVO& reply, NetCall<ReceiveMapVO>& call)
{
    auto map = MapProxy::Instance();
    if (!map)
        return;
    if (!reply.scene_objs)
        call.Skipped("scene_objs");
    // A reply without objects is treated as an empty list: the clearing and the end of loading
    // below still take place.
    const auto objects = reply.scene_objs.value_or(std::vector<ApiSceneObj> {});
    const auto* ask = call.LocalAs<MapAsk>();
    if (ask && ask->isThread) {
        // The lambda holds its own copy of the objects, because it may run after this reply is
        // gone, and it looks the proxy up again for the same reason.
        map->AddMessage([objects] {
            if (auto m = MapProxy::Instance())
                otherKingdom ? m->ReceiveOtherMapData(objects) : m->ReceiveMapData(objects);
        });
        return;
    }
    // The test is on the optional and not on the list: an empty list of dirty grids still takes
    // this branch and leaves the march lines in place.
    if (ask && ask->dirty) {
        map->MapVO()->ClearByGrids(*ask->dirty);
    } else {
        map->MapVO()->Clear();
        map->marchLineLib.clear();
    }
    // The kingdom is read when the reply is applied. With kid 12 and CurrentKid 15, GETMAP seeds
    // under 12 and GET_OTHER_MAP_DATA under 15.
    map->SeedMap(objects, otherKingdom ? ZRGameVO::CurrentKid : ZRGameVO::kid);
    // Closes the loading that SendMapStart opened before the request; on an error MapEndOnError
    // does it instead.
    map->SendLoadMapEnd();
}

// 13521: the city moves to the event's kingdom, which becomes the logged-in one.
void CrossTo(const kvkCrossServerVO& reply, NetCall<kvkCrossServerVO>& call)
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(ITEM_NAVIGATION_DIALOG));
    // The city must be seeded before the kingdom is switched below, since the switch reads
    // to_world_id from the seeded city.
    if (reply.city)
        SeedCityTeleporting(*reply.city);
    else
        call.Skipped("city");
    if (reply.item)
        Apply::ChangeItems(*reply.item);
    if (reply.player_resource)
        Apply::SeedResource(*reply.player_resource);
    // Both ids change together: kid is the kingdom logged in to and CurrentKid the one on view,
    // and after the crossing they are the same.
    if (auto city = CityProxy::Instance())
        ZRGameVO::kid = ZRGameVO::CurrentKid = city->City.to_world_id;
    ZR::Net::ZRWebSocketManager::Instance().CloseOthers(NetAPI::GAME_SERVER);
    const auto* worldid = call.LocalAs<int32_t>();
    // The jump needs the new coordinates from the reply and the kingdom kept from the request. If
    // either is missing the map stays where it is, but the caller is still told.
    if (reply.city && worldid)
        GoToMap(reply.city->xCoord, reply.city->yCoord, *worldid, ResetFog);
    // CROSS_TO_KINGDOM has no CallBack() step, so this line is what reaches the caller; it comes
    // last so that the callback finds the items, resources and kingdom updated.
    call.Back(reply);
}

// 13522: home again, by request.
void CrossBack(const kvkCrossServerVO& reply, NetCall<kvkCrossServerVO>& call)
{
    // This step leaves ZRGameVO::kid and the sockets alone; the CrossBackServer overload that
    // takes a city record sets them.
    if (reply.city)
        SeedCityTeleporting(*reply.city);
    else
        call.Skipped("city");
    if (reply.item)
        Apply::ChangeItems(*reply.item);
    if (reply.player_resource)
        Apply::SeedResource(*reply.player_resource);
    // The home kingdom comes from the kid that CrossBackServer put on the call.
    const auto* kid = call.LocalAs<int32_t>();
    if (reply.city && kid)
        GoToMap(reply.city->xCoord, reply.city->yCoord, *kid, ResetFog);
    call.Back(reply);
}

void SeedCross(const kvkCrossDataVO& reply, NetCall<kvkCrossDataVO>& call)
{
    // A missing flag counts as false.
    const auto* isFirst = call.LocalAs<bool>();
    if (auto cross = CrossKVKProxy::Instance())
        cross->SeedCrossServer(reply, isFirst && *isFirst);
}

// What a march request keeps for its reply.
struct MarchAsk {
    // -1 means that the march has no dragon. Type 0 is a valid type, which is why ApplyMarch tests
    // for zero or more.
    int32_t dragon_type { -1 }, dragon_level { 0 };
    // The name on the target cell, used as the text of the market's help notice.
    std::string targetPlayer;
    MarchCallback callback;
};

// 13031: a dragon march whose job does not know its dragon yet learns it from the
// request before the job is seeded.
void ApplyMarch(const ReceiveMarchJob& reply, NetCall<ReceiveMarchJob>& call)
{
    if (reply.player_resource)
        Apply::SeedResource(*reply.player_resource);
    if (reply.player_config)
        Apply::SeedConfig(*reply.player_config);
    // The resources and config above are already applied at this point. Without a job the troops,
    // the notices and the caller's callback are all left out.
    if (!reply.job) {
        call.Skipped("job");
        return;
    }
    const auto* ask = call.LocalAs<MarchAsk>();
    // A copy, because the reply is const and the job's content may be replaced below.
    ApiJobVO job = *reply.job;
    if (ask && ask->dragon_type >= 0) {
        const auto* type = job.content->if_contains("dragon_type");
        // Only a content that says -1 is filled in. With a request for type 3, level 5, a reply of
        // -1 becomes 3 and 5, while a reply of 2, or one without the key, stays as it came.
        if (type && type->is_int64() && type->get_int64() == -1) {
            // The reply's content stays as it came: the job takes a changed copy of its own.
            boost::json::object content(*job.content, boost::json::storage_ptr());
            content["dragon_type"] = ask->dragon_type;
            content["dragon_level"] = ask->dragon_level;
            // The new content was built on Boost.JSON's default memory resource, so it does not
            // hang on the storage the reply was parsed into.
            job.content = ZR::Json::SharedObject(std::move(content));
        }
    }
    // Seeds the local job and not *reply.job, or the dragon filled in above would be lost.
    Apply::SeedWorker(job);
    if (reply.troops)
        Apply::SeedTroops(*reply.troops);
    // Two kinds of march have a notice of their own; the others send none. Without the request's
    // local value the help notice carries an empty name.
    if (job.sub_type == static_cast<int32_t>(MarchSubType::RESOURCEHELP))
        ZR::MVC::Facade::Instance().SendNotification(
            std::make_shared<MarketNotification>(MarketNotification::RESOURCE_HELP_NOTICE, ask ? ask->targetPlayer : std::string()));
    else if (job.sub_type == static_cast<int32_t>(MarchSubType::BUILD_FOG_TOWER))
        DefaultNotication::Send(BUILD_TOWER_SUCCESSED);
    // The caller wants the job's id and type, so CREATE_MARCH has no CallBack() step and the
    // callback is called here, after the job is in the model.
    if (ask && ask->callback)
        ask->callback(job.id, job.type);
}

// 13032: another player's march sent back from the player's city only tells the embassy.
void ApplyRecall(const ReceiveMarchRecallByItems& reply, NetCall<ReceiveMarchRecallByItems>& call)
{
    auto player = PlayerProxy::Instance();
    const int32_t own = player ? player->playerId() : 0;
    // A job with player_id 0 counts as the player's own. With own id 77, jobs of 77 and 0 are
    // seeded below, and a job of 80 goes to the embassy. Without a PlayerProxy own is 0, so every
    // job with a non-zero id is taken as another player's.
    if (reply.job && reply.job->player_id != 0 && reply.job->player_id != own) {
        ZR::MVC::Facade::Instance().SendNotification(
            std::make_shared<EmbassyNotification>(EmbassyNotification::RECALL_PLAYER_REINFORCE, reply.job->id));
    } else {
        if (reply.job)
            Apply::SeedWorker(*reply.job);
        else
            call.Skipped("job");
        if (reply.player_resource)
            Apply::SeedResource(*reply.player_resource);
        if (reply.item)
            Apply::ChangeItems(*reply.item);
    }
    // Both branches end here, so the caller hears back for a recall of either kind.
    call.Back(reply);
}

// 13081: the map follows the city to its new cell in the player's kingdom.
void FollowCity(const ReceiveRelocateCityVO& reply, NetCall<ReceiveRelocateCityVO>& call)
{
    if (!reply.city) {
        call.Skipped("city");
        return;
    }
    // A random move is shown in the logged-in kingdom, so the fog is not asked for again and done
    // stays empty; just the city's point in the fog is moved.
    GoToMap(reply.city->xCoord, reply.city->yCoord, ZRGameVO::kid, {});
    UpdateCityPoint();
}

// 13080: the counted indicator goes; a move into another kingdom logs in there afresh.
void ApplyRelocation(const ReceiveRelocateCityVO& reply, NetCall<ReceiveRelocateCityVO>& call)
{
    // Comes before the branch below, so the indicator raised by OnRelocateCity goes down on the
    // restart path too.
    SocketProxy::HideScreenIndicator(true);
    const auto* worldid = call.LocalAs<int32_t>();
    // With kid 12, a worldid of 0 or 12 is a move at home and is applied below, while 15 restarts
    // the game. On the restart neither the models nor the caller's callback are touched.
    if (worldid && *worldid > 0 && *worldid != ZRGameVO::kid) {
        NetRTS::RestartGame();
        return;
    }
    if (reply.player_resource)
        Apply::SeedResource(*reply.player_resource);
    if (reply.city)
        SeedCityTeleporting(*reply.city);
    if (reply.item)
        Apply::ChangeItems(*reply.item);
    call.Back(reply);
    // Reads the city's point again, so it has to follow SeedCityTeleporting.
    UpdateCityPoint();
}

void SeedTileInfo(const ServerResponseTileInfo& reply, NetCall<ServerResponseTileInfo>&)
{
    if (auto map = MapProxy::Instance())
        map->SeedSceneExtraInfo(reply);
}

// The list is seeded before the callback, which may be empty: the login chain asks for it without
// one.
const NetEntry<ReceiveKingDomVO> GET_SERVER_LIST { {
    .code = SendAPI::GET_SERVER_LIST, .road = NetRoad::Send },
    { SeedKingdoms, CallBack() } };

const NetEntry<ApiKingdomState> GET_SCENE_WORLD_STATE { {
    .code = SendAPI::GET_SCENE_WORLD_STATE, .road = NetRoad::Send,
    .keys = { K::Int32("world_id") } },
    { KingdomState } };

// There is no CallBack() step; whoever waits for the map learns of it from the end of loading that
// ApplyMap sends or queues.
const NetEntry<ReceiveMapVO> GETMAP { {
    .code = SendAPI::GETMAP, .road = NetRoad::Send,
    .keys = { K::Array("cells") } },
    { ApplyMap<false> } };

// On the guest road the request needs a socket address, which OnGetOtherKingDomMapData gives with
// To().
const NetEntry<ReceiveMapVO> GET_OTHER_MAP_DATA { {
    .code = SendAPI::GET_OTHER_MAP_DATA, .road = NetRoad::GuestSend,
    .keys = { K::Array("cells") } },
    { ApplyMap<true> } };

// The travel requests send their price unchecked: the server refuses short gold.
const NetEntry<kvkCrossServerVO> CROSS_TO_KINGDOM { {
    .code = SendAPI::CROSS_TO_KINGDOM, .road = NetRoad::Send,
    .keys = { K::Int32("gold"), K::Int32("world_id") } },
    { CrossTo } };

// The home kingdom is not sent: the reply's jump uses it.
const NetEntry<kvkCrossServerVO> CROSS_BACK_KINGDOM { {
    .code = SendAPI::CROSS_BACK_KINGDOM, .road = NetRoad::Send,
    .keys = { K::Int32("gold"), K::Int32("x"), K::Int32("y") } },
    { CrossBack } };

const NetEntry<kvkCrossDataVO> GET_CROSS_SERVER_LIST { {
    .code = SendAPI::GET_CROSS_SERVER_LIST, .road = NetRoad::Send },
    { SeedCross } };

// "jw_id" is an int32 on this request alone.
const NetEntry<ReceiveMarchJob> CREATE_MARCH { {
    .code = SendAPI::CREATE_MARCH, .road = NetRoad::Send,
    .keys = { K::Int32("jw_id"), K::Int32("march_type"), K::Int32("start_x"), K::Int32("start_y"), K::Int32("corner_x"), K::Int32("corner_y"),
        K::Int32("end_x"), K::Int32("end_y"), K::Object("troops"), K::Object("resources"), K::Int32("kind"), K::Int32("target_objtype"),
        K::Int64("target_objid"), K::Int32("is_loop"), K::Int32("do_break_peaceshield"), K::Int32("rally_time"), K::Int64("target_job_id"),
        K::Int32("tower_id"), K::Int64("dragon_id") } },
    { ApplyMarch } };

// The gold line names the key that holds the price, so a renamed key has to change in both places.
const NetEntry<ReceiveMarchRecallByItems> MARCH_CALL_BACK { {
    .code = SendAPI::MARCH_CALL_BACK, .road = NetRoad::Send,
    .keys = { K::Int64("jw_id"), K::Int32("item_id"), K::Int32("item_count"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { ApplyRecall } };

using Relocate = ReceiveRelocateCityVO;
// The steps run as listed: the models first, then the caller, then the map, so FollowCity finds
// the new city already seeded.
const NetEntry<Relocate> RELOCATE_CITY_RANDOM { {
    .code = SendAPI::RELOCATE_CITY_RANDOM, .road = NetRoad::Send,
    .keys = { K::Int64("city_id"), K::Int32("item_id"), K::Int32("item_count"), K::Int32("gold") },
    .gold = NetGold::Of("gold") },
    { SeedResource(&Relocate::player_resource), SeedCity(&Relocate::city), ChangeItems(&Relocate::item), CallBack(), FollowCity } };

// One step instead of a list, because a move into another kingdom must leave out the seeding and
// the callback together.
const NetEntry<Relocate> RELOCATE_CITY { {
    .code = SendAPI::RELOCATE_CITY, .road = NetRoad::Send,
    .keys = { K::Int64("city_id"), K::Int32("to_x"), K::Int32("to_y"), K::Int32("item_id"), K::Int32("item_count"), K::Int32("gold"),
        K::Int32("to_world") },
    .gold = NetGold::Of("gold") },
    { ApplyRelocation } };

const NetEntry<ServerResponseTileInfo> GETSCENE_INFO { {
    .code = SendAPI::GETSCENE_INFO, .road = NetRoad::Send,
    .keys = { K::Int32("x"), K::Int32("y") } },
    { SeedTileInfo, CallBack() } };

// Hands the caller the troops_info member and not the whole reply, which is why the request uses
// CallbackWith.
const NetEntry<ReceiveThroneTroopInfo> GET_THRONE_TROOP_INFO { {
    .code = SendAPI::GET_THRONE_TROOP_INFO, .road = NetRoad::Send,
    .keys = { K::Int64("obj_id"), K::Int32("obj_type") } },
    { CallBackWith(&ReceiveThroneTroopInfo::troops_info) } };

// The map's start or end of loading, on the map's own queue when the reply came on a worker.
void OnMap(bool isThread, void (MapProxy::*step)())
{
    auto map = MapProxy::Instance();
    if (!map)
        return;
    // The step is a pointer to a member function, so start and end share this one path and keep
    // their order on the queue. The proxy is looked up again when the queue runs.
    if (isThread)
        map->AddMessage([step] {
            if (auto m = MapProxy::Instance())
                ((*m).*step)();
        });
    else
        ((*map).*step)();
}

void SendMapStart(bool isThread) { OnMap(isThread, &MapProxy::SendLoadMapStart); }

// A failed map reply ends the loading too: else the HUD's loading mark stays for good.
NetRequest::ErrorCallback MapEndOnError(bool isThread)
{
    // Takes the flag given to SendMapStart, so an end caused by an error goes the same way as its
    // start.
    return [isThread](const NetRequest::Error&) { OnMap(isThread, &MapProxy::SendLoadMapEnd); };
}

}

void NetProxy::OnGetKingdomList(std::function<void(const ZRServer::ReceiveKingDomVO&)> callback)
{
    NetCall(GET_SERVER_LIST).Args().Callback(std::move(callback)).Send();
}

void NetProxy::OnGetKingdomState(int32_t world, std::function<void(bool)> callback)
{
    // Kept with Local and not Callback, because KingdomState turns the reply into the bool first.
    // The type must stay StateCallback for LocalAs to find it.
    NetCall(GET_SCENE_WORLD_STATE).Args(world).Local(StateCallback(std::move(callback))).Send();
}

void NetProxy::OnGetMapData(const Grids& cells, std::optional<Grids> dirtyCells, bool isThread)
{
    // Announced before the request goes out, so that no reply or error can end a loading that has
    // not begun.
    SendMapStart(isThread);
    NetCall(GETMAP).Args(cells).Local(MapAsk { std::move(dirtyCells), isThread }).OnError(MapEndOnError(isThread)).Send();
}

void NetProxy::OnGetOtherKingDomMapData(const std::string& Address, const Grids& cells, std::optional<Grids> dirtyCells, bool isThread)
{
    SendMapStart(isThread);
    // The address picks the guest socket; OpenGuestSocket is what opens and verifies one.
    NetCall(GET_OTHER_MAP_DATA).Args(cells).Local(MapAsk { std::move(dirtyCells), isThread }).OnError(MapEndOnError(isThread)).To(Address).Send();
}

void NetProxy::CrossToServer(int32_t price, int32_t worldid, std::function<void()> callback, std::function<void()> error)
{
    // The kingdom is given twice: once to the server as world_id and once to CrossTo for the jump.
    NetCall(CROSS_TO_KINGDOM).Args(price, worldid).Local(worldid).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::CrossBackServer(int32_t price, int32_t x, int32_t y, int32_t kid, std::function<void()> callback, std::function<void()> error)
{
    // The kid goes into Local alone; Args must match the three keys gold, x and y.
    NetCall(CROSS_BACK_KINGDOM).Args(price, x, y).Local(kid).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::CrossBackServer(const ZRServer::ReceiveInitCityVO& receive)
{
    auto city = CityProxy::Instance();
    // The home is read from the city model, and the record passed in gives just the coordinates.
    // Without a CityProxy the present kingdom is kept.
    const int32_t home = city ? city->City.from_world_id : ZRGameVO::kid;
    // Set before the jump, so that whatever the jump loads is taken for the home kingdom.
    ZRGameVO::kid = ZRGameVO::CurrentKid = home;
    ZR::Net::ZRWebSocketManager::Instance().CloseOthers(NetAPI::GAME_SERVER);
    GoToMap(receive.xCoord, receive.yCoord, home, ResetFog);
}

void NetProxy::GetCrossServerList(bool isFirst) { NetCall(GET_CROSS_SERVER_LIST).Args().Local(isFirst).Send(); }

void NetProxy::OnCreateMarch(int32_t workerId, MarchSubType subType, const ZRClient::MarchLineVO& line, const ZRClient::MapCellVO& cell,
    const std::map<int32_t, int32_t>& troops, std::function<void(int64_t, int32_t)> callback, int32_t do_break_peaceshield, int32_t loop,
    const std::map<int32_t, int64_t>& resources, int32_t rallyTime, int64_t targetJobId, int32_t towerID, int64_t dragon_id, int32_t dragon_type,
    int32_t dragon_level)
{
    // The nineteen arguments must follow the entry's keys. Note that loop goes before
    // do_break_peaceshield here, the reverse of the parameter list; both are int32_t, so the
    // compiler would not notice a swap. The dragon's type and level are not sent but kept for
    // ApplyMarch.
    NetCall(CREATE_MARCH)
        .Args(workerId, static_cast<int32_t>(subType), line.startX, line.startY, line.cornerX(), line.cornerY(), line.endX, line.endY, troops, resources,
            static_cast<int32_t>(cell.kind), cell.obj_type, cell.obj_id, loop, do_break_peaceshield, rallyTime, targetJobId, towerID, dragon_id)
        .Local(MarchAsk { dragon_type, dragon_level, cell.playerName().Raw(), std::move(callback) })
        .Send();
}

void NetProxy::OnMarchCallBack(
    const WorkerPtr& worker, int32_t itemID, int32_t itemCount, int32_t gold, std::function<void()> callback, std::function<void()> onFailed)
{
    // Without a worker nothing is sent, and neither callback nor onFailed is called.
    if (!worker)
        return;
    NetCall(MARCH_CALL_BACK)
        .Args(worker->id, itemID, itemCount, gold)
        .Callback(std::move(callback))
        .OnError([onFailed = std::move(onFailed)](const NetRequest::Error&) {
            if (onFailed)
                onFailed();
        })
        .Send();
}

void NetProxy::OnRandomRelocateCity(int64_t cityid, int32_t itemID, int32_t item_count, int32_t gold, std::function<void()> callback,
    std::function<void()> error)
{
    NetCall(RELOCATE_CITY_RANDOM).Args(cityid, itemID, item_count, gold).Callback(std::move(callback)).OnFailed(std::move(error)).Send();
}

void NetProxy::OnRelocateCity(int64_t cityid, int32_t toX, int32_t toY, int32_t itemID, int32_t item_count, int32_t gold, std::function<void()> callback,
    int32_t worldid, std::function<void()> error)
{
    // Short gold shows no indicator: the gold is asked first.
    if (!NetRequest::HasEnoughGold(gold)) {
        // The caller learns of the failure although no request was made; returning before the
        // indicator is raised means there is none to take down.
        NetRequest::Call(error);
        return;
    }
    SocketProxy::ShowScreenIndicator(true, false);
    // A failure takes the counted indicator down too, else the counter stays up and the
    // next counted show and hide leave the mask on; the server's alert still shows.
    auto onError = [error = std::move(error)](const Error& e) {
        SocketProxy::HideScreenIndicator(true);
        // An error of type 1 stops at a request's own handler, so the alert has to be shown from
        // here.
        if (e.error_type == 1)
            Utils::showServerErrorAlert(&e);
        NetRequest::Call(error);
    };
    // The worldid is sent as to_world and also kept, because ApplyRelocation needs it to tell a
    // move at home from one abroad. GoldAsked marks the gold check as already made above.
    NetCall(RELOCATE_CITY)
        .Args(cityid, toX, toY, itemID, item_count, gold, worldid)
        .Local(worldid)
        .Callback(std::move(callback))
        .OnError(ErrorCallback(onError))
        .GoldAsked()
        .Send();
}

void NetProxy::OnGetSceneTileInfo(int32_t x, int32_t y, std::function<void()> callBack)
{
    NetCall(GETSCENE_INFO).Args(x, y).Callback(std::move(callBack)).Send();
}

void NetProxy::OnGetThroneTroopInfo(int64_t objId, int32_t objType, std::function<void(const ZRServer::APiThroneTroopInfo&)> callBack)
{
    // Pairs with the CallBackWith step of the entry: the types of the two must agree on
    // troops_info.
    NetCall(GET_THRONE_TROOP_INFO).Args(objId, objType).CallbackWith(std::move(callBack)).Send();
}
