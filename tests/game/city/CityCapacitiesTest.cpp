// The wall's repair wait and its defence check, the capacities the buildings and bonuses
// grant, and the income bonuses by their readers' names.
#include "tests/game/ItemBuffs.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Mediator.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/city/CityProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"
#include "game/property/PropertyProxy.h"
#include "game/property/PropertySourceConstants.h"
#include "game/troops/WallDefenseNotification.h"
#include "net/records/CityRecords.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A fixed moment that the tests count from, so that every expected second is exact and independent
// of the real clock.
constexpr int32_t NOW = 1'700'000'000;
constexpr int32_t WALLS = 2, DRILLGROUNDS = 13, FARM = 16, MINE = 19;

// A building level row: the four effect pairs, every other column 0. The walls and the
// drill grounds name their figures by bare property ids, which register no bonus.
std::string LevelRow(int type, int level, const std::string& effects)
{
    // The effects text must hold exactly eight values, or the columns after it would shift.
    return std::to_string(type) + ",t," + std::to_string(level) + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0," + effects + ",,,0,0\n";
}

// Level 1 walls give 2000 defence, room for 300 traps and a trap build number of 40; level 1 drill
// grounds give 1000 troops per march and 2 slots. Their level 2 rows hold no figures at all, which
// lets a test tell which building was read. The farm and the mine use seven-digit effect ids,
// which do register bonuses: 129 food and 37 ore.
const std::string LEVELS = "header\n" + LevelRow(WALLS, 1, "501001,2000,501004,300,501005,40,0,0") + LevelRow(WALLS, 2, "0,0,0,0,0,0,0,0")
    + LevelRow(DRILLGROUNDS, 1, "301007,1000,301008,2,0,0,0,0") + LevelRow(DRILLGROUNDS, 2, "0,0,0,0,0,0,0,0")
    + LevelRow(FARM, 1, "2012011,129,0,0,0,0,0,0") + LevelRow(MINE, 1, "2014011,37,0,0,0,0,0,0");

// 301 +500 defence, 302 +50 % defence, 303 +10 % food, 304 -10 % ore, 305 +10 % march
// capacity, 306 -50 % march slots, 307 +20 trap room.
constexpr const char* BUFFS = "ID,TYPE,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE\n"
                              "301,4,5010011,500,0,0\n"
                              "302,4,5010010,50,0,0\n"
                              "303,4,2012010,10,0,0\n"
                              "304,4,2014010,-10,0,0\n"
                              "305,4,3010070,10,0,0\n"
                              "306,4,3010080,-50,0,0\n"
                              "307,4,5010041,20,0,0\n";

// The server clock reads the value set plus one.
void SetNow(int32_t now) { Settings::SetServerTime(now - 1); }

// The slot is taken from the id, so buildings with different ids never share a slot.
ZRServer::ApiBuildingVO Building(int64_t id, int32_t type, int32_t level)
{
    ZRServer::ApiBuildingVO b;
    b.building_id = id;
    b.type_id = type;
    b.level = level;
    b.slot = static_cast<int32_t>(id);
    return b;
}

// The seconds of every "repair_defense_time", and the objects that carried them.
struct WallTimes final : ZR::MVC::Mediator {
    WallTimes() : Mediator("WallTimes") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { std::string(WallDefenseNotification::RERAIR_DEFENSE_TIME), [this](const ZR::MVC::NotificationPtr& n) {
                      const auto* wall = dynamic_cast<const WallDefenseNotification*>(n.get());
                      // A note of another type is recorded as 0 seconds, a value no test here
                      // expects, so it fails the comparison instead of passing unnoticed.
                      times.push_back(wall ? wall->s_Time : 0);
                      // Kept only to compare identity; the address is never followed.
                      objects.push_back(n.get());
                  } } };
    }
    std::vector<int32_t> times;
    std::vector<const void*> objects;
};

// Puts the city, property and buff proxies on one facade, because the capacities combine a
// building's own figures with bonuses from the other two. The static getters take no proxy, so
// what they read has to be registered first.
class CityCapacitiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        // Each test starts at the same moment, even if the one before it moved the clock.
        SetNow(NOW);
        gds->SetGDSText(GDS::GDS_building_levels, LEVELS);
        gds->SetGDSText(GDS::GDS_buffs, BUFFS);
        auto& facade = ZR::MVC::Facade::Instance();
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { gds, city, properties, buffs })
            facade.RegisterProxy(proxy);
        facade.RegisterMediator(walls);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
    }
    // Every bonus runs out an hour after NOW, later than any moment at which these tests read one.
    void AddBuff(int64_t id) { gametest::AddItemBuff(*buffs, *properties, id, NOW + 3600); }
    // Replaces the whole config table with this one row. The content is passed as text, so a test
    // can also give something that isn't a number; without a call there is no row, and ten seconds
    // apply.
    void RepairTime(const std::string& content) { gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n102002,wall_repair_time," + content + "\n"); }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<BuffProxy> buffs { std::make_shared<BuffProxy>() };
    std::shared_ptr<WallTimes> walls { std::make_shared<WallTimes>() };
};

TEST_F(CityCapacitiesTest, TheRepairWaitRunsTheConfiguredTimeFromTheLastUpdateAndNeverGoesBelowZero)
{
    struct Case {
        const char* config; // null: no row
        int32_t updateTime, now;
        int32_t end, left;
    };
    // With 60 seconds configured, an update 18 seconds ago ends at NOW + 42. An update 100 seconds
    // ago ended at NOW - 40: the end stays in the past, and only the time left is held at 0. In
    // the last case the sum would pass the largest 32-bit value, so the end stops at 2147483647
    // instead of wrapping to a negative time.
    const std::vector<Case> cases {
        { nullptr, NOW, NOW, NOW + 10, 10 },
        { nullptr, NOW, NOW + 4, NOW + 10, 6 },
        { "60", NOW - 18, NOW, NOW + 42, 42 },
        { "60", NOW - 60, NOW, NOW, 0 },
        { "60", NOW - 100, NOW, NOW - 40, 0 },
        { "60", 2'147'483'640, NOW, 2'147'483'647, 2'147'483'647 - NOW },
    };
    for (const auto& c : cases) {
        // A null config doesn't remove a row set earlier, so the cases without one have to come
        // first in the list.
        if (c.config)
            RepairTime(c.config);
        city->City.update_time = c.updateTime;
        SetNow(c.now);
        EXPECT_EQ(city->City.getRepairEndTime(), c.end) << (c.config ? c.config : "-") << " " << c.updateTime;
        EXPECT_EQ(city->City.getRepairWallLeftTime(), c.left) << (c.config ? c.config : "-") << " " << c.updateTime;
    }
}

TEST_F(CityCapacitiesTest, ARepairTimeThatIsNoNumberKeepsTenSecondsAndIsLogged)
{
    // Created before the config is read, so that the error is caught when it is logged.
    LogCapture log;
    RepairTime("soon");
    city->City.update_time = NOW;
    // The text can't be read as a number, so the wait falls back to the same 10 seconds as without
    // a row, and the logged error names the row's id.
    EXPECT_EQ(city->City.getRepairEndTime(), NOW + 10);
    EXPECT_EQ(city->City.getRepairWallLeftTime(), 10);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "102002"));
}

TEST_F(CityCapacitiesTest, TheWallCheckTellsTheSecondsLeftThenMinusOneOnceThenNothing)
{
    RepairTime("60");
    city->SeedBuildings({ Building(1, WALLS, 1) });
    // 1500 is below the 2000 of level 1 walls, so the wall counts as under repair.
    city->City.defence = 1500;
    city->City.update_time = NOW - 18;

    city->CheckDefense();
    // 60 seconds configured less the 18 already gone leave 42; a second later the next check tells
    // 41.
    EXPECT_EQ(walls->times, std::vector<int32_t> { 42 });
    EXPECT_TRUE(city->City.isRepairWall);
    SetNow(NOW + 1);
    city->CheckDefense();
    EXPECT_EQ(walls->times, (std::vector<int32_t> { 42, 41 }));

    // The wait has now run out, although the defence is still 1500. The first check sends -1 and
    // clears the flag; the second finds no flag and sends nothing.
    SetNow(NOW + 42);
    city->CheckDefense();
    city->CheckDefense();
    EXPECT_EQ(walls->times, (std::vector<int32_t> { 42, 41, -1 })) << "the end is told once";
    EXPECT_FALSE(city->City.isRepairWall);
    // An assertion and not an expectation, because the lines below index the list.
    ASSERT_EQ(walls->objects.size(), 3u);
    EXPECT_EQ(walls->objects[0], walls->objects[1]);
    EXPECT_EQ(walls->objects[0], walls->objects[2]) << "one object sent again";

    city->City.defence = 2000;
    // This would give a fresh wait of 60 seconds, so the silence comes from the full wall and not
    // from a wait that is over.
    city->City.update_time = NOW + 42;
    city->CheckDefense();
    EXPECT_EQ(walls->times.size(), 3u) << "a full wall with no flag sends nothing, however long its wait";
}

TEST_F(CityCapacitiesTest, AFullWallEndsARunningRepairAndADefenceAboveTheCapacityCountsAsRepairing)
{
    city->SeedBuildings({ Building(1, WALLS, 1) });
    // No config row is set, so the wait is 10 seconds and 7 are left.
    city->City.update_time = NOW - 3;

    // Above the capacity of 2000 is treated like below it: the wall counts as full only when the
    // two are equal.
    city->City.defence = 2500;
    city->CheckDefense();
    EXPECT_EQ(walls->times, std::vector<int32_t> { 7 });

    // Seven seconds are still left, but reaching exactly 2000 ends the repair at once with -1.
    city->City.defence = 2000;
    city->CheckDefense();
    EXPECT_EQ(walls->times, (std::vector<int32_t> { 7, -1 }));
    EXPECT_FALSE(city->City.isRepairWall);
}

TEST_F(CityCapacitiesTest, TheDefenceAndTrapCapacitiesAddTheAbsoluteBonusesToTheWalls)
{
    struct Case {
        std::vector<int64_t> buffs;
        float defence, traps;
    };
    // Bonus 301 adds its 500 to 2000, and 307 its 20 to 300. The 50 % of bonus 302 changes nothing
    // here, whether alone or beside 301, since only absolute amounts enter the capacity.
    const std::vector<Case> cases {
        { {}, 2000, 300 },
        { { 301 }, 2500, 300 },
        { { 302 }, 2000, 300 },
        { { 301, 302, 307 }, 2500, 320 },
    };
    city->SeedBuildings({ Building(1, WALLS, 1) });
    for (const auto& c : cases) {
        // Both the effects and the buffs are cleared, or the bonuses of one case would add to the
        // next. The wall's own figures survive this, because they are read from its level row and
        // not from the effects.
        properties->effectDic.clear();
        buffs->playBuffs.clear();
        for (const int64_t id : c.buffs)
            AddBuff(id);
        EXPECT_FLOAT_EQ(CityProxy::getTotalCityDefenseCapacity(), c.defence) << c.buffs.size();
        EXPECT_FLOAT_EQ(CityProxy::getTotalTrapCapacity(), c.traps) << c.buffs.size();
        // The trap build number comes from the walls alone, so it is the same in every case.
        EXPECT_FLOAT_EQ(CityProxy::getBuildTrapNumber(), 40);
    }
}

TEST_F(CityCapacitiesTest, TheMarchFiguresComeFromTheFirstDrillGroundsAndAreZeroWithout)
{
    struct Case {
        std::vector<ZRServer::ApiBuildingVO> buildings;
        float perMarch, slots;
    };
    // The first is the first in the city's list, not the lowest id or the highest level. The last
    // two cases hold the same two buildings in opposite order: with the level 1 one in front the
    // figures are 1000 and 2, with the level 2 one in front both are 0.
    const std::vector<Case> cases {
        { {}, 0, 0 },
        { { Building(1, WALLS, 1) }, 0, 0 },
        { { Building(2, DRILLGROUNDS, 1) }, 1000, 2 },
        { { Building(2, DRILLGROUNDS, 2) }, 0, 0 },
        { { Building(2, DRILLGROUNDS, 1), Building(3, DRILLGROUNDS, 2) }, 1000, 2 },
        { { Building(3, DRILLGROUNDS, 2), Building(2, DRILLGROUNDS, 1) }, 0, 0 },
    };
    for (const auto& c : cases) {
        // Starts from a new city, or drill grounds of an earlier case would still be found first.
        city->City = ZRClient::CityVO {};
        city->SeedBuildings(c.buildings);
        EXPECT_FLOAT_EQ(city->getMaxTroopsPerMarchBase(), c.perMarch) << c.buildings.size();
        EXPECT_FLOAT_EQ(city->getMarchSlotBase(), c.slots) << c.buildings.size();
    }
}

TEST_F(CityCapacitiesTest, TheMarchBonusesAreTheSizeOfThePropertyOnTheValue)
{
    // Without any bonus the added amount is 0, not the value passed in.
    EXPECT_FLOAT_EQ(CityProxy::getMaxTroopsPerMarchBuff(1000), 0);
    AddBuff(305);
    AddBuff(306);
    // 10 % of 1000 gives 100: the result is the extra alone, which does not include the 1000.
    EXPECT_FLOAT_EQ(CityProxy::getMaxTroopsPerMarchBuff(1000), 100);
    // The property gives -1, and its size, 1, is returned without the sign. A caller can't tell a
    // penalty from a bonus by this result.
    EXPECT_FLOAT_EQ(CityProxy::getMarchSlotBuff(2), 1) << "-50 % of 2, as a size";
}

TEST_F(CityCapacitiesTest, TheNamedBonusesCutTheirSumTowardZero)
{
    AddBuff(303);
    AddBuff(304);
    city->SeedBuildings({ Building(1, FARM, 1), Building(2, MINE, 1) });
    struct Case {
        const char* what;
        int32_t value, expected;
    };
    // The calls run while this list is being built, so the bonuses and buildings have to be in
    // place above it. 10 % of 129 is 12.9 and becomes 12; -10 % of 37 is -3.7 and becomes -3,
    // where rounding down would give -4. Called without a value, the item bonuses work on the base
    // income, which gives the same figures here.
    const std::vector<Case> cases {
        { "food base", CityProxy::getTotalFoodBaseIncome(), 129 },
        { "ore base", CityProxy::getTotalOreBaseIncome(), 37 },
        { "wood base", CityProxy::getTotalWoodBaseIncome(), 0 },
        { "food item on 129", CityProxy::getFoodItemBonus(129), 12 },
        { "food item on the base", CityProxy::getFoodItemBonus(), 12 },
        { "ore item on 37", CityProxy::getOreItemBonus(37), -3 },
        { "ore item on the base", CityProxy::getOreItemBonus(), -3 },
        { "food item on 0", CityProxy::getFoodItemBonus(0), 0 },
        { "stone item", CityProxy::getStoneItemBonus(), 0 },
        { "food science", CityProxy::getFoodScienceBonus(), 0 },
        { "food title", CityProxy::getFoodTitleBonus(129), 0 },
        { "food rune", CityProxy::getFoodRuneBonus(129), 0 },
        { "food dragon skill", CityProxy::getFoodDragonSkillBonus(129), 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.what;
}

TEST_F(CityCapacitiesTest, TheTrapTotalCountsTheRecords)
{
    EXPECT_EQ(city->getTotalCityTrap(), 0);
    EXPECT_EQ(city->getTotalMarchTroop(), 0);
    for (const auto& [type, count] : std::vector<std::pair<int32_t, int32_t>> { { 10001, 5 }, { 10002, 7 } }) {
        // A new record for each type; one shared record would end up with the last type and count
        // in both places.
        auto trap = std::make_shared<ZRClient::TroopVO>();
        trap->type_id = type;
        trap->count = count;
        city->City.AddTraps(trap);
    }
    // 5 of the first type and 7 of the second: the counts are added up, not the number of records.
    EXPECT_EQ(city->getTotalCityTrap(), 12);
}

TEST_F(CityCapacitiesTest, AResourceShowsFromItsUnlockLevelAndNeverWithoutACastleOrARow)
{
    // Food unlocks at level 0 and stone at 10, while ore has no row at all.
    gds->SetGDSText(GDS::GDS_resources, "ID,NAME,UNLOCK_LEVEL,WEIGHT,BASE_HOURLY_GETHERING_SPEED\n1,Food,0,1,0\n3,Stone,10,1,0\n");
    struct Case {
        int32_t castleLevel; // 0: no castle
        ResourceConstants resource;
        bool shown;
    };
    // Food stays hidden without a castle although its unlock level is 0, so a missing castle isn't
    // treated as one of level 0. Stone is hidden at 9 and shown at 10, so the unlock level itself
    // is enough. Ore stays hidden even at 10 for want of a row.
    const std::vector<Case> cases {
        { 0, ResourceConstants::FOOD, false },
        { 0, ResourceConstants::STONE, false },
        { 9, ResourceConstants::STONE, false },
        { 10, ResourceConstants::STONE, true },
        { 10, ResourceConstants::FOOD, true },
        { 10, ResourceConstants::ORE, false },
    };
    for (const auto& c : cases) {
        // Clears the castle of the case before, so that a case with level 0 would really have none
        // wherever it stood in the list.
        city->City = ZRClient::CityVO {};
        if (c.castleLevel > 0)
            city->SeedBuildings({ Building(1, 1, c.castleLevel) });
        EXPECT_EQ(CityProxy::IsResDisplay(c.resource), c.shown) << c.castleLevel << " " << static_cast<int>(c.resource);
    }
}

}
