#include "game/city/BuildingVO.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include <exception>
#include <string>
#include "net/records/CityRecords.h"

namespace ZRClient {

void BuildingVO::Seed(const ZRServer::ApiBuildingVO& building, bool fromCollect)
{
    id = building.building_id;
    type_id = building.type_id;
    level = building.level;
    slot = building.slot;
    status = building.status;
    collect_time = building.collect_time;
    last_collect_count = building.last_collect_count;
    collected = fromCollect;
    // A building table that cannot be read leaves the name as it was.
    if (auto gds = GDSManager::Instance()) {
        try {
            type_name = gds->FindBuildingType(type_id);
        } catch (const std::exception& e) {
            ZRLog::PrintfError("BuildingVO: " + std::string(e.what()));
        }
    }
}

}
