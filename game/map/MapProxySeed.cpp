// The map's objects as the map replies bring them.
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/map/MapVO.h"
#include "game/map/UpdateMapNotication.h"
#include "game/march/MapMerchantProxy.h"
#include "game/march/MarchLineVO.h"
#include "net/records/MapRecords.h"
#include <limits>

namespace {
bool IsRoute(const ZRServer::ApiSceneObj& object) { return object.obj_type == static_cast<int32_t>(MapTypeConstants::MARCH_ROUTE); }
}

void MapProxy::SendLoadMapStart() { SendNotification(std::make_shared<DefaultNotication>(DefaultNotication::LOAD_MAP_START)); }

void MapProxy::SendLoadMapEnd() { SendNotification(std::make_shared<DefaultNotication>(DefaultNotication::LOAD_MAP_END)); }

void MapProxy::AddMessage(std::function<void()> action) { messages.push_back(std::move(action)); }

// Seeds under ZRGameVO::kid, where ReceiveOtherMapData takes ZRGameVO::CurrentKid; otherwise the
// two are alike. The load-end notice goes out after seeding, and also for an empty list, so
// whoever waits for it hears of each reply.
void MapProxy::ReceiveMapData(const std::vector<ZRServer::ApiSceneObj>& objects)
{
    SeedMap(objects, ZRGameVO::kid);
    SendLoadMapEnd();
}

void MapProxy::ReceiveOtherMapData(const std::vector<ZRServer::ApiSceneObj>& objects)
{
    SeedMap(objects, ZRGameVO::CurrentKid);
    SendLoadMapEnd();
}

void MapProxy::SendUpdateMapData(std::vector<std::shared_ptr<ZRClient::MapCellVO>> cells)
{
    SendNotification(std::make_shared<UpdateMapNotication>(UpdateMapNotication::UPDATE_MAP_DATA, std::move(cells)));
}

// Returns the cell when its Seed accepts the object and null when it does not; SeedMap leaves a
// null out of the update it sends. The fields below the monster test are written for monsters
// only.
std::shared_ptr<ZRClient::MapCellVO> MapProxy::SeedObject(const ZRServer::ApiSceneObj& object, int32_t kid)
{
    auto cell = CellOf(object.x, object.y, kid);
    if (!cell->Seed(object, kid))
        return nullptr;
    if (!cell->isMonster())
        return cell;
    cell->obj_typeid = object.obj_typeid;
    cell->extraInfo.start_time = object.start_time;
    cell->extraInfo.end_time = object.end_time;
    // A merchant cannot be fought: its cell never runs out of hit points.
    if (cell->IsMapMerchant() || cell->IsMapMerchantStation()) {
        cell->extraInfo.hp = std::numeric_limits<int32_t>::max();
        // The merchant record is seeded before the status notice is sent, so a listener to that
        // notice can already read it.
        if (auto merchants = MapMerchantProxy::Instance())
            merchants->SeedMerchantVO(cell->merchant);
        SendNotification(std::make_shared<UpdateMapNotication>(UpdateMapNotication::UPDATE_MARCHANT_STATUS, cell));
    } else {
        cell->extraInfo.hp = object.hp;
    }
    return cell;
}

// Works in two passes so that the cell update is sent before the first march line is touched. A
// reply of route, city, route sends one UPDATE_MAP_DATA holding the city, if its Seed accepts it,
// then one UPDATE_MARCH_LINE for both routes.
void MapProxy::SeedMap(const std::vector<ZRServer::ApiSceneObj>& objects, int32_t kid)
{
    std::vector<std::shared_ptr<ZRClient::MapCellVO>> changed;
    bool routes = false;
    for (const auto& object : objects) {
        if (IsRoute(object))
            routes = true;
        else if (auto cell = SeedObject(object, kid))
            changed.push_back(std::move(cell));
    }
    if (!changed.empty())
        SendUpdateMapData(std::move(changed));
    if (!routes)
        return;
    for (const auto& object : objects)
        if (IsRoute(object))
            SeedMarchLine(object, kid);
    // Sent once per reply that held a route, even when SeedMarchLine skipped them all.
    SendNotification(std::make_shared<DefaultNotication>(UPDATE_MARCH_LINE));
}

void MapProxy::SeedMarchLine(const ZRServer::ApiSceneObj& object, int32_t kid)
{
    // A route with no job or no object is no march line.
    if (object.job_id == -1 || object.obj_id == 0)
        return;
    // Indexing adds an empty entry for a new id, filled just below. A known id keeps its line
    // object and is seeded again in place, so holders of that pointer see the new data.
    auto& line = marchLineLib[object.obj_id];
    if (!line)
        line = std::make_shared<ZRClient::MarchLineVO>();
    line->Seed(object, kid);
}
