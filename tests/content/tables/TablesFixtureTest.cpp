/*
 * Reads the fixture tables through the accessors of the gds object and checks columns, parsed
 * cells and lookups that find nothing. The tables come in several shapes: plain lists, searched
 * here with a predicate or read by position, maps keyed by id, and maps of levels under a text
 * key. The shape decides how a missing row shows itself, as null or as a GDSError. Rows are
 * reached through pointers and keep some parsed cells, so a row changed by a test can still answer
 * with its earlier value.
 */
#include "tests/support/GDSFixture.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/ItemConstants.h"
#include "content/tables/TroopTypeConstants.h"
#include <algorithm>

// Every accessor over the fixture tables, one test per group of tables.
namespace contenttest {

namespace {
using C = CostConstants;

// Returns the first match in table order, or null, which the tests use to show that a row is
// absent. Elsewhere the result is dereferenced directly, so the row has to exist in the fixture.
template <typename T, typename Pred>
std::shared_ptr<T> FirstWhere(const GDSList<T>& list, Pred pred)
{
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& row) { return pred(*row); });
    return it == list.end() ? nullptr : *it;
}

// Keeps the map's own order, so a comparison also checks the sequence of costs and effects.
template <typename K, typename V>
std::vector<std::pair<K, V>> Entries(const OrderedMap<K, V>& map)
{
    return { map.begin(), map.end() };
}
}

TEST_F(GDSTest, BuildingTables)
{
    ASSERT_EQ(gds->buildingGDS().size(), 3u);
    EXPECT_EQ(gds->GetBuildingGDS(static_cast<int32_t>(BuildingConstants::BARRACKS))->MAX_AMOUNT, 1);
    EXPECT_EQ(gds->GetBuildingGDS(99), nullptr);
    EXPECT_EQ(gds->FindBuildingType(1), "castle");
    // An unknown id falls back to the name "ground", whereas GetBuildingGDS gives null for the
    // same id.
    EXPECT_EQ(gds->FindBuildingType(99), "ground");
    // The total is made up of 40 levels of building 5, three of building 1 and two of building 16.
    EXPECT_EQ(gds->buildingLevelGDS().size(), 45u);

    auto castle2 = gds->GetBuildingLevelGDS(1, 2);
    ASSERT_NE(castle2, nullptr);
    EXPECT_EQ(Entries(castle2->ParseCost()),
        (std::vector<std::pair<C, int64_t>> { { C::COST_ITEM, 3 }, { C::COST_ITEM_2, 1 }, { C::COST_TIME, 600 }, { C::COST_WOOD, 100 }, { C::COST_FOOD, 200 } }));
    EXPECT_EQ(Entries(castle2->ParseRequire().buildings), (std::vector<std::pair<int32_t, int32_t>> { { 5, 2 }, { 16, 1 } }));
    EXPECT_EQ(Entries(castle2->ParseEffect()), (std::vector<std::pair<int32_t, int32_t>> { { 1010021, 9 }, { 1010031, 6 } }));
    // This cell stays raw text; the effects compared above do not come from it.
    EXPECT_EQ(castle2->EFFECTS, "[{1,2}]");
    EXPECT_EQ(castle2->UNLOCK, "x");
    EXPECT_EQ(castle2->COST_ITEM_CNT_2, 1);

    auto field = gds->fieldBuildingGDS().At(20);
    // These are calls, not columns. Both take the first pair of TARGET_BONUS, which gives the id
    // 1010021 and the value 5 for this row.
    EXPECT_EQ(field->EFFECT_1(), 1010021);
    EXPECT_EQ(field->EFFECT_1_VALUE(), 5);
    field->TARGET_BONUS = "[[1,1]]"; // read once: later reads keep the first pair
    EXPECT_EQ(field->EFFECT_1(), 1010021);
    EXPECT_EQ(gds->fieldBuildingGDS().At(21)->EFFECT_1_VALUE(), 10);
    // A missing key gives null from Find but a GDSError from At, so At suits only ids that must
    // exist.
    EXPECT_EQ(gds->fieldBuildingGDS().Find(22), nullptr);
    EXPECT_THROW(gds->fieldBuildingGDS().At(22), GDSError);

    // An ASSERT ends the test when it fails, so the indexes below are used only if both rows are
    // there.
    ASSERT_EQ(gds->resourceLevelGDS().size(), 2u);
    EXPECT_EQ(gds->resourceLevelGDS()[0]->itemIds(), (IntArray { 10001, 10002 }));
    // A row without items gives an empty array, so a caller can loop over it without a check.
    EXPECT_TRUE(gds->resourceLevelGDS()[1]->itemIds().empty());
    EXPECT_EQ(gds->resourceLevelGDS()[1]->MONSTER_ID, 3001);

    EXPECT_FLOAT_EQ(FirstWhere(gds->timeResGoldGDS(), [](auto& r) { return r.NAME == TimeResGoldGDS::TIME; })->BEGOLD, 0.02f);
    EXPECT_EQ(FirstWhere(gds->timeResGoldGDS(), [](auto& r) { return r.NAME == TimeResGoldGDS::ORE; }), nullptr);
    EXPECT_EQ(FirstWhere(gds->scoutCostList(), [](auto& r) { return r.LEVEL == 2; })->FOOD, 250);
    // The castle row is picked by type and level together, while the last lookup of this group
    // goes by owner type alone.
    EXPECT_EQ(FirstWhere(gds->viewPointsGDS(), [](auto& r) { return r.TYPE == "Castle" && r.LEVEL == 1; })->VIEW, 4);
    EXPECT_EQ(FirstWhere(gds->viewPointsGDS(), [](auto& r) { return r.TYPE == "Explore"; })->ENDING, 1800);
    EXPECT_EQ(FirstWhere(gds->viewPointsGDS(), [](auto& r) { return r.OWNER_TYPE == 13; })->VIEW, 6);
}

TEST_F(GDSTest, BuildingLevelLookupsClampAndStopAtTheTypeBoundary)
{
    struct Case {
        int32_t type, level, expectedLevel; // 0: nothing
    };
    // Building 5 has 40 levels, and a request outside them is clamped: 0 and -3 give level 1, and
    // 99 gives level 40. Building 1 has three levels, and asking for 4 or 99 gives null rather
    // than a row of another building. Building 7 has no rows at all, so even level 1 gives null.
    const std::vector<Case> cases {
        { 5, 0, 1 }, { 5, -3, 1 }, { 5, 1, 1 }, { 5, 17, 17 }, { 5, 40, 40 }, { 5, 99, 40 },
        { 1, 3, 3 }, { 1, 4, 0 }, { 1, 99, 0 }, { 16, 2, 2 }, { 16, 3, 0 }, { 7, 1, 0 },
    };
    for (const auto& c : cases) {
        auto row = gds->GetBuildingLevelGDS(c.type, c.level);
        // Null is the expected result here, and the continue keeps the checks below from
        // dereferencing it.
        if (c.expectedLevel == 0) {
            EXPECT_EQ(row, nullptr) << c.type << "/" << c.level;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.type << "/" << c.level;
        // The level alone would not reveal a lookup that ran on into the rows of another building,
        // so the id is checked as well.
        EXPECT_EQ(row->ID, c.type);
        EXPECT_EQ(row->LEVEL, c.expectedLevel);
    }
    // Levels start at 1 without gaps, so index i must hold level i + 1. For building 7 the list is
    // empty and the inner loop does not run.
    const std::vector<std::pair<int32_t, size_t>> runs { { 5, 40 }, { 1, 3 }, { 16, 2 }, { 7, 0 } };
    for (const auto& [type, count] : runs) {
        auto levels = gds->GetBuildingLevels(type);
        ASSERT_EQ(levels.size(), count) << type;
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i]->ID, type);
            EXPECT_EQ(levels[i]->LEVEL, static_cast<int32_t>(i + 1));
        }
    }
}

TEST_F(GDSTest, TroopMonsterLordAndCampsiteTables)
{
    ASSERT_EQ(gds->unitsGDS().size(), 3u);
    auto infantry = gds->unitsGDS()[0];
    EXPECT_FLOAT_EQ(infantry->ATTACK, 10.5f);
    EXPECT_FLOAT_EQ(infantry->SPEED, 1.25f);
    EXPECT_FLOAT_EQ(infantry->UPKEEP, 0.5f);
    auto cost = infantry->ParseCost();
    EXPECT_EQ(*cost.Find(C::COST_FOOD), 30);
    EXPECT_EQ(*cost.Find(C::COST_ITEM), 2);
    EXPECT_EQ(*cost.Find(C::COST_ITEM_HEAL), 1);
    EXPECT_EQ(infantry->ParseAdvantage().At(TroopAdvantageType::FIRST), (IntArray { 2, 3 }));
    EXPECT_EQ(infantry->ParseAdvantage().At(TroopAdvantageType::THIRD), (IntArray { 4 }));
    auto second = gds->unitsGDS()[1];
    EXPECT_FLOAT_EQ(second->ATTACK, 0.f);
    // The item cost is 0 although the same row lists two stones of 60001: ParseCost accepts fewer
    // spellings of the cell than ParseCostTrainingStone does.
    EXPECT_EQ(*second->ParseCost().Find(C::COST_ITEM), 0);
    EXPECT_EQ(second->ParseCostTrainingStone(), (PairList { { 60001, 2 } }));
    auto trap = FirstWhere(gds->unitsGDS(), [](auto& r) { return r.TYPE == static_cast<int32_t>(TroopTypeConstants::TRAP); });
    EXPECT_EQ(trap->REQ_SCIENCE, 3001);
    EXPECT_EQ(FirstWhere(gds->unitsGDS(), [](auto& r) { return r.ID == 999; }), nullptr);

    ASSERT_EQ(gds->monsterGDS().size(), 2u);
    auto goblin = gds->monsterGDS().At(3001);
    CostMap64 monsterCost;
    goblin->ParseCost(monsterCost);
    // Wood comes first because the cost follows the display order of resources, not their ids.
    EXPECT_EQ(Entries(monsterCost), (std::vector<std::pair<C, int64_t>> { { C::COST_WOOD, 300 }, { C::COST_FOOD, 500 } }));
    EXPECT_EQ(goblin->ITEM_DROP, "[[1,10001,1]]");
    EXPECT_EQ(goblin->MATERIAL_ID, 50001);
    EXPECT_EQ(gds->monsterGDS().At(3002)->TYPE, 2);
    EXPECT_EQ(gds->monsterGDS().Find(9), nullptr);

    // The value 5000000000 does not fit into 32 bits, so the column needs a 64-bit type.
    EXPECT_EQ(FirstWhere(gds->heroGDS(), [](auto& r) { return r.LEVEL == 2; })->XP_REQUIRED, 5000000000);
    EXPECT_EQ(FirstWhere(gds->heroGDS(), [](auto& r) { return r.LEVEL == 2; })->REWARD_1, 10001);
    EXPECT_EQ(FirstWhere(gds->heroAttackStreakGDS(), [](auto& r) { return r.ATTACK_STREAK_LEVEL == 2; })->ATTACK_BONUS_RATE, 10);

    auto camp = gds->campsiteGDS().At(4001);
    EXPECT_EQ(camp->ParseTroops(), (PairList { { 101, 50 }, { 102, 25 } }));
    EXPECT_EQ(camp->ParseCommonRewards(), (RewardList { { 2, 1, 1000 } }));
    EXPECT_EQ(camp->ParseFirstRewards(), (RewardList { { 1, 10001, 1 } }));
    // A camp without first rewards gives nullopt, so a caller has to test the result before
    // reading entries.
    EXPECT_EQ(gds->campsiteGDS().At(4002)->ParseFirstRewards(), std::nullopt);
}

TEST_F(GDSTest, ItemStoreChestAndMerchantTables)
{
    ASSERT_EQ(gds->itemGDS().size(), 4u);
    EXPECT_EQ(gds->GetItemGDS(10001)->NAME, "item.food.1000"); // the first of two rows
    EXPECT_EQ(gds->GetItemGDS(1), nullptr);
    EXPECT_EQ(gds->GetItemGDS(10002)->ParseValueReward(), (RewardList { { 1, 10001, 2 }, { 2, 1, 500 } }));
    // An item whose value is no reward list gives nullopt, unlike item 10002 above, whose cell
    // holds two rewards.
    EXPECT_EQ(gds->GetItemGDS(10001)->ParseValueReward(), std::nullopt);
    EXPECT_EQ(gds->GetItemGDS(50001)->TYPE, static_cast<int32_t>(ItemTypeConstants::MATERIAL));
    EXPECT_EQ(gds->GetItemGDS(50001)->HIDE_PACK, 1);
    EXPECT_EQ(gds->GetItemGDS(10002)->ICON_NAME, "Textures/Item/box");

    EXPECT_EQ(FirstWhere(gds->storeGDS(), [](auto& r) { return r.ID == 10002; })->HOT_NUM, 3);
    EXPECT_EQ(gds->chestGDS()[0]->ParseItem(), (RewardList { { 1, 10001, 5 } }));
    EXPECT_EQ(FirstWhere(gds->kingChestGDS(), [](auto& r) { return r.CHEST_ID == 1; })->CHEST_NUM, 10);
    // The price is compared as raw text, so brackets and braces must match the fixture exactly.
    EXPECT_EQ(FirstWhere(gds->merchantGDS(), [](auto& r) { return r.ID == 501; })->STORE_PRICE, "[{2,6,150}]");
    auto station = gds->merchantStationRewardGDS()[0];
    EXPECT_EQ(station->ParseFixReward(), (RewardList { { 2, 1, 100 } }));
    EXPECT_EQ(station->ParseRandomReward(), (RewardList { { 1, 10001, 1 }, { 1, 10002, 1 } }));
}

TEST_F(GDSTest, ResearchSkillBuffVipAndTitleTables)
{
    // The outer key is text and the inner one a level number. Find gives a pointer into the table,
    // which is borrowed from gds and not owned here.
    const auto* research = gds->researchLevelGDS().Find("1001");
    ASSERT_NE(research, nullptr);
    ASSERT_EQ(research->size(), 3u);
    auto level2 = research->At(2);
    EXPECT_FLOAT_EQ(level2->EFFECT_1_VALUE, 3.0f);
    EXPECT_EQ(Entries(level2->ParseCost()), (std::vector<std::pair<C, int64_t>> { { C::COST_TIME, 600 }, { C::COST_WOOD, 300 }, { C::COST_FOOD, 200 } }));
    EXPECT_EQ(gds->researchLevelGDS().Find("1003"), nullptr);

    // Find points at the stored row pointer, so the star reaches that pointer and the arrow the
    // row behind it.
    EXPECT_EQ((*gds->skillGDS().Find("201"))->MAX_LEVEL, 5);
    EXPECT_EQ(gds->skillGDS().Find("9"), nullptr);
    EXPECT_EQ(gds->skillLevelGDS().Find("201")->size(), 2u);
    EXPECT_EQ(gds->skillLevelGDS().Find("202")->At(1)->REQ_SKILL1, 201);
    EXPECT_FLOAT_EQ(gds->skillLevelGDS().Find("201")->At(1)->EFFECT_1_VALUE, 2.5f);

    EXPECT_EQ(FirstWhere(gds->buffGDS(), [](auto& r) { return r.ID == 30002; })->EFFECT_2, 1060021);
    auto vip2 = FirstWhere(gds->vipServiceGDS(), [](auto& r) { return r.VIP_LV == 2; });
    EXPECT_EQ(vip2->VIP_PRIVILEGE_1, 1080011);
    EXPECT_EQ(vip2->VIP_PRIVILEGE_NUM_1, 10);
    // High-numbered columns are read as well as the first, so a shift somewhere between them would
    // show.
    EXPECT_EQ(vip2->VIP_PRIVILEGE_NUM_15, 1);
    EXPECT_EQ(vip2->VIP_PRIVILEGE_NUM_16, 1);
    EXPECT_EQ(vip2->VIPLVUP_COUNT_END, 2000);
    // A row covers the values from CWLOGIN up to, but not including, CWLOGIN_END. The value 1
    // therefore belongs to a row from 1 to 2 and not to one from 0 to 1, so neighbouring rows can
    // share a bound without both matching.
    EXPECT_EQ(FirstWhere(gds->vipLoginPointGDS(), [](auto& r) { return r.CWLOGIN <= 1 && 1 < r.CWLOGIN_END; })->REWARD, 50);

    EXPECT_EQ(gds->GetTitleGDS(9)->CLASS, 1);
    EXPECT_EQ(gds->GetTitleGDS(9)->BUFF, 30002);
    EXPECT_EQ(gds->GetTitleGDS(5), nullptr);
}

TEST_F(GDSTest, EquipmentMaterialGemSetAndRuneTables)
{
    ASSERT_EQ(gds->equipmentGDS().size(), 2u);
    auto helmet = gds->equipmentGDS()[0];
    EXPECT_EQ(helmet->SUB_EQUIP, "[]"); // thirteen columns, the last cell empty
    EXPECT_EQ(helmet->EQUIP_GROUP_ORDER, 0);
    EXPECT_EQ(helmet->ParseMaterial(), (IntArrays { { 1, 5, 2 }, { 2, 6, 1 } }));
    auto event = gds->equipmentGDS()[1];
    EXPECT_EQ(event->EFFECTIVE_TIME, 86400);
    EXPECT_EQ(event->ParseSubEquip(), (IntArrays { { 1, 1 } }));
    // Two calls must give the same address, because the list is parsed once, kept in the row and
    // returned by reference.
    EXPECT_EQ(&event->ParseSubEquip(), &event->ParseSubEquip());

    auto piece = FirstWhere(gds->equipmentBuffGDS(), [](auto& r) { return r.EQUIP_ID == 106; });
    // Ids and values share one float array. Whole numbers up to 16777216 are exact in a float, so
    // a seven-digit id such as 1010011 survives and can be compared with plain equality.
    EXPECT_EQ(piece->ParseMaterialBuff(), (FloatArrays { { 1010011.f, 6.f }, { 1020012.f, 30.f } }));
    EXPECT_EQ(piece->ParseDecompose(), (RewardList { { 1, 50001, 5 } }));
    EXPECT_EQ(piece->HOLE_2, 1);

    EXPECT_EQ(gds->GetMaterialGDS(50001)->COMPOSE_TO_ID, 50002);
    // The id 10001 exists as an item but not as a material, so the lookup must not fall back on
    // the item table.
    EXPECT_EQ(gds->GetMaterialGDS(10001), nullptr);
    std::vector<int32_t> ids;
    // Collecting the ids checks the table order as well as the choice by type. A type without
    // materials gives an empty list.
    for (const auto& row : gds->GetMaterialsGDSByType(5))
        ids.push_back(row->MATERIAL_ID);
    EXPECT_EQ(ids, (std::vector<int32_t> { 50001, 50002 }));
    EXPECT_TRUE(gds->GetMaterialsGDSByType(7).empty());

    auto set = gds->equipSetGDS()[0];
    EXPECT_EQ(set->ParseIncludeEquip(), (IntArrays { { 101, 106 } }));
    EXPECT_EQ(set->ParseSetBuff6(), (FloatArrays { { 1010011.f, 6.5f } }));
    auto gem = gds->equipGemGDS()[0];
    EXPECT_EQ(gem->GemType(), 105);
    EXPECT_EQ(gem->ParseGemBuff(), (FloatArrays { { 1010011.f, 3.5f } }));
    // Both rune cells stay raw text. The second is a run of brace groups with no outer list around
    // them.
    EXPECT_EQ(gds->runeGDS()[0]->RUNE_SET, "[70001,70002]");
    EXPECT_EQ(gds->runeGDS()[0]->BUFF, "{1010011,5}{1020012,-2.5}");
}

TEST_F(GDSTest, DragonTables)
{
    EXPECT_EQ(gds->dragonGDS()[0]->ParseEffects(), (FloatArrays { { 1010011.f, 1.5f } }));
    EXPECT_EQ(gds->dragonStepGDS()[0]->ParseCostItem(), (PairList { { 80001, 2 } }));
    EXPECT_EQ(gds->dragonStepGDS()[1]->ParseCostItem(), std::nullopt); // written with braces
    // The same row shows two kinds of nothing: its cost is nullopt, while its effects are a list
    // without entries.
    EXPECT_TRUE(gds->dragonStepGDS()[1]->ParseEffects().empty());
    EXPECT_EQ(FirstWhere(gds->dragonStepGDS(), [](auto& r) { return r.STAGE == 2; }), nullptr);
    auto skill = FirstWhere(gds->dragonSkillGDS(), [](auto& r) { return r.DRAGON_SKILL_ID == 11 && r.DRAGON_SKILL_STAR == 1; });
    EXPECT_EQ(skill->ParseNeedSkillStone(), (PairList { { 80101, 1 } }));
    EXPECT_EQ(skill->ParseSkillEffect(), (PairList { { 1010011, 5 } }));
    EXPECT_EQ(gds->dragonTalentGDS()[0]->USE_COOL_DOWN, 86400);
}

TEST_F(GDSTest, AllianceTables)
{
    // The expected tabs 10, 20, 15 are not sorted, which shows that the list keeps the order of
    // the table.
    std::vector<int32_t> tabs;
    for (const auto& row : gds->allianceStoreGDS())
        tabs.push_back(row->CATALOG_TAB);
    EXPECT_EQ(tabs, (std::vector<int32_t> { 10, 20, 15 }));
    EXPECT_EQ(gds->allianceGiftLevelGDS().size(), 2u);
    auto building = gds->allianceBuildingGDS()[0];
    EXPECT_EQ(Entries(building->ParseEffects()), (std::vector<std::pair<int32_t, int32_t>> { { 1010011, 5 }, { 1020011, 3 } }));
    // A repeated effect id raises an error here, whereas in building levels the later value
    // silently replaces the earlier one.
    EXPECT_THROW(building->ParseDebuffs(), GDSError); // the same effect twice
    EXPECT_EQ(FirstWhere(gds->allianceFlagCostGDS(), [](auto& r) { return r.ALLIANCE_FLAG_NUM == 2; })->COST_GOLD, 500);
    EXPECT_EQ(gds->allianceResearchGDS()[0]->MAX_LEVEL, 10);
    auto level = gds->allianceResearchLevelGDS()[0];
    // Pairs and triples come back in the same type, which does not fix the inner length: {1, 1000}
    // has two numbers and {3, 2, 10} three. Code reading an entry has to know which cell it came
    // from.
    EXPECT_EQ(level->ParseDonationResource(), (IntArrays { { 1, 1000 }, { 2, 500 } }));
    EXPECT_EQ(level->ParseRewardResource(), (IntArrays { { 3, 2, 10 } }));
    EXPECT_EQ(level->ParseRewardGold(), (IntArrays { { 3, 2, 30 } }));
    EXPECT_EQ(level->ParseEffects(), (FloatArrays { { 1010011.f, 0.5f } }));
}

TEST_F(GDSTest, WishingTreeAchievementAndAdviserTables)
{
    EXPECT_EQ(FirstWhere(gds->wishingGDS(), [](auto& r) { return r.LEVEL == 1; })->WISH_SILVER, 50);
    EXPECT_EQ(FirstWhere(gds->wishingGDS(), [](auto& r) { return r.LEVEL == 2; }), nullptr);
    EXPECT_EQ(gds->levelAchievementGDS()[0]->ParseReward(), (RewardList { { 1, 10001, 2 } }));
    EXPECT_EQ(gds->levelAchievementGDS()[0]->COUNT, 5);
    // A plain list is reached by position, so 1 means the second row of the table and not an id.
    EXPECT_EQ(gds->adviserGDS()[1]->KEY, "adviser.tip.alliance");
    EXPECT_EQ(gds->adviserGDS()[1]->TYPE, 8);
}

}
