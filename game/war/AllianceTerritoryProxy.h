#pragma once
#include "core/mvc/Proxy.h"
#include "core/map/MapCoord.h"
#include "game/war/AllianceTerritoryVO.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {
class MapCellVO;
}
namespace ZRServer {
struct AllianceBuildingResultVO;
}
namespace engine {
class UITexture;
}
struct NetIndicatorVO;

// The alliance territory: its buildings, merged from the territory replies, and what the
// map's cells ask of it. The placement on the map and the territory views come with the
// territory screens.
class AllianceTerritoryProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceTerritoryProxy";
    AllianceTerritoryProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceTerritoryProxy> Instance() { return FindRegistered<AllianceTerritoryProxy>(NAME); }

    AllianceTerritoryVO territory;

    // The reply merged for the one type, or for each type of the list in order.
    void SeedTerritoryInfo(const ZRServer::AllianceBuildingResponseVO& reply, int32_t type);
    void SeedTerritoryInfo(const ZRServer::AllianceBuildingResponseVO& reply, const std::vector<int32_t>& types);

    // Request 16201 for the types (AllianceBuildingType values), merged a type at a time.
    void GetAllianceBuildingInfo(int32_t type, std::shared_ptr<NetIndicatorVO> indicator = {});
    void GetAllianceBuildingInfo(const std::vector<int32_t>& types, std::shared_ptr<NetIndicatorVO> indicator = {});
    // Request 16202: the callback gets the detail; the territory stays as it is.
    void GetAllianceBuildingDetails(int64_t objid, std::function<void(const ZRServer::AllianceBuildingResultVO&)> callback,
        std::shared_ptr<NetIndicatorVO> indicator = {});
    // Request 16203: the building is merged back unplaced with value 0.
    void InvokeAllianceBuilding(int32_t typeId, int64_t buildingObjId, std::function<void()> callback = {});

    // Starts placing the building on the map at its start cell; false (and an alert) for
    // a rank that may not place, or no building.
    bool PlaceBuilding(const ZRClient::AllianceBuildingPtr& building);
    // The building last sent into placement.
    ZRClient::AllianceBuildingPtr placingBuilding;
    // Where placement starts: the territory dialog's cell, else by kind.
    MapCoord GetPlaceCoord(const ZRClient::AllianceBuildingVO& vo) const;

    // Request 16200; scene_obj_type goes only when not 0.
    void PlaceAllianceBuilding(int32_t x, int32_t y, int32_t buildingTypeId, int64_t buildingObjId, std::function<void()> callback, int32_t use_gold,
        int32_t scene_obj_type = 0);

    // An alliance city among the map's cached territories stands on the cell's local
    // coordinate or next to it.
    bool IsInAllianceCityRange(const ZRClient::MapCellVO& cell) const;
    // The translated name of an alliance resource site of map object type 4 to 8; empty
    // for any other type.
    static std::string GetResourceSiteName(int32_t mapType);
    // The map picture of an alliance city (1), flag (2) or resource tower (3), its
    // "_destroy" form when damaged; empty for any other type.
    static std::string GetBuildingIco(int32_t typeId, bool damaged);
    // The resource tower's status mark: its cut of the atlas by damage; hidden for any
    // other building (or none).
    static void SetTowerSickle(engine::UITexture& texture, const ZRClient::AllianceBuildingVO* building);

    // Of the current tower level, one a site kind 4 to 7 (configuration 120012, 120013);
    // the built-in 10 and 30000 where the list has no such row.
    std::array<int32_t, 4> alliance_resource_upper_limit() const;
    std::array<int32_t, 4> alliance_resource_loyalty() const;
    // Configuration 120011, 5 by default.
    static int32_t alliance_tower_limit_level();
};
