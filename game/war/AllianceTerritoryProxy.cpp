#include "game/war/AllianceTerritoryProxy.h"

void AllianceTerritoryProxy::SeedTerritoryInfo(const ZRServer::AllianceBuildingResponseVO& reply, int32_t type) { territory.SeedBuildings(reply, type); }

void AllianceTerritoryProxy::SeedTerritoryInfo(const ZRServer::AllianceBuildingResponseVO& reply, const std::vector<int32_t>& types)
{
    for (int32_t type : types)
        territory.SeedBuildings(reply, type);
}
