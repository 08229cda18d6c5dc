/*
 * Turns a job's payload into a building record owned by the proxy's city, or by none without a
 * proxy. Once made, the record is kept, so later changes to the payload do not reach it.
 */
#include "game/city/BuildingWorker.h"
#include "game/city/CityProxy.h"
#include "net/records/CityRecords.h"
#include <memory>

namespace ZRClient {

BuildingPtr BuildingWorker::Building() const
{
    if (!cachedBuilding) {
        ZRServer::ApiBuildingVO standing;
        standing.building_id = b_id;
        standing.type_id = b_type;
        standing.level = to_level - 1;
        standing.slot = slot;
        auto city = CityProxy::Instance();
        auto building = std::make_shared<BuildingVO>(city ? &city->City : nullptr);
        building->Seed(standing, false);
        cachedBuilding = std::move(building);
    }
    return cachedBuilding;
}

}
