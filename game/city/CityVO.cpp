/*
 * Keeps the client's record of the player's city and answers questions about it. Server data is
 * copied in, buildings, troops, traps and jobs are added one at a time, and lookups, power sums,
 * capacities and prices are worked out from those lists on request. Some buildings stand both in
 * the main list and in a list of their kind, so changes go through AddBuildings and RemoveBuilding
 * to keep the two in step. Bonuses, held resources and item counts come from shared proxies, and a
 * missing proxy counts as no bonus or nothing held.
 */
#include "game/city/CityVO.h"
#include "content/GameConfigGDS.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/GDSError.h"
#include "content/tables/BuildingTables.h"
#include "core/logging/ZRLog.h"
#include "core/reward/GoldPrice.h"
#include "core/time/Settings.h"
#include "core/utils/RoundToInt.h"
#include "core/records/ZRGameVO.h"
#include "game/items/ItemProxy.h"
#include "game/map/MapCellVO.h"
#include "game/items/StoreProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/troops/TroopProxy.h"
#include "core/utils/IdText.h"
#include "core/utils/TruncateToInt.h"
#include "net/records/CityRecords.h"
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <utility>

namespace ZRClient {

void CityVO::Seed(const ZRServer::ReceiveInitCityVO& city)
{
    SeedPlace(city);
    SeedWorld(city);
}

void CityVO::SeedPlace(const ZRServer::ReceiveInitCityVO& city)
{
    id = city.city_id;
    name = city.name;
    // Coordinates outside the current kingdom are logged and the old place stays; the rest of the
    // record is still copied.
    if (MapCellVO::IsInKingdom(city.xCoord, city.yCoord, ZRGameVO::CurrentKid)) {
        xCoord = city.xCoord;
        yCoord = city.yCoord;
    } else {
        ZRLog::PrintfWarning("CityVO: city " + std::to_string(city.city_id) + " at (" + std::to_string(city.xCoord) + ", " + std::to_string(city.yCoord)
            + ") lies outside its kingdom, its place kept");
    }
    level = city.level;
    // Goes through the setter, not a plain assignment, so that the player's title follows the new
    // states.
    SetStates(city.states);
    lockSlots = city.lock_slot;
    isLockRune = city.rune_is_lock;
    isLockEquipSet = city.equip_class_is_lock;
}

void CityVO::SeedWorld(const ZRServer::ReceiveInitCityVO& city)
{
    from_world_id = city.from_world_id;
    to_world_id = city.to_world_id;
    // The wall repair wait is counted from update_time, so the defence and its time are taken from
    // the same record.
    defence = city.defence;
    update_time = city.update_time;
}

void CityVO::SetStates(std::vector<int32_t> value)
{
    constexpr int32_t FIRST_TITLE_STATE = 6, LAST_TITLE_STATE = 22;
    states = std::move(value);
    int32_t title = -1;
    // Walks the stored list because value has been moved from. A later title state overrides an
    // earlier one: states 24, 8, 10 give title 4, from 10 - 6.
    for (const int32_t state : *states) {
        if (state >= FIRST_TITLE_STATE && state <= LAST_TITLE_STATE)
            title = state - FIRST_TITLE_STATE;
    }
    // Written even when it is -1, which clears a title the new states no longer carry. With no
    // player record yet the title is not kept for later.
    if (auto player = PlayerProxy::Instance(); player && player->playerVO)
        player->playerVO->title = title;
}

WorkerPtr CityVO::FindWorker(int64_t workerId, WorkerType type) const
{
    // Reads each job without a null check, relying on AddWorker to turn null jobs away. Both id
    // and type must match.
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
    // The counter moves only when a job was really erased, so asking to drop an unknown job does
    // not make an index look outdated.
    if (it != workers.end()) {
        workers.erase(it);
        ++m_workerRemovals;
    }
}

const std::vector<int32_t>& CityVO::States() const
{
    // One shared empty list, so the returned reference stays valid when no states were seeded.
    static const std::vector<int32_t> none;
    return states ? *states : none;
}

void CityVO::AddTroops(TroopPtr troop)
{
    if (troop)
        troops.push_back(std::move(troop));
}

void CityVO::AddTraps(TroopPtr trap)
{
    if (trap)
        traps.push_back(std::move(trap));
}

namespace {

TroopPtr FirstOfTypeId(const std::vector<TroopPtr>& list, int32_t typeId)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const TroopPtr& t) { return t && t->type_id == typeId; });
    return it != list.end() ? *it : nullptr;
}

std::vector<TroopPtr> Held(const std::vector<TroopPtr>& list)
{
    std::vector<TroopPtr> held;
    std::copy_if(list.begin(), list.end(), std::back_inserter(held), [](const TroopPtr& t) { return t && t->count > 0; });
    return held;
}

}

TroopPtr CityVO::FindTroopById(int32_t typeId) const { return FirstOfTypeId(troops, typeId); }

TroopPtr CityVO::FindTrapById(int32_t typeId) const { return FirstOfTypeId(traps, typeId); }

std::vector<TroopPtr> CityVO::FindPlayerTroops() const
{
    auto held = Held(troops);
    TroopProxy::SortTroopList(held);
    return held;
}

std::vector<TroopPtr> CityVO::FIndPalyerTraps() const
{
    auto held = Held(traps);
    // The stable sort keeps traps of equal level in the order they stand in the city.
    std::stable_sort(held.begin(), held.end(), [](const TroopPtr& a, const TroopPtr& b) { return a->Level() > b->Level(); });
    return held;
}

namespace {

// Skips null entries before calling pred, so the predicates passed in can take a plain reference.
// The first match in list order wins.
BuildingPtr FirstWhere(const std::vector<BuildingPtr>& buildings, auto pred)
{
    const auto it = std::find_if(buildings.begin(), buildings.end(), [&](const BuildingPtr& b) { return b && pred(*b); });
    return it != buildings.end() ? *it : nullptr;
}

BuildingPtr FirstOfType(const std::vector<BuildingPtr>& buildings, BuildingConstants type)
{
    return FirstWhere(buildings, [&](const BuildingVO& b) { return b.type_id == static_cast<int32_t>(type); });
}

}

std::vector<BuildingPtr>* CityVO::KindList(int32_t typeId)
{
    // Other types have no list of their own and give null; AddBuildings then puts them in the main
    // list only.
    switch (static_cast<BuildingConstants>(typeId)) {
    case BuildingConstants::HOSPITAL: return &hospitals;
    case BuildingConstants::FARM: return &farms;
    case BuildingConstants::LOGGINGCAMP: return &woods;
    case BuildingConstants::QUARRY: return &stones;
    case BuildingConstants::MINE: return &ores;
    default: return nullptr;
    }
}

void CityVO::AddBuildings(BuildingPtr building)
{
    if (!building)
        return;
    if (building->type_id == static_cast<int32_t>(BuildingConstants::CASTLE))
        CastleID = building->id;
    if (auto* kind = KindList(building->type_id))
        kind->push_back(building);
    // The index must be told before the move below, which leaves building empty. Outside a seeding
    // scope there is no index to keep.
    if (m_buildingIndex)
        m_buildingIndex->Added(building->id, building);
    buildings.push_back(std::move(building));
}

namespace {
int64_t BuildingId(const BuildingVO& b) { return b.id; }
}

CityVO::SeedingBuildings::SeedingBuildings(CityVO& city) : m_city(city)
{
    // An index already open belongs to an outer scope. This one then just uses it and leaves
    // m_opened false, so its destructor does not drop the index while the outer scope still needs
    // it.
    if (m_city.m_buildingIndex)
        return;
    // Built from the buildings already held, so records from before the scope are found too.
    m_city.m_buildingIndex = std::make_shared<BuildingIndex>(m_city.buildings, BuildingId);
    m_opened = true;
}

CityVO::SeedingBuildings::~SeedingBuildings()
{
    if (m_opened)
        m_city.m_buildingIndex.reset();
}

void CityVO::RemoveBuilding(const BuildingPtr& building)
{
    if (!building)
        return;
    // Goes through every list and not just the one KindList names, so the record is found in its
    // kind's list whatever its type_id says now. The main list comes last.
    for (auto* list : { &hospitals, &farms, &woods, &stones, &ores, &buildings }) {
        if (const auto it = std::find(list->begin(), list->end(), building); it != list->end()) {
            list->erase(it);
            // Only the main list feeds the index, and it is passed on as it stands after the
            // erase.
            if (list == &buildings && m_buildingIndex)
                m_buildingIndex->Removed(building->id, building, buildings, BuildingId);
        }
    }
}

BuildingPtr CityVO::FindBuildingById(int64_t buildingId) const
{
    // With an index open its answer is final; there is no fallback to the walk, so buildings
    // changed during seeding must go through AddBuildings and RemoveBuilding.
    if (m_buildingIndex)
        return m_buildingIndex->Find(buildingId);
    return FirstWhere(buildings, [&](const BuildingVO& b) { return b.id == buildingId; });
}

BuildingPtr CityVO::FindBuildingBySlot(int32_t slot) const
{
    return FirstWhere(buildings, [&](const BuildingVO& b) { return b.slot == slot; });
}

std::vector<BuildingPtr> CityVO::FindBuildingsByType(int32_t typeId) const
{
    std::vector<BuildingPtr> found;
    std::copy_if(buildings.begin(), buildings.end(), std::back_inserter(found), [&](const BuildingPtr& b) { return b && b->type_id == typeId; });
    return found;
}

bool CityVO::FindBuildingByType(int32_t typeId) const { return FindOneBuildingByType(typeId) != nullptr; }

BuildingPtr CityVO::FindOneBuildingByType(int32_t typeId) const
{
    return FirstWhere(buildings, [&](const BuildingVO& b) { return b.type_id == typeId; });
}

BuildingPtr CityVO::FindHighLevelBuildingByType(int32_t typeId) const
{
    BuildingPtr best;
    for (const auto& b : buildings) {
        // The strict comparison starting from 0 rules out level 0 and keeps the earlier of equals:
        // for levels 0, 5, 5 the second building is returned.
        if (b && b->type_id == typeId && b->level > (best ? best->level : 0))
            best = b;
    }
    return best;
}

BuildingPtr CityVO::getCastleBuilding() const { return FirstOfType(buildings, BuildingConstants::CASTLE); }
BuildingPtr CityVO::getWallsBuilding() const { return FirstOfType(buildings, BuildingConstants::WALLS); }
BuildingPtr CityVO::FindBarracksBuilding() const { return FirstOfType(buildings, BuildingConstants::BARRACKS); }
BuildingPtr CityVO::FindStablesBuilding() const { return FirstOfType(buildings, BuildingConstants::STABLES); }
BuildingPtr CityVO::FindRangeBuilding() const { return FirstOfType(buildings, BuildingConstants::RANGE); }
BuildingPtr CityVO::FindChariotBuilding() const { return FirstOfType(buildings, BuildingConstants::CHARIOT); }
BuildingPtr CityVO::FindEmbassyBuilding() const { return FirstOfType(buildings, BuildingConstants::EMBASSY); }
BuildingPtr CityVO::FindBlackSmithBuilding() const { return FirstOfType(buildings, BuildingConstants::BLACKSMITH); }
BuildingPtr CityVO::FindHallofwarBuilding() const { return FirstOfType(buildings, BuildingConstants::HALLOFWAR); }
BuildingPtr CityVO::FindDrillGroundsBuilding() const { return FirstOfType(buildings, BuildingConstants::DRILLGROUNDS); }
BuildingPtr CityVO::FindCollegeBuilding() const { return FirstOfType(buildings, BuildingConstants::COLLEGE); }
BuildingPtr CityVO::FindHospitalBuilding() const { return FirstOfType(buildings, BuildingConstants::HOSPITAL); }
BuildingPtr CityVO::FindMiracleBuilding() const { return FirstOfType(buildings, BuildingConstants::MIRACLE); }

const std::vector<int64_t>& CityVO::CheckAllResources()
{
    showProduceList.clear();
    for (const auto* list : { &farms, &woods, &stones, &ores }) {
        for (const auto& b : *list) {
            if (!b)
                continue;
            // Runs for each resource building on every call, whether or not its flag turns out to
            // be due.
            b->Produce();
            if (b->NeedShowProduce())
                showProduceList.push_back(b->id);
        }
    }
    return showProduceList;
}

bool CityVO::is_finish_new_user_protect() const
{
    constexpr int32_t BEGINNER_PROTECT_DONE = 24;
    const auto& held = States();
    return std::find(held.begin(), held.end(), BEGINNER_PROTECT_DONE) != held.end();
}

int32_t CityVO::instantBuildingCostGold(const BuildingVO& next) const
{
    // next describes the level to be reached, so its costs are used as they stand. A level past
    // the maximum cannot be bought and costs 0.
    if (next.level > next.maxLevel())
        return 0;
    auto player = PlayerProxy::Instance();
    float gold = 0;
    const std::array<std::pair<const char*, int64_t>, 4> resources { { { TimeResGoldGDS::FOOD, next.costFood() },
        { TimeResGoldGDS::WOOD, next.costWood() }, { TimeResGoldGDS::STONE, next.costStone() }, { TimeResGoldGDS::ORE, next.costOre() } } };
    // Without a player nothing counts as held and the full cost is priced.
    const std::array<int64_t, 4> held { player ? player->Food() : 0, player ? player->Wood() : 0, player ? player->Stone() : 0, player ? player->Ore() : 0 };
    // Each resource is priced on its own shortfall: needing 500 and holding 200 prices 300, while
    // holding 800 prices 0. The surplus of one resource does not pay for another.
    for (size_t i = 0; i < resources.size(); ++i)
        gold += Utils::res2Gold(resources[i].first, std::max<int64_t>(resources[i].second - held[i], 0));
    auto properties = PropertyProxy::Instance();
    const float time = properties ? properties->GetProperty1(PropertyConstants::BUILDING_SPEED, static_cast<float>(next.buildTime())) : static_cast<float>(next.buildTime());
    gold += Utils::res2Gold(TimeResGoldGDS::TIME, ZR::RoundToInt(time));
    auto items = ItemProxy::Instance();
    const std::array<std::pair<int32_t, CostConstants>, 2> costItems { { { next.needItemID(), CostConstants::COST_ITEM }, { next.needItemID2(), CostConstants::COST_ITEM_2 } } };
    for (const auto& [itemId, key] : costItems) {
        // An item slot counts only with an id of at least 1 and a positive amount in the cost
        // table. Needing 5, holding 2 at a store price of 10 adds 30 gold.
        const int64_t* needed = next.cost().Find(key);
        if (itemId < 1 || !needed || *needed <= 0)
            continue;
        const int64_t have = items ? items->getPlayerItemCount(itemId) : 0;
        if (have < *needed)
            gold += static_cast<float>(*needed - have) * static_cast<float>(StoreProxy::getStorePrice(itemId));
    }
    // Rounded down once, after all parts are added: parts of 10.6 and 2.6 would give 13, not 12.
    return Utils::floorToInt(gold);
}

namespace {

int32_t Clamp32(int64_t value)
{
    // Pins a value beyond the 32-bit range to its nearest end instead of letting it wrap:
    // 3000000000 becomes 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A configured value that is no number keeps the built-in 10 s rather than stopping the tick.
int32_t WallRepairTime()
{
    constexpr int32_t DEFAULT_REPAIR_TIME = 10;
    try {
        return GameConfigGDS::wall_repair_time();
    } catch (const GDSError& e) {
        ZRLog::PrintfError(std::string("CityVO: the wall repair time: ") + e.what());
    }
    return DEFAULT_REPAIR_TIME;
}

}

namespace {

int64_t PowerOf(const std::vector<TroopPtr>& list)
{
    // Unit power is widened before it is multiplied by the count, so a large stack does not
    // overflow 32 bits.
    int64_t sum = 0;
    for (const auto& t : list)
        if (t)
            sum += static_cast<int64_t>(t->Power()) * t->count;
    return sum;
}

float WithBonus(PropertyConstants property, float base)
{
    auto properties = PropertyProxy::Instance();
    // Without the property proxy the base value passes through unchanged.
    return properties ? properties->GetProperty1(property, base) : base;
}

}

int32_t CityVO::buildingPower() const
{
    int64_t sum = 0;
    for (const auto& b : buildings)
        if (b)
            sum += b->rewardPower();
    return Clamp32(sum);
}

int32_t CityVO::troopPower() const
{
    int64_t sum = PowerOf(troops);
    for (const auto& job : workers) {
        // Only busy march jobs that carry a troop list add to the sum; other jobs are passed over.
        if (!job || job->type != WorkerType::MARCH || !job->isBusy() || !job->marchWorker || !job->marchWorker->troops)
            continue;
        for (const auto& [key, count] : *job->marchWorker->troops) {
            // The march keeps its troops under type ids written as text. A key that does not parse
            // is logged and skipped, and the march's other troops still count.
            const auto typeId = ParseIdText<int32_t>(key);
            if (!typeId) {
                ZRLog::PrintfWarning("CityVO: a march troop under \"" + key + "\", not a type id; no power counted");
                continue;
            }
            // A throwaway record carrying just the type id, made to ask for the power of one unit.
            TroopVO unit;
            unit.type_id = *typeId;
            sum += static_cast<int64_t>(unit.Power()) * count;
        }
    }
    return Clamp32(sum);
}

int32_t CityVO::trapPower() const { return Clamp32(PowerOf(traps)); }

int32_t CityVO::MaxMarchCapacity() const
{
    const auto drill = FindDrillGroundsBuilding();
    if (!drill)
        return 0;
    return ZR::TruncateToInt(WithBonus(PropertyConstants::MARCH_CAPACITY, static_cast<float>(drill->effect(PropertyConstants::MARCH_CAPACITY))));
}

int32_t CityVO::woundedCapacity() const
{
    int64_t sum = 0;
    // Each hospital is truncated before it is added, so two of 100.6 give 200, not 201. One
    // without the volume effect adds nothing.
    for (const auto& hospital : hospitals) {
        const auto volume = hospital ? hospital->FindEffect(PropertyConstants::HOSPITAL_VOLUME) : std::nullopt;
        if (volume)
            sum += ZR::TruncateToInt(WithBonus(PropertyConstants::HOSPITAL_VOLUME, static_cast<float>(*volume)));
    }
    return Clamp32(sum);
}

// Widened before adding, so a late update_time cannot overflow the sum.
int32_t CityVO::getRepairEndTime() const { return Clamp32(int64_t { update_time } + WallRepairTime()); }

// With update_time 1000 and a repair time of 10 the wait ends at 1010: server time 1004 leaves 6,
// and 1020 leaves 0. CityProxy::CheckDefense takes 0 as the end of the wait.
int32_t CityVO::getRepairWallLeftTime() const { return Clamp32(std::max<int64_t>(0, int64_t { getRepairEndTime() } - Settings::ServerTime())); }

}
