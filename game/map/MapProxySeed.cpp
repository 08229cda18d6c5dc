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

void MapProxy::SendLoadMapStart() { SendNotification(std::make_shared<DefaultNotication>(DefaultNotication::LOAD_MAP_START)); }

void MapProxy::SendLoadMapEnd() { SendNotification(std::make_shared<DefaultNotication>(DefaultNotication::LOAD_MAP_END)); }

void MapProxy::AddMessage(std::function<void()> action) { messages.push_back(std::move(action)); }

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

namespace {

// A route with no job or no object is no march line.
bool IsMarchLine(const ZRServer::ApiSceneObj& object) { return object.job_id != -1 && object.obj_id != 0; }

}

void MapProxy::SeedMap(const std::vector<ZRServer::ApiSceneObj>& objects, int32_t kid)
{
    const auto map = MapVO();
    std::vector<std::shared_ptr<ZRClient::MapCellVO>> changed;
    bool lines = false;
    for (const auto& object : objects) {
        if (object.obj_type == static_cast<int32_t>(MapTypeConstants::MARCH_ROUTE))
            continue;
        coord5->Seed(object.x, object.y, kid);
        auto cell = map->GetCell(coord5->worldx(), coord5->worldy());
        cell->Seed(object, kid);
        if (cell->isMonster()) {
            cell->obj_typeid = object.obj_typeid;
            cell->extraInfo.start_time = object.start_time;
            cell->extraInfo.end_time = object.end_time;
            // A merchant cannot be fought: its cell never runs out of hit points.
            if (cell->IsMapMerchant() || cell->IsMapMerchantStation()) {
                cell->extraInfo.hp = std::numeric_limits<int32_t>::max();
                if (auto merchants = MapMerchantProxy::Instance())
                    merchants->SeedMerchantVO(cell->merchant);
                SendNotification(std::make_shared<UpdateMapNotication>(UpdateMapNotication::UPDATE_MARCHANT_STATUS, cell));
            } else {
                cell->extraInfo.hp = object.hp;
            }
        }
        changed.push_back(std::move(cell));
    }
    if (!changed.empty())
        SendNotification(std::make_shared<UpdateMapNotication>(UpdateMapNotication::UPDATE_MAP_DATA, std::move(changed)));
    for (const auto& object : objects) {
        if (object.obj_type != static_cast<int32_t>(MapTypeConstants::MARCH_ROUTE))
            continue;
        lines = true;
        if (!IsMarchLine(object))
            continue;
        auto& line = marchLineLib[object.obj_id];
        if (!line)
            line = std::make_shared<ZRClient::MarchLineVO>();
        line->obj_id = object.obj_id;
        line->job_id = object.job_id;
        line->player_id = object.player_id;
        line->startX = object.start_x;
        line->startY = object.start_y;
        line->cornerX = object.corner_x;
        line->cornerY = object.corner_y;
        line->endX = object.end_x;
        line->endY = object.end_y;
        line->troops = object.troops;
        line->last_march_type = object.last_march_type;
        line->march_type = object.march_type;
        line->target_objtype = object.target_objtype;
        line->dragon_type = object.dragon_type;
        line->dragon_level = object.dragon_level;
    }
    if (lines)
        SendNotification(std::make_shared<DefaultNotication>(UPDATE_MARCH_LINE));
}

void MapProxy::SeedSceneExtraInfo(const ZRServer::ServerResponseTileInfo& info)
{
    coord5->Seed(info.x, info.y, ZRGameVO::CurrentKid);
    const auto cell = MapVO()->GetCell(coord5->worldx(), coord5->worldy());
    if (cell->obj_id == info.obj_id) {
        cell->extraInfo.attackTime = info.attack_time;
        cell->extraInfo.streakLevel = info.streak_level;
        cell->playerName(info.player_name);
    }
    SendNotification(std::make_shared<UpdateMapNotication>(UpdateMapNotication::UPDATE_MAP_DATA, std::vector { cell }));
}
