/*
 * Checks the research proxy against small tables written as CSV text: whether a next level can be
 * studied, what it costs, which map holds a level, its power, its icon and the notices that
 * seeding sends. The fixture loads the two tables before a test runs. Hold and College then
 * replace the player's research levels and the city's college, and the proxy is asked for its
 * answer. In the last test the seedings build on one another, so the order of its steps matters.
 */
#include "tests/game/property/PropertyModelFixture.h"
#include "content/tables/ResearchTables.h"
#include "core/mvc/DefaultNotication.h"
#include "game/property/ResearchWorker.h"
#include <optional>
#include <string>
#include <vector>

namespace {

using propertytest::PropertyModelTest;
using Levels = std::map<std::string, int32_t>;

// Types 1 to 8 are each present. Research 1003, like 3001 and 7001, has no level rows, which gives
// the tests a research whose next row is missing. 5101 and 51010 share their first four digits, so
// a lookup by prefix would be caught.
constexpr const char* RESEARCH = "ID,TYPE,NAME,MAX_LEVEL\n"
                                 "1001,1,research.farm.I,5\n"
                                 "1002,1,research.farm.II,5\n"
                                 "1003,1,research.farm.advance,3\n"
                                 "2001,2,research.march,3\n"
                                 "3001,3,research.build.III,3\n"
                                 "4001,4,research.wall,3\n"
                                 "5101,5,research.ability1,1\n"
                                 "51010,5,research.ability10,1\n"
                                 "6001,6,research.fog,3\n"
                                 "7001,7,research.craft,3\n"
                                 "8001,8,research.odd,3\n";
// 1002's levels need: 1 a college at 5; 2 research 1001 at 2; 3 research 2001 at 1; 4 a
// building of type 7 at 4 and research 6001 at 2; 5 research 0 at 5 (nothing).
constexpr const char* RESEARCH_LEVELS
    = "ID,TYPE,NAME,LEVEL,IB,CT,CF,CW,CS,CO,RB,RBL,RS1,RSL1,RS2,RSL2,RS3,RSL3,XP,POWER,EFFECT_1,EFFECT_1_VALUE,EFFECTS,UNLOCK\n"
      "1001,1,n,1,1,60,100,200,0,50,0,0,0,0,0,0,0,0,5,10,2011010,5,,\n"
      "1001,1,n,2,0,90,0,0,0,5000000000,0,0,0,0,0,0,0,0,6,15,2011010,10,,\n"
      "1002,1,n,1,0,0,0,0,0,0,14,5,0,0,0,0,0,0,0,30,2012010,1,,\n"
      "1002,1,n,2,0,0,0,0,0,0,0,0,1001,2,0,0,0,0,0,0,2012010,2,,\n"
      "1002,1,n,3,0,0,0,0,0,0,0,0,0,0,2001,1,0,0,0,0,2012010,3,,\n"
      "1002,1,n,4,0,0,0,0,0,0,7,4,0,0,0,0,6001,2,0,0,2012010,4,,\n"
      "1002,1,n,5,0,0,0,0,0,0,0,0,0,5,0,0,0,0,0,0,2012010,5,,\n"
      "2001,2,n,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7,3010010,1,,\n"
      "4001,4,n,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5010010,5,,\n"
      "6001,6,n,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,100,9000010,1,,\n"
      "6001,6,n,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,120,9000010,2.5,,\n"
      "8001,8,n,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,999,3010010,1,,\n";

// The building type in 1002's first level row. Requirements that name another type, such as 7 or
// 11 in the cases below, are still measured against the building of this type.
constexpr int32_t COLLEGE = 14;

class ResearchProxyTest : public PropertyModelTest {
protected:
    void SetUp() override
    {
        PropertyModelTest::SetUp();
        Table(GDS::GDS_research, RESEARCH);
        Table(GDS::GDS_research_levels, RESEARCH_LEVELS);
    }
    // Exactly these levels held.
    void Hold(const Levels& levels)
    {
        // An empty map clears the held levels, while a map with entries is merged into them. The
        // clearing comes first for that reason; without it, 1001 at 2 from one case would still be
        // held in the next. The true flag marks an initial seeding, which shows no toasts.
        research->SeedPlayerResearchs({}, true);
        if (!levels.empty())
            research->SeedPlayerResearchs(levels, true);
    }
    // Exactly this college, or none.
    void College(std::optional<int32_t> level)
    {
        // Cleared even when a level is given, so that one case's college does not stand beside the
        // next one's.
        city->City.buildings.clear();
        if (level)
            Building(140, COLLEGE, *level);
    }
};

TEST_F(ResearchProxyTest, TheNextLevelIsLockedBeforeTheFirstStudyAndBlockedAfterWhenARequirementIsMissing)
{
    // The level is the one already studied, so the requirements come from the row after it: level
    // 3 looks at 1002's row 4. With a requirement missing the answer is LOCK at level 0 and BLOCK
    // above it; otherwise it is NORMAL.
    struct Case {
        const char* name;
        std::string id;
        int32_t level;
        std::optional<int32_t> college;
        Levels held;
        int32_t state;
    } cases[] = {
        { "level 1 needs a college at 5, none stands", "1002", 0, std::nullopt, {}, ResearchProxy::RESEARCHSTATE_LOCK },
        { "the college one short", "1002", 0, 4, {}, ResearchProxy::RESEARCHSTATE_LOCK },
        { "the college there", "1002", 0, 5, {}, ResearchProxy::RESEARCHSTATE_NORMAL },
        { "research 1001 one short", "1002", 1, 5, { { "1001", 1 } }, ResearchProxy::RESEARCHSTATE_BLOCK },
        { "research 1001 there", "1002", 1, std::nullopt, { { "1001", 2 } }, ResearchProxy::RESEARCHSTATE_NORMAL },
        { "research 2001 missing", "1002", 2, std::nullopt, {}, ResearchProxy::RESEARCHSTATE_BLOCK },
        { "research 2001 in another kind's map", "1002", 2, std::nullopt, { { "2001", 1 } }, ResearchProxy::RESEARCHSTATE_NORMAL },
        { "type 7 written, the college's level asked", "1002", 3, 3, { { "6001", 2 } }, ResearchProxy::RESEARCHSTATE_BLOCK },
        { "the college at 4 meets a type-7 requirement", "1002", 3, 4, { { "6001", 2 } }, ResearchProxy::RESEARCHSTATE_NORMAL },
        { "the third research short", "1002", 3, 4, { { "6001", 1 } }, ResearchProxy::RESEARCHSTATE_BLOCK },
        { "research id 0 never missing", "1002", 4, std::nullopt, {}, ResearchProxy::RESEARCHSTATE_NORMAL },
        { "at the maximum, whatever the rows", "1002", 5, std::nullopt, {}, ResearchProxy::RESEARCHSTATE_NORMAL },
        { "above the maximum", "1002", 9, std::nullopt, {}, ResearchProxy::RESEARCHSTATE_NORMAL },
        { "no row: maximum level 0", "9999", 0, std::nullopt, {}, ResearchProxy::RESEARCHSTATE_NORMAL },
        { "no next row: nothing missing", "1003", 0, std::nullopt, {}, ResearchProxy::RESEARCHSTATE_NORMAL },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        College(c.college);
        Hold(c.held);
        // The level is passed in and not taken from the held map, so no case has to hold 1002
        // itself. With level 3 and the college at 3, row 4 wants a building at 4, which gives
        // BLOCK although 6001 is held at 2.
        EXPECT_EQ(research->researchState(c.id, c.level), c.state);
    }
}

TEST_F(ResearchProxyTest, EachRequirementTestReadsItsOwnColumns)
{
    // A building requirement locks when its type is not 0 and its level is above the college's,
    // with no college counting as 0. Type 11 at 7 against a college at 6 is locked, and at 5 it is
    // not.
    struct Case {
        const char* name;
        int32_t building, buildingLevel;
        std::optional<int32_t> college;
        bool buildingLock;
    } buildings[] = {
        { "no building", 0, 5, std::nullopt, false },
        { "level 0 without a college", COLLEGE, 0, std::nullopt, false },
        { "a level below 0", COLLEGE, -1, std::nullopt, false },
        { "level 1 without a college", COLLEGE, 1, std::nullopt, true },
        { "the college below", COLLEGE, 5, 4, true },
        { "the college at", COLLEGE, 5, 5, false },
        { "another type written, the college above", 11, 5, 6, false },
        { "another type written, the college below", 11, 7, 6, true },
    };
    for (const auto& c : buildings) {
        SCOPED_TRACE(c.name);
        College(c.college);
        ResearchLevelGDS row;
        row.REQ_BUILDING1 = c.building;
        row.REQ_BUILDING1_LV = c.buildingLevel;
        EXPECT_EQ(ResearchProxy::isBuildingLock(&row), c.buildingLock);
    }
    EXPECT_FALSE(ResearchProxy::isBuildingLock(nullptr));

    // 2001 is not held and counts as level 0: asking for level 0 or -2 passes, asking for 1 locks.
    Hold({ { "1001", 2 }, { "6001", 1 } });
    struct Science {
        int32_t id, level;
        bool lock;
    } sciences[] = {
        { 1001, 2, false }, { 1001, 3, true }, { 6001, 1, false }, { 6001, 2, true }, { 0, 4, false }, { 2001, 0, false }, { 2001, -2, false },
        { 2001, 1, true },
    };
    for (const auto& s : sciences) {
        SCOPED_TRACE(testing::Message() << s.id << " at " << s.level);
        ResearchLevelGDS one, two, three;
        one.REQ_SCIENCE1 = two.REQ_SCIENCE2 = three.REQ_SCIENCE3 = s.id;
        one.REQ_SCIENCE1_LV = two.REQ_SCIENCE2_LV = three.REQ_SCIENCE3_LV = s.level;
        EXPECT_EQ(research->isScience1Lock(&one), s.lock);
        EXPECT_EQ(research->isScience2Lock(&two), s.lock);
        EXPECT_EQ(research->isScience3Lock(&three), s.lock);
        // A method asked about a row that fills another column pair must find no requirement; this
        // catches one that reads its neighbour's columns.
        EXPECT_FALSE(research->isScience2Lock(&one)) << "the other columns are empty";
        EXPECT_FALSE(research->isScience3Lock(&two));
        EXPECT_FALSE(research->isScience1Lock(&three));
    }
    EXPECT_FALSE(research->isScience1Lock(nullptr));
}

TEST_F(ResearchProxyTest, TheFirstShortResourceInTheOrderWoodFoodStoneOreNamesItsItemType)
{
    auto first = research->getResearchVO("1001", 1); // food 100, wood 200, stone 0, ore 50
    auto second = research->getResearchVO("1001", 2); // ore 5000000000
    struct Case {
        const char* name;
        // These need 64 bits: a cost of 5000000000 cut to 32 bits would become 705032704, and
        // 4999999999 ore would then seem enough.
        int64_t wood, food, stone, ore;
        std::shared_ptr<const ZRClient::ResearchVO> vo;
        // The item type of the first resource the player lacks, or 0 when there is enough. With
        // 199 wood against 200 and 49 ore against 50, both are short and wood's 100 is the answer.
        int32_t short_;
    } cases[] = {
        { "all there", 200, 100, 0, 50, first, 0 },
        { "wood and ore short: wood first", 199, 100, 0, 49, first, 100 },
        { "food short", 200, 99, 0, 50, first, 101 },
        { "ore short", 500, 500, 500, 49, first, 103 },
        { "a 64-bit cost", 0, 0, 0, 4999999999, second, 103 },
        { "a 64-bit amount", 0, 0, 0, 5000000000, second, 0 },
        { "a negative amount is short", -5, 100, -1, 50, first, 100 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // isEnoughResource is given just the record and reads the amounts from the player, so they
        // must be set before the call.
        player->playerVO->wood = c.wood;
        player->playerVO->food = c.food;
        player->playerVO->stone = c.stone;
        player->playerVO->ore = c.ore;
        EXPECT_EQ(ResearchProxy::isEnoughResource(*c.vo), c.short_);
    }
}

TEST_F(ResearchProxyTest, RecordsCarryTheirRowsCostAndTextsAndAreMadeOnce)
{
    // Level 0 is raised to 1, so both calls meet at the cache key 1001_1 and return the same
    // shared record.
    auto vo = research->getResearchVO("1001", 0);
    EXPECT_EQ(vo, research->getResearchVO("1001", 1));
    EXPECT_EQ(research->researchVOCaches.count("1001_1"), 1u);
    EXPECT_EQ(research->researchVOCaches.count("1001_0"), 0u);
    EXPECT_EQ(vo->level, 1);
    // Copied into a vector of pairs so that the order counts as well as the amounts. Stone costs 0
    // in this row and is left out, and wood stands before food although the table has them the
    // other way round.
    std::vector<std::pair<CostConstants, int64_t>> cost(vo->cost().begin(), vo->cost().end());
    EXPECT_EQ(cost, (std::vector<std::pair<CostConstants, int64_t>> {
                        { CostConstants::COST_TIME, 60 }, { CostConstants::COST_WOOD, 200 }, { CostConstants::COST_FOOD, 100 }, { CostConstants::COST_ORE, 50 } }));
    EXPECT_EQ(vo->researchType(), 1);
    EXPECT_EQ(vo->maxLevel(), 5);
    EXPECT_EQ(vo->name(), "research.farm.I");
    EXPECT_EQ(vo->desc(), "research.farm.I.desc");
    EXPECT_EQ(vo->instantBuild(), 1);
    EXPECT_EQ(vo->costTime(), 60);
    EXPECT_EQ(vo->costFood(), 100);
    EXPECT_EQ(vo->costWood(), 200);
    EXPECT_EQ(vo->costStone(), 0);
    EXPECT_EQ(vo->costOre(), 50);
    EXPECT_EQ(vo->rewardXP(), 5);
    EXPECT_EQ(vo->rewardPower(), 10);
    EXPECT_EQ(vo->reqEffect1(), 2011010);
    EXPECT_EQ(vo->reqEffect1Value(), 5.0f);
    EXPECT_EQ(vo->getIcoPath(), "Textures/research/ico/research_ico_1001");
    auto needs = research->getResearchVO("1002", 4);
    EXPECT_EQ(needs->reqBuilding1(), 7);
    EXPECT_EQ(needs->reqBuilding1LV(), 4);
    EXPECT_EQ(needs->reqScience3(), 6001);
    EXPECT_EQ(needs->reqScience3LV(), 2);
    EXPECT_EQ(research->getResearchVO("1001", 2)->cost().size(), 2u) << "time and ore";

    // An unknown id still gives a record and not a null pointer. Its two rows are null, and the
    // accessors tried here answer with 0 or empty values.
    auto none = research->getResearchVO("9999", 3);
    EXPECT_EQ(none->ResearchGDS(), nullptr);
    EXPECT_EQ(none->ResearchLevelGDS(), nullptr);
    EXPECT_TRUE(none->cost().empty());
    EXPECT_EQ(none->costOre(), 0);
    EXPECT_EQ(none->name(), "");
    EXPECT_EQ(research->getResearchName("1002"), "research.farm.II");
    EXPECT_EQ(research->getResearchDesc("1002"), "research.farm.II.desc");
    EXPECT_EQ(ResearchProxy::getResearchLevelGDS("1001", 0)->LEVEL, 1);
    EXPECT_EQ(ResearchProxy::getResearchMaxLevel("9999"), 0);

    ZRClient::ResearchWorker job;
    EXPECT_EQ(job.t_id, 0);
    EXPECT_EQ(job.to_level, 0);
}

TEST_F(ResearchProxyTest, LevelsLandInTheMapOfTheirKindAndUnknownIdsInTheResourceMap)
{
    // One research or more for each type, and 9999, which has no row. Type 8 has no map, so 8001
    // is dropped, while 9999 falls into the map of type 1.
    Hold({ { "1001", 1 }, { "2001", 2 }, { "3001", 3 }, { "4001", 1 }, { "5101", 1 }, { "6001", 2 }, { "7001", 3 }, { "8001", 1 }, { "9999", 4 } });
    using Map = const ResearchProxy::ResearchLevels& (ResearchProxy::*)() const;
    using Is = bool (ResearchProxy::*)(const std::string&) const;
    using Level = int32_t (ResearchProxy::*)(const std::string&) const;
    // Ties a type to the three methods that serve it, as member pointers, so one loop covers the
    // seven kinds. The held map is the exact content expected, so a level that strayed into
    // another kind's map fails.
    struct Kind {
        int32_t type;
        Map map;
        Is is;
        Level level;
        Levels held;
    } kinds[] = {
        { 1, &ResearchProxy::getResourceResearchs, &ResearchProxy::isResourceResearch, &ResearchProxy::getResourceResearchLevel, { { "1001", 1 }, { "9999", 4 } } },
        { 2, &ResearchProxy::getMilitaryResearchs, &ResearchProxy::isMilitaryResearch, &ResearchProxy::getMilitaryResearchLevel, { { "2001", 2 } } },
        { 3, &ResearchProxy::getCityDevResearchs, &ResearchProxy::isCityDevResearch, &ResearchProxy::getCityDevResearchLevel, { { "3001", 3 } } },
        { 4, &ResearchProxy::getCityDefResearchs, &ResearchProxy::isCityDefResearch, &ResearchProxy::getCityDefResearchLevel, { { "4001", 1 } } },
        { 5, &ResearchProxy::getAbilitiesResearchs, &ResearchProxy::isAbilitiesResearch, &ResearchProxy::getAbilitiesResearchLevel, { { "5101", 1 } } },
        { 6, &ResearchProxy::getFogResearchs, &ResearchProxy::isFogResearch, &ResearchProxy::getFogResearchLevel, { { "6001", 2 } } },
        { 7, &ResearchProxy::getCraftResearchs, &ResearchProxy::isCraftResearch, &ResearchProxy::getCraftResearchLevel, { { "7001", 3 } } },
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.type);
        EXPECT_EQ((research.get()->*k.map)(), k.held);
        ASSERT_NE(research->getResearchsByType(k.type), nullptr);
        EXPECT_EQ(*research->getResearchsByType(k.type), k.held);
        for (const auto& [id, level] : k.held) {
            EXPECT_TRUE((research.get()->*k.is)(id));
            EXPECT_EQ((research.get()->*k.level)(id), level);
            EXPECT_EQ(research->getPlayerResearchLevel(id), level);
            EXPECT_TRUE(research->isPlayerResearch(id));
        }
        EXPECT_FALSE((research.get()->*k.is)("8001"));
        EXPECT_EQ((research.get()->*k.level)("8001"), 0);
    }
    // Types outside 1 to 7 give a null pointer, so a caller must test the result before using it.
    EXPECT_EQ(research->getResearchsByType(8), nullptr);
    EXPECT_EQ(research->getResearchsByType(0), nullptr);
    EXPECT_EQ(research->getPlayerResearchLevel("8001"), 0) << "a kind outside 1..7 is never held";
    EXPECT_FALSE(research->isPlayerResearch("8001"));
    EXPECT_FALSE(research->isPlayerResearch("1002"));

    // The value is EFFECT_1_VALUE of the row at the held level: 6001 at 2 gives 2.5. It is 0 when
    // the research is not held, as for 1002, and when the held level has no row, as for 9999 at 4.
    struct Value {
        std::string id;
        float value;
    } values[] = { { "6001", 2.5f }, { "1001", 5.0f }, { "1002", 0.0f }, { "8001", 0.0f }, { "9999", 0.0f } };
    for (const auto& v : values)
        EXPECT_EQ(research->getResearchValue(v.id), v.value) << v.id;
}

TEST_F(ResearchProxyTest, PowerSumsTheRewardOfEveryHeldLevelWithLevelZeroAsOne)
{
    // Power adds up the POWER column of the rows at the held levels. The mixed case is 10 for
    // 1001, 30 for 1002 read at level 1, 7 for 2001 and 120 for 6001, which makes 167; the 999 of
    // 8001 stays out.
    struct Case {
        const char* name;
        Levels held;
        int32_t power;
    } cases[] = {
        { "nothing held", {}, 0 },
        { "fog at 2", { { "6001", 2 } }, 120 },
        { "level 0 counts level 1", { { "1002", 0 } }, 30 },
        { "every kind held, kind 8 never", { { "1001", 1 }, { "1002", 0 }, { "2001", 1 }, { "6001", 2 }, { "8001", 1 } }, 167 },
        { "a level without a row", { { "1001", 9 } }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.held);
        EXPECT_EQ(research->researchPower(), c.power);
    }
}

TEST_F(ResearchProxyTest, MonsterAbilitiesAreTheResearchOf510AndTheLevel)
{
    // The monster level is appended to 510 as text: 10 gives 51010 and 1 gives 5101. Presence in
    // the held map is what counts, so a stored level 0 is enough.
    Hold({ { "51010", 0 } });
    EXPECT_TRUE(research->checkMatchAttackMonster(10)) << "held at any level";
    EXPECT_FALSE(research->checkMatchAttackMonster(1));
    EXPECT_EQ(research->getResearchAbilitiesName(10), "research.ability10");
    EXPECT_EQ(research->getResearchAbilitiesName(1), "research.ability1");
    Hold({ { "5101", 1 } });
    EXPECT_TRUE(research->checkMatchAttackMonster(1));
    EXPECT_FALSE(research->checkMatchAttackMonster(10));
}

TEST_F(ResearchProxyTest, GradedResearchesShowTheirFamilysIconAndMissingIconsResearch1001s)
{
    // 1002 and 1003 share the research.farm part of their names with 1001 and use its icon. 3001
    // also ends in a grade, but the table has no other research.build row and it keeps its own id,
    // as does the unknown 9999.
    struct Case {
        int32_t id, icon;
    } cases[] = { { 1001, 1001 }, { 1002, 1001 }, { 1003, 1001 }, { 3001, 3001 }, { 2001, 2001 }, { 9999, 9999 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ResearchProxy::getIcoID(c.id), c.icon);
        EXPECT_EQ(ResearchProxy::getIcoName(c.id), "research_ico_" + std::to_string(c.icon));
        EXPECT_EQ(ResearchProxy::getIcoPath(c.id), "Textures/research/ico/research_ico_" + std::to_string(c.icon));
    }
    EXPECT_EQ(ResearchProxy::getDefaultIcoPath(), "Textures/research/ico/research_ico_1001");
    // The loads below have these two textures to find. 1003 is first resolved to its family's
    // 1001; 4001 has none under its own path and falls back to the default icon.
    auto farm = Texture("Textures/research/ico/research_ico_1001");
    auto march = Texture("Textures/research/ico/research_ico_2001");
    EXPECT_EQ(ResearchProxy::loadIcoTexture(2001), march);
    EXPECT_EQ(ResearchProxy::loadIcoTexture(1003), farm);
    EXPECT_EQ(ResearchProxy::loadIcoTexture(4001), farm) << "no texture of its own";
    EXPECT_EQ(ResearchProxy::loadIcoTexture(research->getResearchVO("2001", 1)), march);
    EXPECT_EQ(ResearchProxy::loadIcoTexture(research->getResearchVO("6001", 1)), farm);
    // A null record gives a null texture, not the default icon.
    EXPECT_EQ(ResearchProxy::loadIcoTexture(ResearchProxy::ResearchPtr()), nullptr);
}

TEST_F(ResearchProxyTest, LaterSeedingsToastEachChangedLevelAndTellTheCityOfDefenceResearch)
{
    auto heard = Listen({ DefaultNotication::PLAYER_RESEARCH_CHANGE, DefaultNotication::UPDATE_CITY_DEFENSE });
    // Held levels carry over from step to step. In the second, 1001 goes from 1 to 2 and 2001 from
    // none to 1, giving two toasts; 6001 at 0 equals not being held and gives none. The defence
    // notice needs a changed type 4 research whose new level has a row, so 4001 at 2 toasts
    // without one.
    struct Step {
        const char* name;
        Levels techs;
        bool isInit;
        size_t toasts;
        int defense;
    } steps[] = {
        { "the initial seeding toasts nothing", { { "1001", 1 }, { "4001", 1 } }, true, 0, 1 },
        { "two changes, two toasts", { { "1001", 2 }, { "2001", 1 }, { "6001", 0 } }, false, 2, 0 },
        { "unchanged", { { "1001", 2 } }, false, 0, 0 },
        { "a defence research to a level without a row", { { "4001", 2 } }, false, 1, 0 },
        { "back to its level 1 row", { { "4001", 1 } }, false, 1, 1 },
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        heard->count.clear();
        toasts->shown.clear();
        research->SeedPlayerResearchs(s.techs, s.isInit);
        EXPECT_EQ(toasts->shown.size(), s.toasts);
        EXPECT_EQ(heard->Of(DefaultNotication::UPDATE_CITY_DEFENSE), s.defense);
        // One change notice goes out per call, however many levels changed, and also when none
        // did.
        EXPECT_EQ(heard->Of(DefaultNotication::PLAYER_RESEARCH_CHANGE), 1);
    }
}

}
