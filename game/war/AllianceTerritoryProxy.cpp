/*
 * Keeps the territory state and serves as the entrance to building requests, placement, limits and
 * asset names. Replies are seeded into territory, from which the limits and placing coordinates
 * are later read. The request methods pass straight on to NetProxy; when there is none they do
 * nothing, and the callback does not run. PlaceBuilding takes its coordinate from GetPlaceCoord,
 * moves the scene there and then enters place mode. Limits come from configuration, with built-in
 * numbers as the fallback.
 */
#include "game/war/AllianceTerritoryProxy.h"
#include "core/logging/LoggedOnce.h"
#include "core/map/MapGeometry.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "core/utils/Translate.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritory.h"
#include "content/GameConfigGDS.h"
#include "content/GameConfigValue.h"
#include "content/csv/ListCell.h"
#include "core/logging/ZRLog.h"
#include "game/city/CityProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/alert/AlertVO.h"
#include <array>
#include <string_view>

void AllianceTerritoryProxy::SeedTerritoryInfo(const ZRServer::AllianceBuildingResponseVO& reply, int32_t type) { territory.SeedBuildings(reply, type); }

void AllianceTerritoryProxy::SeedTerritoryInfo(const ZRServer::AllianceBuildingResponseVO& reply, const std::vector<int32_t>& types)
{
    // The same reply is seeded once for each type, in the order given.
    for (int32_t type : types)
        territory.SeedBuildings(reply, type);
}

bool AllianceTerritoryProxy::IsInAllianceCityRange(const ZRClient::MapCellVO& cell) const
{
    const auto map = MapProxy::Instance();
    if (!map)
        return false;
    for (const auto& area : map->MapVO()->GetAllianceBuildingTerritory()) {
        // Areas that lack a vo or a building are passed over, and only cities count; the first one
        // in range settles the answer.
        const auto& building = area.vo ? area.vo->building : nullptr;
        if (building && building->IsCity() && Utils::IsInViewPoint(building->x, building->y, cell.localX, cell.localY, 1))
            return true;
    }
    return false;
}

void AllianceTerritoryProxy::GetAllianceBuildingInfo(int32_t type, std::shared_ptr<NetIndicatorVO> indicator)
{
    GetAllianceBuildingInfo(std::vector<int32_t> { type }, std::move(indicator));
}

void AllianceTerritoryProxy::GetAllianceBuildingInfo(const std::vector<int32_t>& types, std::shared_ptr<NetIndicatorVO> indicator)
{
    if (auto net = NetProxy::Instance())
        net->GetAllianceBuildingInfo(types, std::move(indicator));
}

void AllianceTerritoryProxy::GetAllianceBuildingDetails(int64_t objid, std::function<void(const ZRServer::AllianceBuildingResultVO&)> callback,
    std::shared_ptr<NetIndicatorVO> indicator)
{
    if (auto net = NetProxy::Instance())
        net->GetAllianceBuildingDetails(objid, std::move(callback), std::move(indicator));
}

void AllianceTerritoryProxy::InvokeAllianceBuilding(int32_t typeId, int64_t buildingObjId, std::function<void()> callback)
{
    if (auto net = NetProxy::Instance())
        net->InvokeAllianceBuilding(typeId, buildingObjId, std::move(callback));
}

// True means that the checks passed and placingBuilding is set, not that the building already
// stands. The general permission is checked before the building, so the alert can appear even for
// a null one.
bool AllianceTerritoryProxy::PlaceBuilding(const ZRClient::AllianceBuildingPtr& building)
{
    if (!AllianceTerritoryVO::CanPlace()) {
        ZRAlert::Show(ZR::Translate("alert.notice.server.21011"), "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr,
            nullptr, "", ZRAlert::ALIGN_CENTER);
        return false;
    }
    if (!building)
        return false;
    placingBuilding = building;
    const MapCoord at = GetPlaceCoord(*building);
    // The lambda owns copies of the building and the coordinate, since it may run after this
    // method has returned. It looks the map up only then, because place mode belongs to the map
    // reached by the move.
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(at.x, at.y, -1, false, [building, at] {
            if (auto map = MapProxy::Instance())
                map->EnterPlaceMode(building, at.x, at.y);
        });
    return true;
}

MapCoord AllianceTerritoryProxy::GetPlaceCoord(const ZRClient::AllianceBuildingVO& vo) const
{
    // The choices are tried in order, and a cell held by AllianceTerritory wins for every kind of
    // building. Otherwise a city goes to the CityProxy's city, or to -1, -1 without that proxy; a
    // resource site goes to the tower, and anything else to the alliance city.
    if (const auto& cell = AllianceTerritory::vo)
        return MapCoord(cell->localX, cell->localY);
    if (vo.IsCity()) {
        auto city = CityProxy::Instance();
        return city ? MapCoord(city->City.xCoord, city->City.yCoord) : MapCoord(-1, -1);
    }
    if (vo.isResourceSite()) {
        const auto tower = territory.tower();
        return MapCoord(tower->x, tower->y);
    }
    const auto city = territory.city();
    return MapCoord(city->x, city->y);
}

namespace {

constexpr int32_t DEFAULT_SITE_UPPER = 10;
constexpr int32_t DEFAULT_SITE_LOYALTY = 30000;
constexpr int32_t DEFAULT_TOWER_LIMIT_LEVEL = 5;

// The four numbers of the tower level's row of a brace list; the default four where the
// text, the row or its width falls short (logged once a configuration id).
std::array<int32_t, 4> SiteRow(int32_t key, int32_t towerLevel, int32_t fallback)
{
    std::array<int32_t, 4> out;
    // Filled at the start, so every early return and the catch below hand back four usable
    // numbers. A missing text returns here without a warning from this function.
    out.fill(fallback);
    const auto text = GameConfigValue<std::string>(key, AllianceTerritoryProxy::NAME);
    if (!text)
        return out;
    // Static, so it is shared by all callers and calls: a configuration id is reported once, even
    // if it later fails for another reason.
    static LoggedOnce<int32_t> logged;
    auto complain = [key](const std::string& why) {
        if (logged.First(key))
            ZRLog::PrintfWarning("territory: configuration " + std::to_string(key) + ": " + why + "; the built-in values serve");
    };
    try {
        const auto rows = csv::ReadIntArrays(*text, std::to_string(key), 4);
        // Levels count from 1, so level 3 reads rows[2]. The test for less than 1 has to come
        // first, because a negative level cast to size_t would become a huge number.
        if (towerLevel < 1 || static_cast<size_t>(towerLevel) > rows.size()) {
            complain("no row for tower level " + std::to_string(towerLevel));
            return out;
        }
        const auto& row = rows[static_cast<size_t>(towerLevel - 1)];
        // Copying starts only once the list has been read and the row found, so an exception from
        // the reader leaves the fallback numbers intact.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = row[i];
    } catch (const std::exception& e) {
        complain(e.what());
    }
    return out;
}

}

std::array<int32_t, 4> AllianceTerritoryProxy::alliance_resource_upper_limit() const
{
    // The tower's level is read at each call, so the result follows the latest seeded territory.
    return SiteRow(GameConfigGDS::ALLIANCE_RESOURCE_UPPER_LIMIT, territory.tower()->level, DEFAULT_SITE_UPPER);
}

std::array<int32_t, 4> AllianceTerritoryProxy::alliance_resource_loyalty() const
{
    return SiteRow(GameConfigGDS::ALLIANCE_RESOURCE_LOYALTY, territory.tower()->level, DEFAULT_SITE_LOYALTY);
}

int32_t AllianceTerritoryProxy::alliance_tower_limit_level()
{
    return GameConfigValue<int32_t>(GameConfigGDS::ALLIANCE_TOWER_LIMIT_LEVEL, NAME).value_or(DEFAULT_TOWER_LIMIT_LEVEL);
}

void AllianceTerritoryProxy::PlaceAllianceBuilding(int32_t x, int32_t y, int32_t buildingTypeId, int64_t buildingObjId,
    std::function<void()> callback, int32_t use_gold, int32_t scene_obj_type)
{
    // NetProxy takes use_gold ahead of the callback, while this method takes it after; keep that
    // in mind when changing either list.
    if (auto net = NetProxy::Instance())
        net->PlaceAllianceBuilding(x, y, buildingTypeId, buildingObjId, use_gold, std::move(callback), scene_obj_type);
}

std::string AllianceTerritoryProxy::GetResourceSiteName(int32_t mapType)
{
    // FOOD to GOLD.
    static constexpr std::array<std::string_view, 5> NAMES { "building.allianceresource.farm", "building.allianceresource.sawmill",
        "building.allianceresource.quarry", "building.allianceresource.mine", "building.allianceresource.gold" };
    constexpr int32_t FOOD = 4;
    // Valid types run from 4 to 8: type 6 gives index 2, the quarry, while 3 and 9 give an empty
    // string. The bound follows the size of NAMES, so a name added at the end extends the range.
    if (mapType < FOOD || mapType >= FOOD + static_cast<int32_t>(NAMES.size()))
        return {};
    return ZR::Translate(NAMES[static_cast<size_t>(mapType - FOOD)]);
}

std::string AllianceTerritoryProxy::GetBuildingIco(int32_t typeId, bool damaged)
{
    // By type id 1 to 3.
    static constexpr std::array<std::string_view, 3> ICONS { "Textures/Map/map_alliancecity/alliance_city",
        "Textures/Map/map_alliancecity/alliance_city_flag", "Textures/Map/map_alliancecity/alliance_resource_tower" };
    // The signed check comes before the cast below, so zero and negative ids return an empty path.
    // Id 2 when damaged gives the city flag path with "_destroy" at its end.
    if (typeId < 1 || typeId > static_cast<int32_t>(ICONS.size()))
        return {};
    return std::string(ICONS[static_cast<size_t>(typeId - 1)]) + (damaged ? "_destroy" : "");
}

void AllianceTerritoryProxy::SetTowerSickle(engine::UITexture& texture, const ZRClient::AllianceBuildingVO* building)
{
    auto* object = texture.Object();
    // A null building counts as no tower, so the texture is hidden. Setting the state both ways
    // lets the same texture be used again for another building.
    const bool tower = building && building->IsTower();
    if (object)
        object->SetActive(tower);
    // The rectangle is an offset and a size within the texture: both states show a piece of 0.09
    // by 0.09, and only the horizontal start differs, 0.411 when damaged and 0.15 otherwise.
    if (tower)
        texture.SetUVRect({ building->IsDamaged() ? 0.411f : 0.15f, 0.5f, 0.09f, 0.09f });
}
