#include "game/city/CityVO.h"
#include "content/tables/BuildingConstants.h"
#include "net/records/CityRecords.h"
#include <algorithm>
#include <utility>

namespace ZRClient {

void CityVO::Seed(const ZRServer::ReceiveInitCityVO& city)
{
    id = city.city_id;
    name = city.name;
    xCoord = city.xCoord;
    yCoord = city.yCoord;
    level = city.level;
    defence = city.defence;
    update_time = city.update_time;
    filtered_states = city.filtered_states;
    states = city.states;
    durability = city.durability;
    durability_update = city.durability_update;
    lock_slot = city.lock_slot;
    from_world_id = city.from_world_id;
    to_world_id = city.to_world_id;
    move_city_reason = city.move_city_reason;
    rune_is_lock = city.rune_is_lock;
    equip_class_is_lock = city.equip_class_is_lock;
}

WorkerPtr CityVO::FindWorker(int64_t workerId, WorkerType type) const
{
    const auto it = std::find_if(workers.begin(), workers.end(), [&](const WorkerPtr& w) { return w->id == workerId && w->type == type; });
    return it != workers.end() ? *it : nullptr;
}

void CityVO::AddWorker(WorkerPtr worker)
{
    if (worker)
        workers.push_back(std::move(worker));
}

void CityVO::RemoveWorker(const WorkerPtr& worker)
{
    const auto it = std::find(workers.begin(), workers.end(), worker);
    if (it != workers.end())
        workers.erase(it);
}

BuildingPtr CityVO::FindBuildingBySlot(int32_t slot) const
{
    const auto it = std::find_if(buildings.begin(), buildings.end(), [&](const BuildingPtr& b) { return b->slot == slot; });
    return it != buildings.end() ? *it : nullptr;
}

void CityVO::AddBuildings(BuildingPtr building)
{
    if (building)
        buildings.push_back(std::move(building));
}

BuildingPtr CityVO::FindBuildingById(int64_t buildingId) const
{
    const auto it = std::find_if(buildings.begin(), buildings.end(), [&](const BuildingPtr& b) { return b->id == buildingId; });
    return it != buildings.end() ? *it : nullptr;
}

namespace {

BuildingPtr FirstOfType(const std::vector<BuildingPtr>& buildings, BuildingConstants type)
{
    const auto it = std::find_if(buildings.begin(), buildings.end(), [&](const BuildingPtr& b) { return b->type_id == static_cast<int32_t>(type); });
    return it != buildings.end() ? *it : nullptr;
}

}

BuildingPtr CityVO::FindCollegeBuilding() const { return FirstOfType(buildings, BuildingConstants::COLLEGE); }

bool CityVO::FindBuildingByType(int32_t typeId) const
{
    return std::any_of(buildings.begin(), buildings.end(), [&](const BuildingPtr& b) { return b->type_id == typeId; });
}

BuildingPtr CityVO::getCastleBuilding() const { return FirstOfType(buildings, BuildingConstants::CASTLE); }

}
