#pragma once
#include "core/records/ZRClientVO.h"
#include "core/utils/FlatMap.h"
#include "game/city/BuildingVO.h"
#include "game/city/Worker.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ZRServer {
struct ReceiveInitCityVO;
}

namespace ZRClient {

// The player's city: where it stands, its state, its buildings and timed jobs.
struct CityVO : ZRClientVO {
    int64_t id { 0 };
    std::string name;
    int32_t xCoord { 0 }, yCoord { 0 }, level { 0 }, defence { 0 }, update_time { 0 };
    std::vector<int32_t> filtered_states, states;
    int32_t durability { 0 }, durability_update { 0 };
    ZR::IdCounts lock_slot;
    int32_t from_world_id { 0 }, to_world_id { 0 }, move_city_reason { 0 }, rune_is_lock { 0 }, equip_class_is_lock { 0 };

    std::vector<BuildingPtr> buildings;
    std::vector<WorkerPtr> workers;

    // Copies the server's city record (not the buildings and jobs).
    void Seed(const ZRServer::ReceiveInitCityVO& city);
    // The held job with that id and type; null when none.
    WorkerPtr FindWorker(int64_t id, WorkerType type) const;
    WorkerPtr FindWorker(int64_t id, int32_t type) const { return FindWorker(id, static_cast<WorkerType>(type)); }
    // Appends; the list keeps the order of arrival.
    void AddWorker(WorkerPtr worker);
    // Drops that record (the same object), if held.
    void RemoveWorker(const WorkerPtr& worker);
    // The building with that id; null when none.
    BuildingPtr FindBuildingById(int64_t id) const;
    BuildingPtr FindBuilding(int64_t id) const { return FindBuildingById(id); }
    // The first college; null when none.
    BuildingPtr FindCollegeBuilding() const;
    // Whether the city has a building of that type.
    bool FindBuildingByType(int32_t typeId) const;
    // The first building standing on that slot; null when the slot is empty.
    BuildingPtr FindBuildingBySlot(int32_t slot) const;
    // Appends a building record (the castle and the per-kind lookups read the one list).
    void AddBuildings(BuildingPtr building);
    // The castle; null before the buildings are seeded.
    BuildingPtr getCastleBuilding() const;
};

}
