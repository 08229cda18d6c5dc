/*
 * Converts the cells of troop, monster, campsite and monster game rows into cost maps,
 * requirements, pairs and reward triples. List cells stay in the rows as text and are parsed again
 * on each call, so callers that need a result often should keep it. Monster costs follow
 * Utils::ResCostOrder, while troop costs follow a column order of their own.
 */
#include "content/tables/TroopTables.h"
#include "content/tables/ResCostOrder.h"
#include <cmath>
#include <limits>

namespace {
// The count of the first pair of a stone list, when the cell is present as a list.
int32_t FirstStoneCount(const std::string& cell, std::string_view column)
{
    // Text that is no list counts as 0, but a list without pairs throws, so pairs[0] below exists.
    // Pairs [7, 3] and [8, 5] give 3.
    if (!csv::IsListCell(cell))
        return 0;
    PairList pairs = csv::ReadIntArrays(cell, column, 2);
    if (pairs.empty())
        throw GDSError("GDS list cell " + std::string(column) + ": \"" + cell + "\" holds no pair");
    return pairs[0][1];
}

std::optional<PairList> OptionalPairs(const std::string& cell, std::string_view column)
{
    // Only an empty cell gives nullopt; other text goes to the reader, even text FirstStoneCount
    // would count as 0.
    if (cell.empty())
        return std::nullopt;
    return csv::ReadIntArrays(cell, column, 2);
}

IntArray Advantage(const std::string& cell, std::string_view column)
{
    return csv::IsListCell(cell) ? csv::ReadJsonIntArray(cell, column) : IntArray {};
}

// The triples of BUILD_COST that give each resource of the display order.
template <typename Emit>
void ForEachBuildCost(const MonsterGDS& row, Emit emit)
{
    RewardList triples = csv::ReadIntArrays(row.BUILD_COST, "BUILD_COST", 3);
    // The outer loop runs over resources, so the output order doesn't depend on the cell. Triples
    // for food 50, wood 20 and wood 30 emit wood 20, then food 50; the break drops the second
    // wood.
    for (CostConstants key : Utils::ResCostOrder) {
        const auto resource = static_cast<int32_t>(key);
        for (const auto& triple : triples) {
            if (triple[0] == static_cast<int32_t>(RewardTypeConstants::RESOURCE) && triple[1] == resource) {
                emit(key, triple[2]);
                break;
            }
        }
    }
}
}

CostMap32 UnitsGDS::ParseCost() const
{
    CostMap32 cost;
    const std::array<std::pair<CostConstants, int32_t>, 10> columns { { { CostConstants::COST_TIME, COST_TIME },
        { CostConstants::COST_TIME_HEAL, COST_TIME_HEAL }, { CostConstants::COST_FOOD, COST_FOOD }, { CostConstants::COST_FOOD_HEAL, COST_FOOD_HEAL },
        { CostConstants::COST_WOOD, COST_WOOD }, { CostConstants::COST_WOOD_HEAL, COST_WOOD_HEAL }, { CostConstants::COST_STONE, COST_STONE },
        { CostConstants::COST_STONE_HEAL, COST_STONE_HEAL }, { CostConstants::COST_ORE, COST_ORE }, { CostConstants::COST_ORE_HEAL, COST_ORE_HEAL } } };
    for (const auto& [key, amount] : columns) {
        // Zero gets an entry here, unlike in the research costs; only a negative amount leaves its
        // key out.
        if (amount >= 0)
            cost.Set(key, amount);
    }
    cost.Set(CostConstants::COST_ITEM, FirstStoneCount(COST_TRAINING_STONE, "COST_TRAINING_STONE"));
    cost.Set(CostConstants::COST_ITEM_HEAL, FirstStoneCount(COST_TRAINING_STONE_HEAL, "COST_TRAINING_STONE_HEAL"));
    return cost;
}

std::optional<PairList> UnitsGDS::ParseCostTrainingStone() const
{
    return OptionalPairs(COST_TRAINING_STONE, "COST_TRAINING_STONE");
}

std::optional<PairList> UnitsGDS::ParseCostTrainingStoneHeal() const
{
    return OptionalPairs(COST_TRAINING_STONE_HEAL, "COST_TRAINING_STONE_HEAL");
}

ZRClient::RequireVO UnitsGDS::ParseRequire() const
{
    ZRClient::RequireVO require;
    // Both the building and its level must be at least 1, otherwise the buildings map stays empty.
    if (REQ_BUILDING >= 1 && REQ_BUILDING_LV >= 1)
        require.buildings.Set(REQ_BUILDING, REQ_BUILDING_LV);
    return require;
}

RewardMap UnitsGDS::ParseReward() const
{
    return RewardColumns(*this);
}

OrderedMap<TroopAdvantageType, IntArray> UnitsGDS::ParseAdvantage() const
{
    OrderedMap<TroopAdvantageType, IntArray> advantages;
    advantages.Set(TroopAdvantageType::FIRST, Advantage(ADVANTAGE_TYPE_1, "ADVANTAGE_TYPE_1"));
    advantages.Set(TroopAdvantageType::SECOND, Advantage(ADV_SECONDTYPE_2, "ADV_SECONDTYPE_2"));
    advantages.Set(TroopAdvantageType::THIRD, Advantage(ADV_SECONDTYPE_3, "ADV_SECONDTYPE_3"));
    return advantages;
}

void MonsterGDS::ParseCost(Int64Arrays& cost) const
{
    // Emptied first, so a container the caller reuses keeps no entries from another monster.
    cost.clear();
    ForEachBuildCost(*this, [&](CostConstants key, int32_t amount) { cost.push_back({ static_cast<int64_t>(key), amount }); });
}

void MonsterGDS::ParseCost(CostMap64& cost) const
{
    cost = {};
    ForEachBuildCost(*this, [&](CostConstants key, int32_t amount) { cost.Set(key, amount); });
}

int32_t CampsiteGDS::ActionCost(const PropertyCalculator& getProperty1) const
{
    // An empty calculator means the plain ACTION cost.
    const float value = getProperty1 ? getProperty1(PropertyConstants::HERO_ACTION_COST, static_cast<float>(ACTION)) : static_cast<float>(ACTION);
    // NaN would pass both range checks below and reach the cast, where converting it is undefined
    // behaviour.
    if (!std::isfinite(value))
        return ACTION;
    const float truncated = std::trunc(value);
    // As a float, the int32 maximum rounds up to 2147483648, so the test needs >= to keep that
    // value from the cast.
    if (truncated >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (truncated <= static_cast<float>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    // In range by now: 7.9 gives 7 and -7.9 gives -7.
    return static_cast<int32_t>(truncated);
}

PairList CampsiteGDS::ParseTroops() const
{
    return csv::ReadIntArrays(TROOPS_SET, "TROOPS_SET", 2);
}

RewardList CampsiteGDS::ParseCommonRewards() const
{
    return csv::ReadIntArrays(COMMON_REWARDS_CLIENT, "COMMON_REWARDS_CLIENT", 3);
}

std::optional<RewardList> CampsiteGDS::ParseFirstRewards() const
{
    // Lets callers tell a campsite without first rewards from one whose list was read.
    if (FIRST_REWARDS.empty())
        return std::nullopt;
    return csv::ReadIntArrays(FIRST_REWARDS, "FIRST_REWARDS", 3);
}

RewardList MonsterGameGDS::ParseRewardsDisplay() const
{
    return csv::ReadIntArrays(rewards_display, "rewards_display", 3);
}
