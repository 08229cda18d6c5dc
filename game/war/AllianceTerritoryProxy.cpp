#include "game/war/AllianceTerritoryProxy.h"
#include "core/map/MapGeometry.h"
#include "game/catalogue/NetProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "core/utils/Translate.h"
#include "game/war/AllianceBuildingVO.h"
#include <array>
#include <string_view>

void AllianceTerritoryProxy::SeedTerritoryInfo(const ZRServer::AllianceBuildingResponseVO& reply, int32_t type) { territory.SeedBuildings(reply, type); }

void AllianceTerritoryProxy::SeedTerritoryInfo(const ZRServer::AllianceBuildingResponseVO& reply, const std::vector<int32_t>& types)
{
    for (int32_t type : types)
        territory.SeedBuildings(reply, type);
}

bool AllianceTerritoryProxy::IsInAllianceCityRange(const ZRClient::MapCellVO& cell) const
{
    const auto map = MapProxy::Instance();
    if (!map)
        return false;
    for (const auto& area : map->MapVO()->GetAllianceBuildingTerritory()) {
        const auto& building = area.vo ? area.vo->building : nullptr;
        if (building && building->IsCity() && Utils::IsInViewPoint(building->x, building->y, cell.localX, cell.localY, 1))
            return true;
    }
    return false;
}

bool AllianceTerritoryProxy::PlaceBuilding(const ZRClient::AllianceBuildingPtr& building)
{
    if (!building)
        return false;
    placingBuilding = building;
    return true;
}

void AllianceTerritoryProxy::PlaceAllianceBuilding(int32_t x, int32_t y, int32_t buildingTypeId, int64_t buildingObjId,
    std::function<void()> callback, int32_t use_gold, int32_t scene_obj_type)
{
    if (auto net = NetProxy::Instance())
        net->PlaceAllianceBuilding(x, y, buildingTypeId, buildingObjId, use_gold, std::move(callback), scene_obj_type);
}

std::string AllianceTerritoryProxy::GetBuildingIco(int32_t typeId, bool damaged)
{
    static constexpr std::array<std::string_view, 3> ICONS { "Textures/Map/map_alliancecity/alliance_city",
        "Textures/Map/map_alliancecity/alliance_city_flag", "Textures/Map/map_alliancecity/alliance_resource_tower" };
    if (typeId < ZRClient::AllianceBuildingVO::CITY || typeId > ZRClient::AllianceBuildingVO::TOWER)
        return {};
    return std::string(ICONS[static_cast<size_t>(typeId - 1)]) + (damaged ? "_destroy" : "");
}

std::string AllianceTerritoryProxy::GetResourceSiteName(int32_t mapType)
{
    // FOOD to GOLD.
    static constexpr std::array<std::string_view, 5> NAMES { "building.allianceresource.farm", "building.allianceresource.sawmill",
        "building.allianceresource.quarry", "building.allianceresource.mine", "building.allianceresource.gold" };
    constexpr int32_t FOOD = 4;
    if (mapType < FOOD || mapType >= FOOD + static_cast<int32_t>(NAMES.size()))
        return {};
    return ZR::Translate(NAMES[static_cast<size_t>(mapType - FOOD)]);
}
