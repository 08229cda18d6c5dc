#pragma once
#include "core/mvc/Proxy.h"
#include "game/war/AllianceTerritoryVO.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {
class MapCellVO;
}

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

    // Starts placing the building on the map: it becomes the one being placed. False for
    // no building.
    bool PlaceBuilding(const ZRClient::AllianceBuildingPtr& building);
    ZRClient::AllianceBuildingPtr placingBuilding;

    // Request 16200; scene_obj_type goes only when not 0.
    void PlaceAllianceBuilding(int32_t x, int32_t y, int32_t buildingTypeId, int64_t buildingObjId, std::function<void()> callback, int32_t use_gold,
        int32_t scene_obj_type = 0);
    // The map picture of the city, a flag or the resource tower ("_destroy" when damaged);
    // empty for any other type.
    static std::string GetBuildingIco(int32_t typeId, bool damaged);

    // An alliance city among the map's cached territories stands on the cell's local
    // coordinate or next to it.
    bool IsInAllianceCityRange(const ZRClient::MapCellVO& cell) const;
    // The translated name of an alliance resource site of map object type 4 to 8; empty
    // for any other type.
    static std::string GetResourceSiteName(int32_t mapType);
};
