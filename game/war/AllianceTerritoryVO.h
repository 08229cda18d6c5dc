#pragma once
#include "game/war/AllianceBuildingVO.h"
#include <cstdint>
#include <vector>

namespace ZRServer {
struct AllianceBuildingResponseVO;
}

// The player's alliance territory: whether it is open, and every entry of it in arrival
// order (the city, the tower, flags, some of them placeholders, one entry a resource-site
// kind). Starts with the flag placeholders.
class AllianceTerritoryVO final {
public:
    static constexpr int32_t CITY = 1, FLAG = 2, TOWER = 3, RESOURCE_SITE = -1;
    // The map object type of alliance buildings, on the records the client makes.
    static constexpr int32_t ALLIANCE_BUILDING = 13;

    AllianceTerritoryVO() { InitFlag(); }

    bool haveOpen { false };
    std::vector<ZRClient::AllianceBuildingPtr> buildings;

    // The first city entry; without one a fresh unplaced placeholder on each call.
    ZRClient::AllianceBuildingPtr city() const;
    // The first tower entry; without one a fresh unplaced placeholder on each call.
    ZRClient::AllianceBuildingPtr tower() const;
    std::vector<ZRClient::AllianceBuildingPtr> flags() const;
    // Placed flags plus one, no more than there are flag entries.
    int32_t flagNumber() const;
    std::vector<ZRClient::AllianceBuildingPtr> resource_sites() const;
    bool HaveNotPlaceBuildings() const;
    // The player's rank may place and retract buildings (R4, R5).
    static bool CanPlace();
    // True for the city itself; for any other kind, the city is placed and finished.
    bool HaveBuildCity(int32_t typeId) const;
    bool HasBeenBuildCity(int32_t typeId) const { return haveOpen && HaveBuildCity(typeId); }
    bool HaveBuildTower() const;
    // Replaces the flag entries by placeholders, as many as the city's level allows.
    void InitFlag();
    // Configuration 120007's pairs {city level, flags}; levels below 2 count as 1; 6 when
    // no pair matches, and before the static data is known (the placeholders the proxy
    // starts with).
    static int32_t GetFlagNumberByLevel(int32_t level);
    // Merges a territory reply for one requested type (-1, 1, 2 or 3).
    void SeedBuildings(const ZRServer::AllianceBuildingResponseVO& reply, int32_t type);

private:
    ZRClient::AllianceBuildingPtr NewEntry(int32_t typeId) const;
};
