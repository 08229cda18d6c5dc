#include "game/map/MapProxy.h"
#include "core/records/ZRGameVO.h"
#include "net/records/MapRecords.h"

void MapProxy::SeedHeroAttackStreakInfo(const ZRServer::ServerResponseTileInfo& info)
{
    const auto cell = m_map.GetCell(ZRGameVO::kid, info.x, info.y);
    if (!cell || cell->obj_id != info.obj_id)
        return;
    cell->obj_type = info.obj_type;
    if (info.obj_type != MONSTER)
        return;
    if (!cell->extraInfo)
        cell->extraInfo = std::make_shared<ZRClient::MapCellExtraInfo>();
    cell->extraInfo->attack_time = info.attack_time;
    cell->extraInfo->streak_level = info.streak_level;
}
