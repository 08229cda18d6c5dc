/*
 * Searches the unit table in row order for a troop the building has yet to unlock; a missing table
 * manager, or a read that throws and is logged, gives null just as no match does.
 */
#include "game/city/BuildingProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include <exception>
#include <string>

std::shared_ptr<UnitsGDS> BuildingProxy::GetUnLockTroops(const ZRClient::BuildingVO& building)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        for (const auto& unit : gds->unitsGDS()) {
            if (unit && unit->REQ_BUILDING == building.type_id && unit->REQ_BUILDING_LV > building.level)
                return unit;
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfError("BuildingProxy: " + std::string(e.what()));
    }
    return nullptr;
}
