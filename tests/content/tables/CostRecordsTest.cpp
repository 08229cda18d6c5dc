/*
 * Checks how table rows turn their cost, requirement, reward and effect columns into ordered maps.
 * The tests fill rows by hand, call the Parse methods and compare the result as a vector of pairs,
 * so a wrong order fails just as a wrong value does. Zeros are treated differently by kind of row:
 * building and research costs leave them out, while troop costs keep them.
 */
#include "content/tables/BuildingTables.h"
#include "content/tables/ResCostOrder.h"
#include "content/tables/ResearchTables.h"
#include "content/tables/TroopTables.h"
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using C = CostConstants;

template <typename K, typename V>
std::vector<std::pair<K, V>> Entries(const OrderedMap<K, V>& map)
{
    return { map.begin(), map.end() };
}

TEST(CostRecords, ResCostOrderListsWoodBeforeFood)
{
    // Wood has id 2 and food id 1, so sorting by id would not give this order.
    EXPECT_EQ(Utils::ResCostOrder, (std::array<C, 4> { C::COST_WOOD, C::COST_FOOD, C::COST_STONE, C::COST_ORE }));
    EXPECT_EQ(static_cast<int>(Utils::ResCostOrder[0]), 2);
    EXPECT_EQ(static_cast<int>(Utils::ResCostOrder[1]), 1);
    // A resource id is a cost key as it stands.
    EXPECT_EQ(static_cast<int>(ResourceConstants::ORE), static_cast<int>(C::COST_ORE));
    EXPECT_EQ(static_cast<int>(C::COST_ITEM_2_HEAL), 13);
    EXPECT_EQ(static_cast<int>(RewardTypeConstants::EQUIP), 6);
    EXPECT_EQ(static_cast<int>(TroopAdvantageType::THIRD), 3);
}

struct BuildingCostCase {
    const char* name;
    BuildingLevelGDS row;
    std::vector<std::pair<C, int64_t>> cost;
};

// The parameters take food before wood, while the parsed cost lists wood first. In the calls
// below, 200, 100 therefore means food 200 and wood 100.
BuildingLevelGDS Level(int32_t item, int32_t count, int32_t item2, int32_t count2, int32_t time, int64_t food, int64_t wood, int64_t stone, int64_t ore)
{
    BuildingLevelGDS row;
    row.COST_ITEM = item;
    row.COST_ITEM_CNT = count;
    row.COST_ITEM_2 = item2;
    row.COST_ITEM_CNT_2 = count2;
    row.COST_TIME = time;
    row.COST_FOOD = food;
    row.COST_WOOD = wood;
    row.COST_STONE = stone;
    row.COST_ORE = ore;
    return row;
}

TEST(CostRecords, BuildingLevelCostOrder)
{
    // An item counts only with a positive id and a positive count. In the last case id -1 with
    // count 5 and id 1 with count -2 both drop out, which leaves stone 7.
    const std::vector<BuildingCostCase> cases {
        { "an item without a count is left out", Level(5, 0, 0, 0, 0, 0, 0, 0, 0), {} },
        { "the item entry holds the count, not the id", Level(5, 3, 0, 0, 0, 0, 0, 0, 0), { { C::COST_ITEM, 3 } } },
        { "wood before food", Level(0, 0, 0, 0, 0, 200, 100, 0, 0), { { C::COST_WOOD, 100 }, { C::COST_FOOD, 200 } } },
        { "items, time, then the resources", Level(40001, 2, 40002, 1, 60, 4, 3, 2, 1),
            { { C::COST_ITEM, 2 }, { C::COST_ITEM_2, 1 }, { C::COST_TIME, 60 }, { C::COST_WOOD, 3 }, { C::COST_FOOD, 4 }, { C::COST_STONE, 2 },
                { C::COST_ORE, 1 } } },
        { "zero and negative amounts are left out", Level(-1, 5, 1, -2, 0, -5, 0, 7, 0), { { C::COST_STONE, 7 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Entries(c.row.ParseCost()), c.cost);
    }
}

TEST(CostRecords, BuildingLevelRequirementRewardAndEffects)
{
    BuildingLevelGDS row;
    // Both requirements name building 5. The map holds one entry per building, so level 4 from the
    // second pair replaces level 2.
    row.REQ_BUILDING1 = 5;
    row.REQ_BUILDING1_LV = 2;
    row.REQ_BUILDING2 = 5;
    row.REQ_BUILDING2_LV = 4;
    row.REWARD_XP = 0;
    row.REWARD_POWER = 9;
    row.EFFECT_1 = 1010021;
    row.EFFECT_1_VALUE = 4;
    // An effect id of 0 drops the pair, even though its value is 8.
    row.EFFECT_2 = 0;
    row.EFFECT_2_VALUE = 8;
    row.EFFECT_3 = 1010031;
    row.EFFECT_3_VALUE = 6;
    row.EFFECT_4 = 1010021;
    row.EFFECT_4_VALUE = 9;
    auto require = row.ParseRequire();
    EXPECT_EQ(Entries(require.buildings), (std::vector<std::pair<int32_t, int32_t>> { { 5, 4 } }));
    EXPECT_TRUE(require.resources.empty() && require.items.empty() && require.research.empty());
    EXPECT_EQ(Entries(row.ParseReward()), (std::vector<std::pair<RewardConstatns, int32_t>> { { RewardConstatns::REWARD_POWER, 9 } }));
    // A later pair of the same effect overwrites the value and keeps the place.
    EXPECT_EQ(Entries(row.ParseEffect()), (std::vector<std::pair<int32_t, int32_t>> { { 1010021, 9 }, { 1010031, 6 } }));

    // The ids now differ, but the second pair drops out because its level is 0.
    row.REQ_BUILDING1 = 16;
    row.REQ_BUILDING2_LV = 0;
    EXPECT_EQ(Entries(row.ParseRequire().buildings), (std::vector<std::pair<int32_t, int32_t>> { { 16, 2 } }));
}

TEST(CostRecords, ResearchLevelCost)
{
    // Stone is never set and so is missing from the result.
    ResearchLevelGDS row;
    row.COST_TIME = 300;
    row.COST_FOOD = 100;
    row.COST_WOOD = 150;
    row.COST_ORE = 1;
    EXPECT_EQ(Entries(row.ParseCost()), (std::vector<std::pair<C, int64_t>> { { C::COST_TIME, 300 }, { C::COST_WOOD, 150 }, { C::COST_FOOD, 100 }, { C::COST_ORE, 1 } }));
}

TEST(CostRecords, TroopCostHasEveryEntryEvenAtZero)
{
    // An untouched row gives twelve entries, each amount followed by its healing counterpart. Food
    // comes before wood here, unlike in building costs.
    UnitsGDS row;
    EXPECT_EQ(Entries(row.ParseCost()),
        (std::vector<std::pair<C, int32_t>> { { C::COST_TIME, 0 }, { C::COST_TIME_HEAL, 0 }, { C::COST_FOOD, 0 }, { C::COST_FOOD_HEAL, 0 },
            { C::COST_WOOD, 0 }, { C::COST_WOOD_HEAL, 0 }, { C::COST_STONE, 0 }, { C::COST_STONE_HEAL, 0 }, { C::COST_ORE, 0 },
            { C::COST_ORE_HEAL, 0 }, { C::COST_ITEM, 0 }, { C::COST_ITEM_HEAL, 0 } }));

    row.COST_TIME = 20;
    // A negative amount removes the entry, whereas a zero keeps it.
    row.COST_WOOD_HEAL = -1;
    // The cost takes just the count of the first pair: 2 here, with the id 60001 and the whole
    // second pair left aside.
    row.COST_TRAINING_STONE = "[[60001,2],[60003,7]]";
    row.COST_TRAINING_STONE_HEAL = "[[60002,1]]";
    auto cost = row.ParseCost();
    EXPECT_EQ(*cost.Find(C::COST_TIME), 20);
    EXPECT_FALSE(cost.Contains(C::COST_WOOD_HEAL));
    EXPECT_EQ(*cost.Find(C::COST_ITEM), 2);
    EXPECT_EQ(*cost.Find(C::COST_ITEM_HEAL), 1);
}

TEST(CostRecords, TrainingStonesWithBracesAreAbsentForTheCostButStillRead)
{
    UnitsGDS row;
    row.COST_TRAINING_STONE = "{{60001,2}}";
    EXPECT_EQ(*row.ParseCost().Find(C::COST_ITEM), 0);
    EXPECT_EQ(row.ParseCostTrainingStone(), (PairList { { 60001, 2 } }));
    // A cell that was never filled gives nullopt, so callers can tell it from a list without
    // entries.
    EXPECT_EQ(row.ParseCostTrainingStoneHeal(), std::nullopt);
    row.COST_TRAINING_STONE = "[]";
    EXPECT_THROW(row.ParseCost(), GDSError); // a present list with no first pair
}

TEST(CostRecords, TroopRequirementRewardAndAdvantages)
{
    UnitsGDS row;
    row.REQ_BUILDING = 5;
    row.REQ_BUILDING_LV = 3;
    row.REQ_SCIENCE = 3001;
    row.REWARD_XP = 2;
    row.ADVANTAGE_TYPE_1 = "[2,3]";
    // An empty cell and one in braces both give an empty array. Their keys stay in the map, so all
    // three types can be looked up.
    row.ADV_SECONDTYPE_2 = "";
    row.ADV_SECONDTYPE_3 = "{4}";
    EXPECT_EQ(Entries(row.ParseRequire().buildings), (std::vector<std::pair<int32_t, int32_t>> { { 5, 3 } }));
    EXPECT_EQ(Entries(row.ParseReward()), (std::vector<std::pair<RewardConstatns, int32_t>> { { RewardConstatns::REWARD_XP, 2 } }));
    EXPECT_EQ(Entries(row.ParseAdvantage()),
        (std::vector<std::pair<TroopAdvantageType, IntArray>> { { TroopAdvantageType::FIRST, { 2, 3 } }, { TroopAdvantageType::SECOND, {} },
            { TroopAdvantageType::THIRD, {} } }));
}

TEST(CostRecords, MonsterCostFollowsTheDisplayOrder)
{
    MonsterGDS row;
    // Triples are read as kind, id and amount, and those of kind 1 are left out. Resource 1 occurs
    // twice and keeps its first amount, 500, not 900. Wood then moves ahead of food although the
    // cell names food first.
    row.BUILD_COST = "[[2,1,500],[1,3001,1],[2,2,300],[2,1,900]]";
    Int64Arrays list;
    row.ParseCost(list);
    EXPECT_EQ(list, (Int64Arrays { { 2, 300 }, { 1, 500 } }));
    CostMap64 map;
    row.ParseCost(map);
    EXPECT_EQ(Entries(map), (std::vector<std::pair<C, int64_t>> { { C::COST_WOOD, 300 }, { C::COST_FOOD, 500 } }));

    row.BUILD_COST = "";
    // The list and the map are still filled from the calls above, so this shows that parsing an
    // empty cell clears the caller's container.
    row.ParseCost(list);
    row.ParseCost(map);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(map.empty());
}

}
