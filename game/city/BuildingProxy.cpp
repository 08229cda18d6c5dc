#include "game/city/BuildingProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "game/city/CityProxy.h"
#include "game/property/PropertyProxy.h"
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

float BuildingProxy::GetBuildingsEffects(int32_t type_id, PropertyConstants property)
{
    float sum = 0;
    const auto city = CityProxy::Instance();
    if (!city)
        return sum;
    for (const auto& building : city->City.FindBuildingsByType(type_id)) {
        for (const auto& [key, value] : building->effects()) {
            if (PropertyProxy::GetProperyEnum(key) == property) {
                sum += static_cast<float>(value);
                break;
            }
        }
    }
    return sum;
}
