// March times over straight lines in and out of the throne area, with the speeds of each
// kind of march and their bonuses, the configured tunables, and the proxy's small queries.
#include "content/tables/GDS.h"
#include "game/city/Worker.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapVO.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchProxy.h"
#include "game/march/MarchSubType.h"
#include "game/property/PropertyProxy.h"
#include "game/troops/TroopVO.h"
#include "net/records/CityRecords.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/LogCapture.h"
#include <boost/json.hpp>
#include <string>

namespace {

using maptest::ME;
using maptest::MY_ALLIANCE;
using maptest::NOW;
using S = MarchSubType;
using T = MapTypeConstants;

// UNKNOWN has no row in the unit table that SetUp writes, so a troop of that type counts with
// speed 0.
constexpr int32_t SLOW = 10001, FAST = 10002, UNKNOWN = 10099;

// The tests steer MarchProxy's static methods through two objects that the fixture holds: gds with
// the table texts, and properties with the bonuses. Each expected time follows from the rows and
// bonuses in force at the moment of the call.
class MarchTimesTest : public maptest::MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        // With the default base of 120, 7 cells take 7 x 120 / 10 = 84 s for the slow unit and 7 x
        // 120 / 20 = 42 s for the fast one.
        gds->SetGDSText(GDS::GDS_units_levels, "ID,TYPE,LEVEL,NAME,SPEED\n10001,1,1,slow,10\n10002,1,1,fast,20\n");
        // The facade gets the same object the fixture holds, so a bonus written later through
        // properties counts in the calls that follow.
        ZR::MVC::Facade::Instance().RegisterProxy(properties);
    }
    static ZRClient::MapCellVO Target(int32_t x, int32_t y, T type = T::NONE)
    {
        ZRClient::MapCellVO cell(x, y, 1);
        cell.obj_type = static_cast<int32_t>(type);
        return cell;
    }
    // Each type gets the same count of 5, so a difference in pace between two lists comes from the
    // types and not from their numbers.
    static MarchProxy::Troops Troops(std::initializer_list<int32_t> types)
    {
        MarchProxy::Troops troops;
        for (int32_t type : types) {
            auto troop = std::make_shared<ZRClient::TroopVO>();
            troop->type_id = type;
            troop->count = 5;
            troops.push_back(troop);
        }
        return troops;
    }
    // A percent bonus on a property.
    void Bonus(PropertyConstants property, float percent)
    {
        const auto id = static_cast<int32_t>(property);
        // The last key is fixed at 1, so a second bonus on the same property replaces the first
        // and does not add to it.
        properties->effectDic[id][static_cast<int32_t>(PropertySourceConstants::BUFF)][1] = { 1, static_cast<float>(id * 10), percent };
    }
    // Each row must end in a newline and hold the three columns. The text goes to the manager gds
    // points to at that moment, so a test that swaps gds has to call this after the swap.
    void Configure(const std::string& rows) { gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n" + rows); }

    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
};

// Along row 399 from x 416: the cells up to x 419 lie within 20 of the throne at (399, 399).
const MapCoord THRONE_START { 416, 399 };
// Of the 7 steps from x 416 to x 423, the 3 up to x 419 are inside the area and the other 4 are
// outside.
const MapCoord THRONE_END { 423, 399 };

TEST_F(MarchTimesTest, TheThroneAreaCostsFiveTimesTheBaseAndEachPartIsFlooredOnItsOwn)
{
    // The throne cases rest on these two lengths, so the test stops here if either is off.
    ASSERT_EQ(THRONE_START.Distance(THRONE_END), 7);
    ASSERT_EQ(ZRClient::MapVO::GetThroneSidePointLength(THRONE_START, THRONE_END), 3);
    struct Case {
        const char* name;
        MapCoord start, end;
        float speed;
        int32_t seconds;
    };
    // At speed 10 the 3 throne cells take 3 x 120 x 5 / 10 = 180 s and the 4 others 4 x 120 / 10 =
    // 48 s. At speed 7 the parts are 257.1 and 68.6, floored to 257 and 68 before they are added.
    // The last case has distance and speed both 0, and has to give 0 without dividing by that
    // speed.
    const Case cases[] = {
        { "7 cells outside", { 100, 200 }, { 107, 200 }, 10, 84 },
        { "7 cells, 3 of them in the throne area", THRONE_START, THRONE_END, 10, 180 + 48 },
        { "the same a third as long", THRONE_START, THRONE_END, 30, 60 + 16 },
        { "each part floored", THRONE_START, THRONE_END, 7, 257 + 68 },
        { "one cell", { 100, 200 }, { 101, 200 }, 7, 17 },
        { "no way to go", { 100, 200 }, { 100, 200 }, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MarchProxy::GetBaseMarchTime(c.start, c.end, c.speed), c.seconds);
    }
}

TEST_F(MarchTimesTest, EachKindOfMarchWalksAtItsOwnSpeedFromTheCity)
{
    // The city stands at (100, 200); the targets 7 cells east.
    const auto plain = Target(107, 200);
    const auto camp = Target(107, 200, T::CAMPSITE);
    const auto allianceCamp = Target(107, 200, T::ALLIANCE_CAMPSITE);
    struct Case {
        const char* name;
        int32_t seconds;
        int32_t expected;
    };
    // The 7 cells are worth 7 x 120 = 840, divided by the speed: 840 / 24 = 35 for a scout, 840 /
    // 20 = 42 for resource help. A camp divides the time by 3, so 84 becomes 28. The last case
    // starts at (107, 206) instead of the city, which leaves 6 cells and 720 / 24 = 30.
    const Case cases[] = {
        { "the slowest troop sets the pace", MarchProxy::GetTroopMarchTime(plain, Troops({ FAST, SLOW }), 1), 84 },
        { "fast troops alone", MarchProxy::GetTroopMarchTime(plain, Troops({ FAST }), 1), 42 },
        { "a camp is three times as near", MarchProxy::GetTroopMarchTime(camp, Troops({ SLOW }), 1), 28 },
        { "an alliance camp too", MarchProxy::GetTroopMarchTime(allianceCamp, Troops({ SLOW }), 10), 28 },
        { "no troops", MarchProxy::GetTroopMarchTime(plain, Troops({}), 1), 0 },
        { "a scout at base 24", MarchProxy::GetScoutTime(plain), 35 },
        { "the lord at his speed 10", MarchProxy::GetAttackMonsterTime(plain), 84 },
        { "resource help at base 20", MarchProxy::GetResourceHelpMarchTime(107, 200), 42 },
        { "a fog tower builder at base 24", MarchProxy::GetBuildFogMarchTime(107, 200), 35 },
        { "from elsewhere", MarchProxy::GetScoutTime(plain, 107, 206), 30 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.seconds, c.expected) << c.name;

    // This target is the city's own cell and a camp as well, so the zero has to hold on the camp's
    // path too.
    const auto here = Target(100, 200, T::CAMPSITE);
    for (int32_t seconds : { MarchProxy::GetTroopMarchTime(here, Troops({ SLOW }), 1), MarchProxy::GetScoutTime(here), MarchProxy::GetAttackMonsterTime(here),
             MarchProxy::GetResourceHelpMarchTime(100, 200), MarchProxy::GetBuildFogMarchTime(100, 200) })
        EXPECT_EQ(seconds, 0) << "the start is the target";
}

TEST_F(MarchTimesTest, TheMarchSpeedBonusSpeedsTroopsAndScoutsAndAUnitWithoutRowTakesNoTime)
{
    Bonus(PropertyConstants::TROOP_MARCH_SPEED, 50);
    const auto plain = Target(107, 200);
    // The bonus of 50 percent lifts 10 to 15, and 840 / 15 = 56. Scouts and fog tower builders go
    // from 24 to 36, and 840 / 36 = 23.3 is floored to 23.
    EXPECT_EQ(MarchProxy::GetTroopMarchTime(plain, Troops({ SLOW }), 1), 56) << "speed 15";
    EXPECT_EQ(MarchProxy::GetScoutTime(plain), 23) << "speed 36, not the slowest troop's";
    EXPECT_EQ(MarchProxy::GetBuildFogMarchTime(107, 200), 23);

    LogCapture log;
    // The slowest troop decides, so the speed 0 of the missing row wins over the 10 of the other
    // unit. The answer is then 0 and an error in the log.
    EXPECT_EQ(MarchProxy::GetTroopMarchTime(plain, Troops({ SLOW, UNKNOWN }), 1), 0);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "march time at speed 0")) << "a unit without row has speed 0";
}

TEST_F(MarchTimesTest, TheTunablesComeFromTheConfigurationAndAValueThatIsNoNumberIsTheDefault)
{
    struct Case {
        const char* rows;
        int32_t troops, throne, camp;
    };
    // Base 60 halves each time, the camp's included: 84 to 42, 28 to 14. A throne factor of 2
    // changes the inner part alone: 3 x 120 x 2 / 10 = 72, plus 48. A camp divisor of 2 gives 84 /
    // 2 = 42. The last case has a word or nothing in each value and must match the first, which
    // has no rows.
    const Case cases[] = {
        { "", 84, 228, 28 },
        { "101005,base,60\n", 42, 90 + 24, 14 },
        { "109007,throne,2\n", 84, 72 + 48, 28 },
        { "190004,camp,2\n", 84, 228, 42 },
        { "101005,base,sixty\n109007,throne,\n190004,camp,fast\n", 84, 228, 28 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        // A new manager starts without the settings of the case before. It also lacks the unit
        // table, which is why that is written again.
        gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_units_levels, "ID,TYPE,LEVEL,NAME,SPEED\n10001,1,1,slow,10\n");
        Configure(c.rows);
        // The facade still holds the previous manager under this name, so that one goes before the
        // new one is registered.
        ZR::MVC::Facade::Instance().RemoveProxy(GDSManager::NAME);
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        EXPECT_EQ(MarchProxy::GetTroopMarchTime(Target(107, 200), Troops({ SLOW }), 1), c.troops);
        EXPECT_EQ(MarchProxy::GetBaseMarchTime(THRONE_START, THRONE_END, 10), c.throne);
        EXPECT_EQ(MarchProxy::GetTroopMarchTime(Target(107, 200, T::CAMPSITE), Troops({ SLOW }), 1), c.camp);
    }
}

TEST_F(MarchTimesTest, TheQueriesAnswerFromTheRoutesAndTheCitysMarchJobs)
{
    auto line = [](S type, int64_t alliance) {
        ZRClient::MarchLineVO l;
        // The line belongs to another player, so the answers below come from the march type and
        // the alliance, not from owning the march.
        l.player_id = ME + 1;
        l.march_type = static_cast<int32_t>(type);
        l.alliance_id = alliance;
        return l;
    };
    EXPECT_TRUE(MarchProxy::InRallyWar(line(S::RALLY_JOIN, MY_ALLIANCE)));
    EXPECT_TRUE(MarchProxy::InRallyWar(line(S::RALLY_ATTACK_DONE, MY_ALLIANCE)));
    EXPECT_FALSE(MarchProxy::InRallyWar(line(S::RALLY_STARTUP, MY_ALLIANCE))) << "the waiting rally";
    EXPECT_FALSE(MarchProxy::InRallyWar(line(S::RALLY_ATTACK_MASTER, 3))) << "another alliance's";

    auto job = [](int64_t id, int64_t target) {
        ZRServer::ApiJobVO j;
        j.id = id;
        j.player_id = ME;
        j.type = static_cast<int32_t>(WorkerType::MARCH);
        j.status = 1;
        j.end_time = NOW + 100;
        j.content = { { "target_objid", boost::json::value(target) } };
        return j;
    };
    city->SeedWorker(job(5402, 700), false);
    city->SeedWorker(job(5401, 800), false);
    city->SeedWorker(job(5403, 700), false);
    // Two jobs head for 700. The one seeded first is returned, and 5401 is passed over because its
    // target is 800.
    const auto found = MarchProxy::GetReinforceMarch(700);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, 5402) << "the first in the city's order";
    EXPECT_FALSE(MarchProxy::GetReinforceMarch(900));

    EXPECT_TRUE(MarchProxy::HaveTroops({ { SLOW, 0 }, { FAST, 1 } }));
    EXPECT_FALSE(MarchProxy::HaveTroops({}));
    EXPECT_FALSE(MarchProxy::HaveTroops({ { SLOW, 0 } }));
    // The sum is 4,000,000,000. In 32 bits it would wrap to -294,967,296 and read as no troops.
    EXPECT_TRUE(MarchProxy::HaveTroops({ { SLOW, 2'000'000'000 }, { FAST, 2'000'000'000 } })) << "summed in 64 bits";
}

}
