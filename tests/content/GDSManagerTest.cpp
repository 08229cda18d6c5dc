/*
 * Checks how static tables given as CSV text become typed rows, lists and maps. SetGDSText hands a
 * text to the manager, the first call of an accessor parses it, and later calls return the same
 * built table, so a text must be set before its table is first used. A text that cannot be read
 * makes the accessor throw a GDSError, whose exact message the tests compare through ErrorOf.
 * Tables for which a test sets no text come from the fixture's built-in files, unless
 * WithoutBuiltInTables takes those away. Several tests create a second GDSManager because the
 * first already keeps its table.
 */
#include "tests/support/GDSFixture.h"
#include "core/mvc/Facade.h"

namespace contenttest {

namespace {
// Calls touch and gives back the message of the GDSError it throws, or "no error". Other exception
// types pass through and fail the test.
template <typename F>
std::string ErrorOf(F&& touch)
{
    try {
        touch();
    } catch (const GDSError& e) {
        return e.what();
    }
    return "no error";
}
}

// The manager is found through the facade alone: there is no instance before the proxy is
// registered, and none after it is removed.
TEST_F(GDSTest, InstanceIsTheRegisteredProxy)
{
    auto& facade = ZR::MVC::Facade::Instance();
    EXPECT_EQ(GDSManager::Instance(), nullptr);
    facade.RegisterProxy(gds);
    EXPECT_EQ(GDSManager::Instance(), gds);
    facade.RemoveProxy(GDSManager::NAME);
    EXPECT_EQ(GDSManager::Instance(), nullptr);
}

// The second text differs in its value and in its number of rows, so a second read would show in
// either check. Callers may hold references to the table and its rows, and these must stay good.
TEST_F(GDSTest, ATableIsReadOnFirstUseAndKept)
{
    gds->SetGDSText(GDS::GDS_scoutCost, "LEVEL,FOOD\n1,10\n");
    auto& first = gds->scoutCostList();
    auto row = first.at(0);
    gds->SetGDSText(GDS::GDS_scoutCost, "LEVEL,FOOD\n1,99\n2,5\n");
    EXPECT_EQ(&gds->scoutCostList(), &first);
    ASSERT_EQ(gds->scoutCostList().size(), 1u);
    EXPECT_EQ(gds->scoutCostList()[0], row);
    EXPECT_EQ(row->FOOD, 10);
}

TEST_F(GDSTest, UnknownTableLogsNotFind)
{
    WithoutBuiltInTables();
    EXPECT_EQ(gds->GetGDS(GDS::GDS_iap_random), std::nullopt);
    EXPECT_TRUE(log.Has(engine::LogType::Info, "GDS: GDS_iap_random not find!"));
}

TEST_F(GDSTest, AHeaderTableThatFailsStaysUnbuiltAndIsTriedAgain)
{
    WithoutBuiltInTables();
    EXPECT_EQ(ErrorOf([&] { gds->buffGDS(); }), "GDS: GDS_buffs not find!");

    gds->SetGDSText(GDS::GDS_buffs, "ID,LIFETIME\n1,60\nx,60\n");
    EXPECT_EQ(ErrorOf([&] { gds->buffGDS(); }), "GDS: GDS_buffs line 3 (row 2), column ID: \"x\" is not an int32");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "GDS: GDS_buffs line 3 (row 2), column ID"));

    gds->SetGDSText(GDS::GDS_buffs, "ID,LIFETIME\n1,60\n2,\n");
    ASSERT_EQ(gds->buffGDS().size(), 2u);
    EXPECT_EQ(gds->buffGDS()[1]->LIFETIME, 0); // an empty cell of a header table is no error
}

// A downloaded table of a header and megabytes of blank lines once reserved a row for
// every line, gigabytes for this one.
TEST_F(GDSTest, BlankLinesReserveNoRows)
{
    gds->SetGDSText(GDS::GDS_units_levels, "ID,TYPE,NAME\n" + std::string(8'000'000, '\n'));
    EXPECT_TRUE(gds->unitsGDS().empty());
    // An empty vector can still hold reserved memory, so the capacity is checked as well as the
    // size.
    EXPECT_EQ(gds->unitsGDS().capacity(), 0u);
}

// An index table is looked up by key, where a missing row would pass for an unknown id. A table
// whose reading stopped halfway must therefore throw on each use and not answer with the rows it
// had.
TEST_F(GDSTest, AnIndexTableThatFailsHalfwayIsNotServedHalf)
{
    WithoutBuiltInTables();
    // A missing text installs no table: the next use, with a text, reads it.
    EXPECT_EQ(ErrorOf([&] { gds->buildingLevelGDS(); }), "GDS: GDS_building_levels no text");
    EXPECT_EQ(ErrorOf([&] { gds->buildingLevelGDS(); }), "GDS: GDS_building_levels no text");
    // A header without rows is a valid, empty table, unlike a missing text.
    gds->SetGDSText(GDS::GDS_building_levels, "ID\n");
    EXPECT_TRUE(gds->buildingLevelGDS().empty());

    const std::string header = "ID,TYPE,LEVEL,AVATAR,NAME,BUY_RADIUS,HP_MAX,LIFE_TIME,DEFENSE,STAMINA_COST,HP_PERCENT_H,HP_PERCENT_L,EXP_H,EXP_L,BUILD_COST,"
                               "ITEM_DROP,RANDOM_DROP,H_NUM_DROP1,L_NUM_DROP1,H_PER_DROP1,L_PER_DROP1,MATERIAL_ID,MATERIAL_NUM,MATERIAL_RANDOM,ALLIANCE_GIFT\n";
    // The bad cell is in the middle row, with a good row on each side, so a half-built table would
    // hold id 1.
    gds->SetGDSText(GDS::GDS_monster, header + "1,1,1,1,a,0,100,0,0,0,0,0,0,0,,,,,,0,0,0,0,0,\n2,1,1,1,b,0,abc,0,0,0,0,0,0,0,,,,,,0,0,0,0,0,\n3,1,1,1,c,0,100,0,0,0,0,0,0,0,,,,,,0,0,0,0,0,\n");
    const std::string error = "GDS: GDS_monster line 3 (row 2), column HP_MAX: \"abc\" is not an int32";
    EXPECT_EQ(ErrorOf([&] { gds->monsterGDS(); }), error);
    // Every later use reports the error again, never the one row before it.
    EXPECT_EQ(ErrorOf([&] { gds->monsterGDS().Contains(1); }), error);
}

TEST_F(GDSTest, AnEmptyNumericCellStopsATableReadByPosition)
{
    // The header names are mere letters because this table is read by position: the empty tenth
    // cell is reported as UNLOCK_LEVEL. Here an empty number is an error, while a table read by
    // its header takes it as 0.
    gds->SetGDSText(GDS::GDS_items, "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n1,2,v,n,i,b,o,s,a,,1,0,l,0,0\n");
    EXPECT_EQ(ErrorOf([&] { gds->itemGDS(); }), "GDS: GDS_items line 2 (row 1), column UNLOCK_LEVEL: \"\" is not an int32");
}

TEST_F(GDSTest, AMapWithADuplicateKeyIsNotServedHalf)
{
    // Key 1 stands in rows 1 and 3, and the error names the second of them.
    gds->SetGDSText(GDS::GDS_title, "ID,NAME\n1,a\n2,b\n1,c\n3,d\n");
    EXPECT_EQ(ErrorOf([&] { gds->GetTitleGDS(1); }), "GDS: GDS_title row 3: duplicate key 1");
    // The entries before the duplicate are not served as the whole table.
    EXPECT_EQ(ErrorOf([&] { gds->GetTitleGDS(2); }), "GDS: GDS_title row 3: duplicate key 1");

    const std::string campsites = "ID,LEVEL,ACTION,TROOPS_SET,COMMON_REWARDS_CLIENT,FIRST_REWARDS\n7,1,1,[],[],\n7,2,2,[],[],\n";
    gds->SetGDSText(GDS::GDS_campsite, campsites);
    EXPECT_EQ(ErrorOf([&] { gds->campsiteGDS(); }), "GDS: GDS_campsite line 3 (row 2): duplicate key 7");
    EXPECT_EQ(ErrorOf([&] { gds->campsiteGDS(); }), "GDS: GDS_campsite line 3 (row 2): duplicate key 7");
}

// The rows of one research id must stand together, one row for each level. The table is grouped by
// that id, so three rows of 1001 followed by two of 1002 give runs of 3 and 2 levels. An id that
// comes back after another one, or a level found twice within a run, is an error.
TEST_F(GDSTest, LevelRunsByResearchId)
{
    const std::string header = "ID,TYPE,NAME,LEVEL,INSTANT_BUILD,COST_TIME,COST_FOOD,COST_WOOD,COST_STONE,COST_ORE,REQ_BUILDING1,REQ_BUILDING1_LV,REQ_SCIENCE1,"
                               "REQ_SCIENCE1_LV,REQ_SCIENCE2,REQ_SCIENCE2_LV,REQ_SCIENCE3,REQ_SCIENCE3_LV,REWARD_XP,REWARD_POWER,EFFECT_1,EFFECT_1_VALUE,EFFECTS,UNLOCK\n";
    // Varies the id and the level and fills the other columns with values that read without error.
    auto row = [](int id, int level) { return std::to_string(id) + ",1,n," + std::to_string(level) + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.5,,\n"; };
    struct Case {
        const char* name;
        std::string rows;
        std::vector<std::pair<std::string, size_t>> runs;
        std::string error;
    };
    const std::vector<Case> cases {
        { "two runs", row(1001, 1) + row(1001, 2) + row(1001, 3) + row(1002, 1) + row(1002, 2), { { "1001", 3 }, { "1002", 2 } }, "no error" },
        { "a second block of the same research", row(1001, 1) + row(1002, 1) + row(1001, 2), {},
            "GDS: GDS_research_levels the rows of 1001 are not one run" },
        { "a level twice in one run", row(1001, 1) + row(1001, 1) + row(1002, 1), {},
            "GDS: GDS_research_levels line 3 (row 2): level 1 twice in the run of 1001" },
        { "header only", "", {}, "no error" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each case, since one that has built its table would not read the next
        // text.
        GDSManager store;
        store.SetGDSText(GDS::GDS_research_levels, header + c.rows);
        EXPECT_EQ(ErrorOf([&] { store.researchLevelGDS(); }), c.error);
        // A table that failed reports its error again rather than the runs before it.
        std::vector<std::pair<std::string, size_t>> runs;
        EXPECT_EQ(ErrorOf([&] {
            for (const auto& [id, levels] : store.researchLevelGDS())
                runs.emplace_back(id, levels.size());
        }),
            c.error);
        EXPECT_EQ(runs, c.runs);
    }
}

// The map and the list are built together from one text, and their entries are the same row
// objects. The list has seven rows and the map six keys.
TEST_F(GDSTest, TheGatheringMapAndTheResourceListShareOneLoad)
{
    // Has to come before the new text: this call loads both tables, so the one-row text set next
    // changes nothing.
    auto& gathering = gds->gatheringResource();
    gds->SetGDSText(GDS::GDS_resources, "ID\n1\n");
    EXPECT_EQ(gds->resourceGDS().size(), 7u);
    std::vector<ResourceConstants> keys;
    for (const auto& [key, row] : gathering)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<ResourceConstants> { ResourceConstants::FOOD, ResourceConstants::WOOD, ResourceConstants::STONE,
                        ResourceConstants::ORE, ResourceConstants::SLIVER, ResourceConstants::GOLD }));
    EXPECT_EQ(gathering.At(ResourceConstants::FOOD), gds->resourceGDS()[0]);
    EXPECT_EQ(gathering.At(ResourceConstants::FOOD)->BASE_HOURLY_GETHERING_SPEED / 3600, 1);
    // At throws for a key without an entry rather than adding one or returning an empty row.
    EXPECT_THROW(gathering.At(ResourceConstants::ANY), GDSError);
}

TEST_F(GDSTest, TheMaterialListAndMapShareOneLoad)
{
    auto& map = gds->equipmentMaterialGDS();
    ASSERT_EQ(gds->equipmentMaterialList().size(), 3u);
    // Find returns a pointer to the map's entry, which must be the very row the list holds.
    EXPECT_EQ(*map.Find(50002), gds->equipmentMaterialList()[1]);
}

// The key is the text of the cell and not its number. "01003" is found with its leading zero and
// its ID reads as 1003, while a search for "1003" finds nothing.
TEST_F(GDSTest, ResearchTreeIsKeyedByTheIdCellAsWritten)
{
    auto& tree = gds->researchGDS();
    EXPECT_EQ((*tree.Find("1001"))->MAX_LEVEL, 3);
    ASSERT_NE(tree.Find("01003"), nullptr);
    EXPECT_EQ((*tree.Find("01003"))->ID, 1003);
    EXPECT_EQ(tree.Find("1003"), nullptr);
}

TEST_F(GDSTest, CampsiteOptionalColumns)
{
    // Six columns: no CLASS anywhere.
    gds->SetGDSText(GDS::GDS_campsite, "ID,LEVEL,ACTION,TROOPS_SET,COMMON_REWARDS_CLIENT,FIRST_REWARDS\n1,1,5,[],[],\n2,1,5,[],[],\"[[1,2,3]]\"\n");
    ASSERT_EQ(gds->campsiteGDS().size(), 2u);
    for (const auto& [id, row] : gds->campsiteGDS())
        EXPECT_FALSE(row->isAllianceCampsite()) << id;
    // An empty cell means no rewards at all, given as nullopt rather than as an empty list.
    EXPECT_EQ(gds->campsiteGDS().At(1)->ParseFirstRewards(), std::nullopt);
    EXPECT_EQ(gds->campsiteGDS().At(2)->ParseFirstRewards(), (RewardList { { 1, 2, 3 } }));

    // The fixture: CLASS 0, 1, and a text that does not convert.
    GDSManager store;
    auto& fixture = store.campsiteGDS();
    ASSERT_EQ(fixture.size(), 3u);
    EXPECT_FALSE(fixture.At(4001)->isAllianceCampsite());
    EXPECT_TRUE(fixture.At(4002)->isAllianceCampsite());
    // A CLASS text that is no number reads as 0, so the row counts as an ordinary campsite and the
    // table still loads.
    EXPECT_EQ(fixture.At(4003)->CLASS, 0);
    EXPECT_EQ(fixture.At(4003)->FIRST_REWARDS, "[[1,10002,2]]");
}

// The cost is cut towards zero: 7.9 gives 7, and -0.5 gives 0 where rounding down would give -1.
// Without a property function the base cost of 10 stands.
TEST_F(GDSTest, CampsiteActionCostTruncatesThePropertyValue)
{
    auto camp = gds->campsiteGDS().At(4001);
    EXPECT_EQ(camp->ActionCost([](PropertyConstants p, float base) { return p == PropertyConstants::HERO_ACTION_COST && base == 10 ? 7.9f : 0.f; }), 7);
    EXPECT_EQ(camp->ActionCost([](PropertyConstants, float) { return -0.5f; }), 0);
    EXPECT_EQ(camp->ActionCost({}), 10);
}

// The header decides how far a record is read. With eleven columns the later fields keep their
// defaults, 0 and "[]", and the empty order cell of the first row reads as 0.
TEST_F(GDSTest, EquipmentClassColumnsBeyondTheEleventh)
{
    const std::string eleven = "C,T,L,N,TIME,S,M,O,G,GO,OPEN\n";
    gds->SetGDSText(GDS::GDS_equip_class, eleven + "1,1,1,n,600,10,[],0,,,\n2,1,1,n,600,10,[],1,g,3,1\n");
    ASSERT_EQ(gds->equipmentGDS().size(), 2u);
    EXPECT_EQ(gds->equipmentGDS()[0]->EQUIP_GROUP_ORDER, 0);
    EXPECT_EQ(gds->equipmentGDS()[0]->EFFECTIVE_TIME, 0);
    EXPECT_EQ(gds->equipmentGDS()[0]->SUB_EQUIP, "[]");
    EXPECT_EQ(gds->equipmentGDS()[1]->IS_OPEN, 1);
    // Columns past the header's width are not read, even where a record has them.
    GDSManager wider;
    // The record has thirteen cells under eleven headings, so 99 and [[5,5]] must be ignored.
    wider.SetGDSText(GDS::GDS_equip_class, eleven + "1,1,1,n,600,10,[],0,,,,99,[[5,5]]\n");
    EXPECT_EQ(wider.equipmentGDS()[0]->EFFECTIVE_TIME, 0);
    EXPECT_TRUE(wider.equipmentGDS()[0]->ParseSubEquip().empty());

    GDSManager strict;
    // The fifth cell, EQUIP_TIME, may not be empty, unlike the order cell above.
    strict.SetGDSText(GDS::GDS_equip_class, eleven + "1,1,1,n,,10,[],0,,,\n");
    EXPECT_EQ(ErrorOf([&] { strict.equipmentGDS(); }), "GDS: GDS_equip_class line 2 (row 1), column EQUIP_TIME: \"\" is not an int32");
}

// The accessor returns a reference to the manager's own list, so a sort by one caller, here by TAB
// and then by ORDER, changes what the next caller gets.
TEST_F(GDSTest, StoreListIsSharedSoItsSortIsSeenByEveryone)
{
    auto& store = gds->storeGDS();
    std::stable_sort(store.begin(), store.end(), [](const auto& a, const auto& b) { return std::tie(a->TAB, a->ORDER) < std::tie(b->TAB, b->ORDER); });
    std::vector<int32_t> ids;
    for (const auto& row : gds->storeGDS())
        ids.push_back(row->ID);
    EXPECT_EQ(ids, (std::vector<int32_t> { 10002, 10003, 10001 }));
}

}
