// The city's troop and trap records: seeding, finders, power, the march and hospital
// capacities and the troop pictures.
#include "tests/game/ItemBuffs.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "game/city/CityProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"
#include "game/property/PropertyProxy.h"
#include "game/property/PropertySourceConstants.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t NOW = 1'700'000'000;
// Building types. They are the first column of the LEVELS rows as well, so a Building of one of
// these types finds its row by type and level.
constexpr int32_t DRILLGROUNDS = 13, HOSPITAL = 15;

// Infantry 101 (tier 1) and 201 (tier 2), archers 102, cavalry 103, chariots 104; traps
// 501 and 503 of tier 1, 502 of tier 2.
constexpr const char* UNITS = "ID,TYPE,LEVEL,REWARD_POWER,UPKEEP\n"
                              "101,1,1,3,1\n102,2,1,4,1\n103,3,1,5,1\n104,4,1,6,1\n201,1,2,10,2\n"
                              "501,10,1,2,0\n502,10,2,5,0\n503,10,1,1,0\n";

// A building level row by position: the power, then the four effect pairs.
std::string LevelRow(int type, int level, int power, const std::string& effects)
{
    // The columns are read by position, so the run of zeros before the power must keep its length,
    // and effects must hold exactly eight fields, as "0,0,0,0,0,0,0,0" does.
    return std::to_string(type) + ",t," + std::to_string(level) + ",0,0,0,0,0,0,0,0,0,0,0,0,0," + std::to_string(power) + "," + effects + ",,,0,0\n";
}

// Drill grounds of 1005 troops a march; hospitals of 1005 wounded at level 1 and none at 2.
const std::string LEVELS = "header\n" + LevelRow(DRILLGROUNDS, 1, 40, "301007,1005,0,0,0,0,0,0") + LevelRow(HOSPITAL, 1, 7, "401004,1005,0,0,0,0,0,0")
    + LevelRow(HOSPITAL, 2, 9, "0,0,0,0,0,0,0,0");

// 301 +10 % march capacity, 302 +10 % hospital volume, 303 +7 hospital volume.
constexpr const char* BUFFS = "ID,TYPE,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE\n"
                              "301,4,3010070,10,0,0\n"
                              "302,4,4010040,10,0,0\n"
                              "303,4,4010041,7,0,0\n";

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

// A march that ends ten minutes after NOW. The status decides whether it is busy (1) or idle (0).
ZRServer::ApiJobVO March(int64_t id, int32_t status, const std::string& troops)
{
    ZRServer::ApiJobVO job;
    job.id = id;
    job.type = static_cast<int32_t>(WorkerType::MARCH);
    job.end_time = NOW + 600;
    job.status = status;
    // The text must be valid JSON, as parse throws on anything else. It maps type ids to counts:
    // {"101": 5} is five infantry on the road.
    job.content = { { "troops", boost::json::parse(troops) } };
    return job;
}

// Writes the list as "101x100 102x20" in the order it is held, so comparing the text checks types,
// counts and order at once. An empty list gives an empty text.
std::string TypesOf(const std::vector<ZRClient::TroopPtr>& list)
{
    std::string text;
    for (const auto& t : list)
        text += (text.empty() ? "" : " ") + std::to_string(t->type_id) + "x" + std::to_string(t->count);
    return text;
}

// Sets up the proxies that the capacities and powers draw on: the tables, the city's records, the
// properties and the buffs. They are made anew for each test, so a test may replace a table or a
// record without affecting the next.
class CityTroopsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        Settings::SetServerTime(NOW - 1);
        gds->SetGDSText(GDS::GDS_units_levels, UNITS);
        gds->SetGDSText(GDS::GDS_building_levels, LEVELS);
        gds->SetGDSText(GDS::GDS_buffs, BUFFS);
        auto& facade = ZR::MVC::Facade::Instance();
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { gds, city, properties, buffs })
            facade.RegisterProxy(proxy);
        facade.RegisterMediator(names);
    }
    void TearDown() override
    {
        // Registered textures are kept in static storage, so they are dropped here lest a later
        // test find them.
        engine::Resources::Clear();
        testsupport::EmptyFacade();
    }
    // Adds an item buff that runs for an hour after NOW. It is given both the buff and the
    // property proxy, so a test that wants to start without buffs has to clear both.
    void AddBuff(int64_t id) { gametest::AddItemBuff(*buffs, *properties, id, NOW + 3600); }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<BuffProxy> buffs { std::make_shared<BuffProxy>() };
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "updateTroops", "updateTraps" }) };
};

// The steps build on each other: each row expects what the rows before it left behind, so they
// cannot be reordered or run alone.
TEST_F(CityTroopsTest, CountsLandInTheCitysRecordsByTypeAndEveryMapIsAnnounced)
{
    struct Step {
        const char* name;
        bool traps;
        ZR::IdCounts counts;
        const char* troops;
        const char* trapsHeld;
        const char* announced;
    };
    const Step steps[] = {
        { "empty", false, {}, "101x1", "", "updateTroops" },
        { "new types, a key that is no type id skipped", false, { { "101", 100 }, { "x1", 5 }, { "102", 20 } }, "101x100 102x20", "", "updateTroops" },
        { "a count changed, the others kept", false, { { "102", 0 } }, "101x100 102x0", "", "updateTroops" },
        { "traps apart", true, { { "501", 3 } }, "101x100 102x0", "501x3", "updateTraps" },
        { "an empty trap map", true, {}, "101x100 102x0", "501x3", "updateTraps" },
    };
    // Seeds one infantry and keeps the pointer to its record. That is why the "empty" step already
    // finds 101x1, and it allows the check after the loop that later counts went into the same
    // object.
    const auto first = [&] {
        city->SeedTroops({ { "101", 1 } });
        return city->City.FindTroopById(101);
    }();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Also drops the notification of the seeding above, so each step sees just its own.
        names->seen.clear();
        LogCapture log;
        if (s.traps)
            city->SeedTraps(s.counts);
        else
            city->SeedTroops(s.counts);
        EXPECT_EQ(TypesOf(city->City.troops), s.troops);
        EXPECT_EQ(TypesOf(city->City.traps), s.trapsHeld);
        EXPECT_EQ(names->seen, std::vector<std::string> { s.announced });
        // The skipped key must be logged in one step and in no other. The step is recognised by
        // the word "skipped" in its name, so that word is part of the test.
        EXPECT_EQ((log.Count("\"x1\"") > 0), std::string(s.name).find("skipped") != std::string::npos);
    }
    EXPECT_EQ(city->City.FindTroopById(101), first) << "a type keeps its record";
    // Each troop record points back to the city that holds it.
    for (const auto& t : city->City.troops)
        EXPECT_EQ(t->city, &city->City);
    EXPECT_EQ(city->City.FindTrapById(501)->count, 3);
    EXPECT_FALSE(city->City.FindTrapById(101)) << "troops and traps apart";
    // Type 102 is still listed with 0: a count of zero keeps the record and does not remove it.
    EXPECT_EQ(city->getAllTroops(), (std::map<int32_t, int32_t> { { 101, 100 }, { 102, 0 } }));
    EXPECT_EQ(city->getAllTraps(), (std::map<int32_t, int32_t> { { 501, 3 } }));
}

TEST_F(CityTroopsTest, ThePlayersTroopsAndTrapsAreNewListsOfTheHeldInTheirOrders)
{
    // Types 105 and 5 have a count of 0 and no row in UNITS. They stay in the city's records but
    // must not appear in the lists below.
    city->SeedTroops({ { "102", 5 }, { "101", 6 }, { "105", 0 }, { "103", 7 }, { "201", 8 }, { "104", 9 } });
    city->SeedTraps({ { "501", 1 }, { "503", 2 }, { "502", 3 }, { "5", 0 } });
    auto troops = city->City.FindPlayerTroops();
    // Cavalry comes before archers although its type number is the higher one (3 against 2), so
    // the order follows neither the type number nor the id.
    EXPECT_EQ(TypesOf(troops), "201x8 101x6 103x7 102x5 104x9") << "tier 2 first; infantry, cavalry, archers, chariots";
    EXPECT_EQ(TypesOf(city->City.FIndPalyerTraps()), "502x3 501x1 503x2") << "higher tier first, equal tiers as held";
    troops.clear();
    // Still six records, the empty 105 included, after the returned list was cleared.
    EXPECT_EQ(city->City.troops.size(), 6u) << "the city's list is not the one returned";
}

TEST_F(CityTroopsTest, PowerCountsTheTroopsAtHomeAndOnBusyMarchesTheTrapsAndTheBuildingsLevels)
{
    city->SeedTroops({ { "101", 10 }, { "201", 2 } });
    city->SeedTraps({ { "501", 4 } });
    city->SeedWorker(March(1, 1, R"({"101": 5, "x": 3})"), false);
    city->SeedWorker(March(2, 0, R"({"201": 100})"), false);
    city->SeedBuildings({ Building(1, DRILLGROUNDS, 1), Building(2, HOSPITAL, 2) });
    LogCapture log;
    // 30 + 20 + 15 = 65. Counting the idle march as well would add 100 * 10 = 1000.
    EXPECT_EQ(city->troopPower(), 10 * 3 + 2 * 10 + 5 * 3) << "the idle march carries nothing";
    EXPECT_TRUE((log.Count("\"x\"") > 0));
    // Four traps of power 2.
    EXPECT_EQ(city->trapPower(), 8);
    // The level 2 hospital counts the 9 of its own row only, without the 7 of level 1.
    EXPECT_EQ(city->buildingPower(), 40 + 9);
}

// Counts and row powers are 32-bit, their sums are not: a sum past the range shows its top,
// never a wrapped (negative) power.
TEST_F(CityTroopsTest, PowerSumsPastTheThirtyTwoBitRangeStopAtItsTop)
{
    // 2,147,483,647. In the second case the 2,000,000,000 at home still fits and so does the
    // 1,000,000,000 on the march. Only their sum of 3,000,000,000 does not, so the limit has to
    // apply to the total and not just to each part.
    constexpr int32_t TOP = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* name;
        std::function<void()> given;
        std::function<int32_t()> power;
    };
    const Case cases[] = {
        { "two billion infantry of power 3", [&] { city->SeedTroops({ { "101", 2'000'000'000 } }); }, [&] { return city->troopPower(); } },
        { "troops at home and on a busy march",
            [&] {
                city->SeedTroops({ { "201", 200'000'000 } });
                city->SeedWorker(March(1, 1, R"({"201": 100000000})"), false);
            },
            [&] { return city->troopPower(); } },
        { "a billion traps of power 5", [&] { city->SeedTraps({ { "502", 1'000'000'000 } }); }, [&] { return city->trapPower(); } },
        { "two buildings of two billion each",
            [&] {
                // Replaces the level table for the rest of this test. The case comes last and the
                // table belongs to this fixture, so nothing else reads the inflated power.
                gds->SetGDSText(GDS::GDS_building_levels, "header\n" + LevelRow(DRILLGROUNDS, 1, 2'000'000'000, "0,0,0,0,0,0,0,0"));
                city->SeedBuildings({ Building(1, DRILLGROUNDS, 1), Building(2, DRILLGROUNDS, 1) });
            },
            [&] { return city->buildingPower(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding adds to the records already there, so each case starts from an empty city.
        // Otherwise the troops and marches of one case would count in the next.
        city->City = ZRClient::CityVO {};
        c.given();
        EXPECT_EQ(c.power(), TOP);
    }
}

TEST_F(CityTroopsTest, TheMarchAndHospitalCapacitiesTruncateEachBuildingsFigure)
{
    struct Case {
        const char* name;
        std::vector<ZRServer::ApiBuildingVO> buildings;
        std::vector<int64_t> buffs;
        int32_t march, wounded;
    };
    // In the last case the level 1 hospital gives 1005 * 1.1 + 7 = 1112.5, cut to 1112. The flat 7
    // is added after the percentage: adding it first would give 1012 * 1.1 = 1113.2. If the level
    // 2 hospital took the bonus too, the total would be 1119. The first case shows that buffs
    // alone give no capacity.
    const Case cases[] = {
        { "no drill grounds, no hospital", {}, { 301, 302 }, 0, 0 },
        { "the rows alone", { Building(1, DRILLGROUNDS, 1), Building(2, HOSPITAL, 1) }, {}, 1005, 1005 },
        // 1105.5 each: two hospitals give 1105 + 1105, not 2211.
        { "ten percent", { Building(1, DRILLGROUNDS, 1), Building(2, HOSPITAL, 1), Building(3, HOSPITAL, 1) }, { 301, 302 }, 1105, 2210 },
        // A hospital whose row has no volume takes no absolute bonus either.
        { "absolute", { Building(2, HOSPITAL, 1), Building(3, HOSPITAL, 2) }, { 302, 303 }, 0, 1112 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city->City = ZRClient::CityVO {};
        // Buffs are held in both proxies. If either kept its entries, the bonuses of one case
        // would carry over into the next.
        properties->effectDic.clear();
        buffs->playBuffs.clear();
        for (const int64_t id : c.buffs)
            AddBuff(id);
        city->SeedBuildings(c.buildings);
        EXPECT_EQ(city->City.MaxMarchCapacity(), c.march);
        EXPECT_EQ(city->City.woundedCapacity(), c.wounded);
    }
}

TEST_F(CityTroopsTest, ATroopPictureFallsBackToTheFirstInfantrys)
{
    // The pixels do not matter. The name is what tells the tests which picture was loaded.
    const auto texture = [](const char* name) {
        auto t = std::make_shared<engine::Texture2D>(1, 1);
        t->SetName(name);
        return t;
    };
    // Icons exist for 101 and 102, avatars for 101 and 103. Archers and cavalry therefore each
    // have a picture of one kind and must fall back to 101 for the other, so both outcomes are
    // seen in both folders.
    engine::Resources::Register<engine::Texture2D>("Textures/troop/ico/troop_ico_101", texture("ico 101"));
    engine::Resources::Register<engine::Texture2D>("Textures/troop/ico/troop_ico_102", texture("ico 102"));
    engine::Resources::Register<engine::Texture2D>("Textures/troop/avatar/troop_avatar_101", texture("avatar 101"));
    engine::Resources::Register<engine::Texture2D>("Textures/troop/avatar/troop_avatar_103", texture("avatar 103"));
    ZRClient::TroopVO archer, cavalry;
    archer.type_id = 102;
    cavalry.type_id = 103;
    EXPECT_EQ(CityProxy::loadTroopIcoTexture(archer)->Name(), "ico 102");
    EXPECT_EQ(CityProxy::loadTroopIcoTexture(cavalry)->Name(), "ico 101");
    EXPECT_EQ(CityProxy::loadTroopIcoTexture(102)->Name(), "ico 102");
    // No picture is registered for type 7, so the overload that takes a bare id falls back in the
    // same way as the one that takes a record.
    EXPECT_EQ(CityProxy::loadTroopIcoTexture(7)->Name(), "ico 101");
    EXPECT_EQ(CityProxy::loadTroopAvatarTexture(cavalry)->Name(), "avatar 103");
    EXPECT_EQ(CityProxy::loadTroopAvatarTexture(archer)->Name(), "avatar 101");
    // The fallback works here only because these default paths are the ones registered above.
    EXPECT_EQ(CityProxy::DefaultTroopIco, "Textures/troop/ico/troop_ico_101");
    EXPECT_EQ(CityProxy::DefaultTroopAvatar, "Textures/troop/avatar/troop_avatar_101");
}

}
