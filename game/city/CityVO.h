#pragma once
#include "core/records/ZRClientVO.h"
#include "core/utils/FlatMap.h"
#include "core/utils/SeedIndex.h"
#include "game/city/BuildingVO.h"
#include "game/city/Worker.h"
#include "game/troops/TroopVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZRServer {
struct ReceiveInitCityVO;
}

namespace ZRClient {

// The player's city: where it stands, its state, its buildings, troops, traps and timed
// jobs.
struct CityVO : ZRClientVO {
    int64_t id { 0 };
    std::string name;
    int32_t xCoord { 0 }, yCoord { 0 }, level { 0 }, defence { 0 }, update_time { 0 };
    // As sent: rune_is_lock, equip_class_is_lock.
    int32_t isLockRune { 0 }, isLockEquipSet { 0 };
    // The slot lock table as sent (lock_slot); none until seeded.
    std::optional<ZR::IdCounts> lockSlots;
    // Held in the city, one record a type, in the order the types first came.
    std::vector<TroopPtr> troops, traps;
    // The pushed city states' filtered list, as the state push sends it.
    std::vector<int32_t> filtered_states;

    std::vector<BuildingPtr> buildings;
    // Each also stands in buildings.
    std::vector<BuildingPtr> farms, woods, stones, ores, hospitals;
    std::vector<WorkerPtr> workers;
    // What CheckAllResources found last.
    std::vector<int64_t> showProduceList;
    int32_t from_world_id { 0 }, to_world_id { 0 };
    // The city states; none until seeded. Set through SetStates.
    std::optional<std::vector<int32_t>> states;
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
    // Counts the jobs dropped, for an index of them to know it is behind.
    uint64_t WorkerRemovals() const { return m_workerRemovals; }
    // Append; the seeding finds a type's record before it adds one.
    void AddTroops(TroopPtr troop);
    void AddTraps(TroopPtr trap);
    // The first record of that type id; null when none.
    TroopPtr FindTroopById(int32_t typeId) const;
    TroopPtr FindTrapById(int32_t typeId) const;
    // New lists of the records with a count above 0: the troops in the troop order, the
    // traps higher level first.
    std::vector<TroopPtr> FindPlayerTroops() const;
    std::vector<TroopPtr> FIndPalyerTraps() const;
    // The state list, empty while none was seeded.
    const std::vector<int32_t>& States() const;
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
    // While a list of buildings seeds, FindBuildingById looks ids up in an index built once
    // (AddBuildings and RemoveBuilding keep it) instead of walking the buildings per entry.
    class SeedingBuildings final {
    public:
        explicit SeedingBuildings(CityVO& city);
        ~SeedingBuildings();
        SeedingBuildings(const SeedingBuildings&) = delete;
        SeedingBuildings& operator=(const SeedingBuildings&) = delete;

    private:
        CityVO& m_city;
        bool m_opened { false };
    };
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
    // Power sums: the troops in the city and on busy marches and the traps by unit power,
    // the buildings by their level's power.
    int32_t buildingPower() const;
    int32_t troopPower() const;
    int32_t trapPower() const;
    // Troops per march: the first drill grounds' MARCH_CAPACITY with the player's bonus,
    // truncated; 0 without drill grounds.
    int32_t MaxMarchCapacity() const;
    // The hospitals' HOSPITAL_VOLUME, each with the player's bonus and truncated.
    int32_t woundedCapacity() const;
    // The wall repair wait ends the configured repair time after the last defence update.
    int32_t getRepairEndTime() const;
    // Seconds left of that wait, never below 0.
    int32_t getRepairWallLeftTime() const;

private:
    std::vector<BuildingPtr>* KindList(int32_t typeId);
    using BuildingIndex = ZR::SeedIndex<int64_t, BuildingPtr>;
    std::shared_ptr<BuildingIndex> m_buildingIndex;
    uint64_t m_workerRemovals { 0 };
};

}
