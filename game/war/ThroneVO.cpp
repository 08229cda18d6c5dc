#include "game/war/ThroneVO.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include <exception>
#include <string>
#include "net/records/MapRecords.h"

namespace ZRClient {

namespace {

int32_t TowerView(int32_t typeId)
{
    const auto gds = GDSManager::Instance();
    try {
        if (gds)
            if (const auto* row = gds->fieldBuildingGDS().Find(typeId); row && *row)
                return (*row)->BUILDING_VIEW;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("ThroneVO: tower view: ") + e.what());
        return 0;
    }
    ZRLog::PrintfWarning("ThroneVO: no GDS_field_building row " + std::to_string(typeId) + ": tower view 0");
    return 0;
}

}

std::vector<ThroneTowerType> ThroneVO::towerTypes() const
{
    std::vector<ThroneTowerType> types;
    for (const auto& [typeId, list] : towers) {
        auto& type = types.emplace_back();
        type.obj_typeid = typeId;
        const int32_t view = TowerView(typeId);
        for (const auto& tower : list)
            type.towers.push_back({ tower.x, tower.y, tower.alliance_tag, view });
    }
    return types;
}

void ThroneVO::SeedDetails(const ZRServer::ApiThroneDetailsVO& details)
{
    state = details.state;
    isFirstOne = details.is_first_one;
    if (details.alliance_id <= 0) {
        king = nullptr;
    } else {
        king = std::make_shared<KingVO>();
        king->allianceId = details.alliance_id;
        king->allianceName = details.alliance_name;
        king->allianceTag = details.alliance_tag;
        king->badgeVO = ZRClient::AllianceBadgeVO(details.alliance_icon);
        king->playerId = details.alliance_leader_id;
        king->playerName = details.alliance_leader_name;
        king->avatar = details.alliance_leader_avatar;
    }
    time = details.start_time;
    occupyEndTime = details.occupy_end_time;
}

int64_t ThroneVO::nextBattleTime() const
{
    return int64_t { time } - Settings::ServerTime();
}

int64_t ThroneVO::occupyTime() const
{
    return int64_t { occupyEndTime } - Settings::ServerTime();
}

}
