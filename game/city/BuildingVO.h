#pragma once
#include "content/tables/BuildingTables.h"
#include "content/tables/CostRecords.h"
#include "content/tables/PropertyConstants.h"
#include "core/records/ZRClientVO.h"
#include "core/utils/LazyBox.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace ZRServer {
struct ApiBuildingVO;
}

namespace ZRClient {

struct CityVO;

// How the city scene shows a building.
enum class BuildingState : int32_t {
    NORMAL = 0,
    Idle = 1,
    Building = 2,
};

// One building of the city: what the server sends for it, the rows of its type and level
// and, for the resource buildings, the estimate of what it has produced since the last
// collection. A building not built yet has level 0 and reads the level-1 row.
struct BuildingVO : ZRClientVO {
    // The owning city holds its records for the whole game; null for a record of no city.
    explicit BuildingVO(CityVO* owner = nullptr) : city(owner) { }

    CityVO* city { nullptr };
    int32_t collect_time { 0 };
    int32_t last_collect_count { 0 };
    int64_t id { 0 };
    // The rows and parsed maps are cached for the type and level they were read for, so
    // assigning these drops them as well; SetLevel also records whether the value changed.
    int32_t type_id { 0 };
    int32_t level { 0 };
    bool IsLevelChange { false };
    int32_t slot { 0 };
    // -1: removed.
    int32_t status { 0 };
    // Set by the last seed that came from collecting its resources.
    bool collected { false };
    BuildingState State { BuildingState::NORMAL };
    // Kept by the build list's rows.
    bool CanBuild { false };
    std::string BuildTip;
    bool IsInfoStatus { false };
    // The upgradability last reported by the upgrade check (1 or 0).
    int32_t currentCheckStatus { 0 };
    // Written by Produce.
    float currentProduceNum { 0 };
    float totalCapacity { 0 };
    // Whether the city shows this building's collection flag.
    bool haveCollectResource { false };

    void SetTypeId(int32_t value) { type_id = value; }
    void SetLevel(int32_t value);
    // Copies the server's record; the flag is kept in `collected`.
    void Seed(const ZRServer::ApiBuildingVO& building, bool fromCollect);

    // Null when the tables lack the type or the level.
    std::shared_ptr<BuildingGDS> typegds() const;
    std::shared_ptr<BuildingLevelGDS> levelgds() const;
    // TYPE in lower case; "ground" for a type the table lacks.
    std::string type_name() const;
    // The text key of a type's name without its table row: "building." + the lower-case
    // member name of the type (its number when it has none) + ".name".
    static std::string NameKey(int32_t typeId);
    std::string Name() const;
    std::string Desc() const;
    std::string Tips() const;
    std::string picPath() const;
    std::string ico() const;
    int32_t order() const;
    int32_t maxCount() const;
    int32_t maxLevel() const;
    // The owning city's buildings of this type.
    int32_t count() const;
    bool ReachMaxCount() const { return maxCount() >= 1 && count() >= maxCount(); }

    const CostMap64& cost() const;
    const RequireVO& require() const;
    const RewardMap& reward() const;
    // The level row's effects as listed: property ids or effect ids (property x 10 + kind).
    const EffectMap& effects() const;
    // The level's own value of a property under either key, the first entry; 0 without one.
    int32_t effect(PropertyConstants property) const { return FindEffect(property).value_or(0); }
    // The same; nothing when the row lists no such entry.
    std::optional<int32_t> FindEffect(PropertyConstants property) const;
    int32_t buildTime() const;
    int64_t costFood() const { return CostOf(CostConstants::COST_FOOD); }
    int64_t costWood() const { return CostOf(CostConstants::COST_WOOD); }
    int64_t costStone() const { return CostOf(CostConstants::COST_STONE); }
    int64_t costOre() const { return CostOf(CostConstants::COST_ORE); }
    // The item ids of the cost, 0 where the cost has no such entry; the count is the entry.
    int32_t needItemID() const;
    int32_t needItemID2() const;
    int32_t rewardPower() const;
    int32_t rewardXp() const;
    int32_t instantCost() const;
    int32_t clampLevel() const;

    // Per hour with the player's bonuses; 0 for every type but the four resource buildings.
    float Output() const;
    float Capacity() const;
    // When the store is full; the largest int32 (never) for a building without income.
    int32_t CollectTime() const;
    int32_t minCollectNum() const;
    bool NeedShowProduce() const { return currentProduceNum > static_cast<float>(minCollectNum()) && !haveCollectResource; }
    bool RearchMaxCapacity() const { return currentProduceNum >= totalCapacity; }
    // Not capped at 1; 0 for a store of no capacity.
    float resourcePercent() const { return totalCapacity > 0 ? currentProduceNum / totalCapacity : 0; }
    void Produce();
    void CollectResource();
    void ShowCollectResource() { haveCollectResource = true; }
    void HideCollectResource() { haveCollectResource = false; }

    // Whether the next level can be started now: a free building queue, below the
    // maximum level, the required buildings standing at their levels and the resources
    // held. Item costs play no part.
    bool CheckRequirements() const;

private:
    struct LevelCache {
        std::optional<std::pair<int32_t, int32_t>> key;
        std::shared_ptr<BuildingLevelGDS> row;
        std::optional<CostMap64> cost;
        std::optional<RequireVO> require;
        std::optional<RewardMap> reward;
        std::optional<EffectMap> effects;
    };
    int64_t CostOf(CostConstants key) const;
    LevelCache& Level() const;

    mutable std::optional<int32_t> m_typeKey;
    mutable std::shared_ptr<BuildingGDS> m_type;
    // Apart: most records are seeded and never read at their level.
    mutable ZR::LazyBox<LevelCache> m_level;
};

using BuildingPtr = std::shared_ptr<BuildingVO>;

}
