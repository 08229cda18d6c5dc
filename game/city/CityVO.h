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
    // Each also stands in buildings.
    std::vector<BuildingPtr> farms, woods, stones, ores, hospitals;
    std::vector<WorkerPtr> workers;
    // What CheckAllResources found last.
    std::vector<int64_t> showProduceList;
    // The castle's id, set when the castle is added.
    int64_t CastleID { 0 };
    // While the wall repair wait runs; kept by the city model's defence check.
    bool isRepairWall { false };

    // Copies the server's city record (not the buildings and jobs): SeedPlace, then
    // SeedWorld.
    void Seed(const ZRServer::ReceiveInitCityVO& city);
    // Identity, place, level, states and locks.
    void SeedPlace(const ZRServer::ReceiveInitCityVO& city);
    // The kingdom ids of a stay elsewhere and the wall's defence.
    void SeedWorld(const ZRServer::ReceiveInitCityVO& city);
    // Stores the states and gives the player the title they carry: the last state 6 to 22
    // less 6, else -1.
    void SetStates(std::vector<int32_t> value);
    // The held job with that id and type; null when none.
    WorkerPtr FindWorker(int64_t id, WorkerType type) const;
    WorkerPtr FindWorker(int64_t id, int32_t type) const { return FindWorker(id, static_cast<WorkerType>(type)); }
    // Appends; the list keeps the order of arrival.
    void AddWorker(WorkerPtr worker);
    // Drops that record (the same object), if held.
    void RemoveWorker(const WorkerPtr& worker);
    // Appends to buildings and to the list of its kind; a castle sets CastleID.
    void AddBuildings(BuildingPtr building);
    // Drops the record from its kind's list and from buildings; CastleID stays.
    void RemoveBuilding(const BuildingPtr& building);
    const std::vector<BuildingPtr>& Buildings() const { return buildings; }
    const std::vector<BuildingPtr>& Farms() const { return farms; }
    const std::vector<BuildingPtr>& Woods() const { return woods; }
    const std::vector<BuildingPtr>& Stones() const { return stones; }
    const std::vector<BuildingPtr>& Ores() const { return ores; }
    const std::vector<BuildingPtr>& Hospitals() const { return hospitals; }

    // The first building with that id or on that slot; null when none.
    BuildingPtr FindBuildingById(int64_t id) const;
    BuildingPtr FindBuilding(int64_t id) const { return FindBuildingById(id); }
    BuildingPtr FindBuildingBySlot(int32_t slot) const;
    // The buildings of a type in list order, possibly none.
    std::vector<BuildingPtr> FindBuildingsByType(int32_t typeId) const;
    bool FindBuildingByType(int32_t typeId) const;
    BuildingPtr FindOneBuildingByType(int32_t typeId) const;
    // The highest level of the type, the first on ties; never one of level 0.
    BuildingPtr FindHighLevelBuildingByType(int32_t typeId) const;
    // The first building of one type; null when none.
    BuildingPtr getCastleBuilding() const;
    BuildingPtr getWallsBuilding() const;
    BuildingPtr FindBarracksBuilding() const;
    BuildingPtr FindStablesBuilding() const;
    BuildingPtr FindRangeBuilding() const;
    BuildingPtr FindChariotBuilding() const;
    BuildingPtr FindEmbassyBuilding() const;
    BuildingPtr FindBlackSmithBuilding() const;
    BuildingPtr FindHallofwarBuilding() const;
    BuildingPtr FindDrillGroundsBuilding() const;
    BuildingPtr FindCollegeBuilding() const;
    BuildingPtr FindHospitalBuilding() const;
    BuildingPtr FindMiracleBuilding() const;

    // Produces every resource building and lists those whose flag is due; the same list
    // object on every call.
    const std::vector<int64_t>& CheckAllResources();
    // The beginner protection is over (state 24).
    bool is_finish_new_user_protect() const;
    // The gold that finishes reaching next's level at once: the missing resources, the
    // time with the player's building speed and the missing items at store prices.
    int32_t instantBuildingCostGold(const BuildingVO& next) const;
    // The wall repair wait ends the configured repair time after the last defence update.
    int32_t getRepairEndTime() const;
    // Seconds left of that wait, never below 0.
    int32_t getRepairWallLeftTime() const;

private:
    std::vector<BuildingPtr>* KindList(int32_t typeId);
};

}
