// The march route record: what seeding takes and trims, what it derives against the player
// as he is when read, its times, its dragon, and the per-segment march time.
#include "game/city/Worker.h"
#include "game/map/MapTypeConstants.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "game/march/MarchWorker.h"
#include "net/records/CityRecords.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/LogCapture.h"
#include <boost/json.hpp>
#include <cmath>
#include <limits>
#include <string>

namespace {

using maptest::ME;
using maptest::MY_ALLIANCE;
using maptest::NOW;
using S = MarchSubType;
using T = MapTypeConstants;

constexpr int32_t OTHER = 8;

class MarchLineVOTest : public maptest::MapTest {
protected:
    // A route that left 100 s ago. The march type, the target and the end time are the inputs that
    // decide whether seeding trims the arrival.
    static ZRServer::ApiSceneObj Route(S type, T target, int32_t endTime)
    {
        ZRServer::ApiSceneObj o;
        o.obj_type = static_cast<int32_t>(T::MARCH_ROUTE);
        o.obj_id = 900;
        o.march_type = static_cast<int32_t>(type);
        o.target_objtype = static_cast<int32_t>(target);
        o.start_time = NOW - 100;
        o.end_time = endTime;
        return o;
    }
    // A line of owner and alliance aimed at target player and alliance.
    static ZRClient::MarchLineVO Line(int32_t owner, int64_t alliance, int32_t target, int64_t targetAlliance, S type, S last = S::ATTACK)
    {
        // The fields are written directly and not through Seed, so nothing is trimmed or derived
        // on the way. The last march type defaults to an attack and makes a difference for
        // returning marches.
        ZRClient::MarchLineVO line;
        line.player_id = owner;
        line.alliance_id = alliance;
        line.target_player_id = target;
        line.target_alliance_id = targetAlliance;
        line.march_type = static_cast<int32_t>(type);
        line.last_march_type = static_cast<int32_t>(last);
        return line;
    }
    // Turns the four answers into one string, so a case can state them all together. The first
    // three names end in a space and the last does not, which is why expected strings such as
    // "self ally " keep a trailing space.
    static std::string Flags(const ZRClient::MarchLineVO& line)
    {
        return std::string(line.self() ? "self " : "") + (line.isSameAlliance() ? "ally " : "") + (line.attackSelf() ? "attackSelf " : "")
            + (line.attackAlliance() ? "attackAlliance" : "");
    }
};

TEST_F(MarchLineVOTest, SeedingTakesTheRouteKeysAndTheKingdomsOrigin)
{
    auto o = Route(S::GATHER, T::WOOD, NOW + 50);
    o.job_id = 5401;
    o.player_avatar = 4;
    o.start_x = 10, o.start_y = 20, o.corner_x = 14, o.corner_y = 22, o.end_x = 30, o.end_y = 40;
    o.speed_x = 1.5f, o.speed_y = 2.5f;
    o.dragon_type = 2, o.dragon_level = 6;
    // Needs more than 32 bits, so an id narrowed anywhere on the way into the record would show.
    o.target_alliance_id = int64_t { 1 } << 40;
    o.troops = { { "10001", 7 } };
    o.x = 99; // a key routes do not read
    ZRClient::MarchLineVO line;
    // The second argument is the kingdom, and the world coordinates below are the route's own
    // cells shifted by that kingdom's origin.
    line.Seed(o, 2);
    EXPECT_EQ(line.kid, 2);
    EXPECT_EQ(line.avatar, 4);
    EXPECT_EQ(line.cornerX(), 14);
    EXPECT_EQ(line._cornerY, 22);
    EXPECT_EQ(line._dragon_type, 2);
    EXPECT_EQ(line.dragon_level(), 6);
    EXPECT_EQ(line.target_alliance_id, int64_t { 1 } << 40);
    EXPECT_EQ(line.troops.size(), 1u);
    EXPECT_EQ(line.end_time, NOW + 50) << "no fight at a resource";
    // Kingdom 2 starts at x 800.
    EXPECT_EQ(std::to_string(line.startWorldX()) + "," + std::to_string(line.startWorldY()) + " " + std::to_string(line.cornerWorldX()) + ","
            + std::to_string(line.cornerWorldY()) + " " + std::to_string(line.endWorldX()) + "," + std::to_string(line.endWorldY()),
        "810,20 814,22 830,40");
    // The speed goes through the same shift as a position: 800 + 1.5 on x. Kingdom 2 has no shift
    // on y, so 2.5 stays.
    EXPECT_FLOAT_EQ(line.speedWorldX(), 801.5f);
    EXPECT_FLOAT_EQ(line.speedWorldY(), 2.5f);

    // An unseeded record has -1 as its dragon type, not 0. That value marks a route without a
    // dragon, for which the player's march job is consulted.
    ZRClient::MarchLineVO fresh;
    EXPECT_EQ(fresh._dragon_type, -1);
    EXPECT_EQ(fresh.avatar, 0);
}

// Three things must hold for the trim: an attack, rally leader or done rally as the march type, a
// monster or camp as the target, and more than 2 s left at the moment of seeding.
TEST_F(MarchLineVOTest, AFightAtAMonsterOrCampArrivesTwoSecondsEarlyWhenMoreThanTwoAreLeft)
{
    struct Case {
        const char* name;
        S type;
        T target;
        int32_t left;
        int32_t trim;
    };
    // The limit is strict. With 3 s left the end moves to NOW + 1, with 2 s left it stays at NOW +
    // 2, so the trim cannot put an arrival at or before the present.
    const Case cases[] = {
        { "an attack on a monster 10 s before arrival", S::ATTACK, T::MONSTER, 10, 2 },
        { "3 s before", S::ATTACK, T::MONSTER, 3, 2 },
        { "2 s before", S::ATTACK, T::MONSTER, 2, 0 },
        { "the rally leader on a camp", S::RALLY_ATTACK_MASTER, T::CAMPSITE, 10, 2 },
        { "a done rally on an alliance camp", S::RALLY_ATTACK_DONE, T::ALLIANCE_CAMPSITE, 10, 2 },
        { "a rally follower", S::RALLY_ATTACK_SLAVE, T::MONSTER, 10, 0 },
        { "a returning march", S::BACK, T::MONSTER, 10, 0 },
        { "an attack on a city", S::ATTACK, T::CITY, 10, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZRClient::MarchLineVO line;
        const auto route = Route(c.type, c.target, NOW + c.left);
        line.Seed(route, 1);
        EXPECT_EQ(line.end_time, NOW + c.left - c.trim);
        // The trim is taken from the route's end time each time and does not add up: 10 s left
        // gives 8 after both seedings, not 6.
        line.Seed(route, 1);
        EXPECT_EQ(line.end_time, NOW + c.left - c.trim) << "seeded again from the server's time";
    }
}

TEST_F(MarchLineVOTest, OwnerAndTargetAreReadAgainstThePlayerAsHeIsNow)
{
    struct Case {
        const char* name;
        ZRClient::MarchLineVO line;
        const char* flags;
    };
    // A march by an alliance member does not count against the alliance, so the ally's scout gives
    // attackSelf alone although its target is in MY_ALLIANCE. A returning march is judged by its
    // last type: coming back from an attack still counts as one, coming back from gathering does
    // not.
    const Case cases[] = {
        { "the player's attack", Line(ME, MY_ALLIANCE, OTHER, 0, S::ATTACK), "self ally " },
        { "an ally's scout of the player", Line(OTHER, MY_ALLIANCE, ME, MY_ALLIANCE, S::SPY), "ally attackSelf " },
        { "a stranger attacking the player", Line(OTHER, 3, ME, MY_ALLIANCE, S::ATTACK), "attackSelf attackAlliance" },
        { "a stranger's rally on an ally", Line(OTHER, 3, OTHER + 1, MY_ALLIANCE, S::RALLY_ATTACK_SLAVE), "attackAlliance" },
        { "a stranger returning from attacking the player", Line(OTHER, 3, ME, 0, S::BACK, S::ATTACK), "attackSelf " },
        { "a stranger returning from gathering", Line(OTHER, 3, ME, MY_ALLIANCE, S::BACK, S::GATHER), "" },
        { "a stranger reinforcing the player", Line(OTHER, 3, ME, MY_ALLIANCE, S::REINFORCE), "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Flags(c.line), c.flags);
    }

    // Without an alliance no route is the player's alliance's, nor aimed at it.
    player->playerVO->setAllianceID(0);
    // Owner, target and player all have alliance 0 here. A bare comparison of ids would call them
    // allies, so 0 has to be treated as no alliance.
    EXPECT_EQ(Flags(Line(OTHER, 0, OTHER + 1, 0, S::ATTACK)), "");
    // attackSelf depends on the player's id and survives the loss of the alliance.
    EXPECT_EQ(Flags(Line(OTHER, 3, ME, 0, S::ATTACK)), "attackSelf ");

    // The lines were built while the player was still registered. That their flags turn empty now
    // shows that the answers are looked up on each read and not stored in the line. This comes
    // last because the checks above need the player.
    ZR::MVC::Facade::Instance().RemoveProxy(std::string(PlayerProxy::NAME));
    EXPECT_FALSE(ZRClient::MarchLineVO::isPlayerActive());
    for (const auto& c : cases)
        EXPECT_EQ(Flags(c.line), "") << c.name << ": without a player record";
}

TEST_F(MarchLineVOTest, TheTimeLeftStaysWithinTheDurationAndTheMarchCompletesInTheSecondAfterItsEnd)
{
    ZRClient::MarchLineVO line;
    line.start_time = NOW + 10;
    line.end_time = NOW + 70;
    EXPECT_EQ(line.duration(), 60);
    EXPECT_EQ(line.Lefttime(), 60) << "not yet departed";
    SetServerTime(NOW + 40);
    // Before departure the distance to the end is 70 s, more than the march takes, so it is held
    // at the duration of 60.
    EXPECT_EQ(line.Lefttime(), 30);
    SetServerTime(NOW + 70);
    EXPECT_EQ(line.Lefttime(), 0);
    // In the end second itself nothing is left, yet the march is not complete. Completion needs
    // the clock to be past end_time.
    EXPECT_FALSE(line.IsComplete());
    SetServerTime(NOW + 71);
    EXPECT_TRUE(line.IsComplete());
    // The raw difference is -1 by now, and the lower bound holds it at 0.
    EXPECT_EQ(line.Lefttime(), 0);
}

TEST_F(MarchLineVOTest, ARouteWithoutDragonShowsTheOneOfThePlayersOwnMarchJob)
{
    // Builds a running march job of the player whose dragon sits in the JSON content, the place
    // the job's payload is read from.
    auto job = [](int64_t id, int32_t dragonType) {
        ZRServer::ApiJobVO j;
        j.id = id;
        j.player_id = ME;
        j.type = static_cast<int32_t>(WorkerType::MARCH);
        j.status = 1;
        j.end_time = NOW + 100;
        j.content = { { "dragon_type", boost::json::value(dragonType) }, { "dragon_level", boost::json::value(9) } };
        return j;
    };
    // The city must hold the job before the route is asked, since the route finds it by job_id.
    city->SeedWorker(job(5401, 3), false);
    ZRClient::MarchLineVO line;
    line.job_id = 5401;
    EXPECT_EQ(line.dragon_type(), 3);
    EXPECT_EQ(line.dragon_level(), 9);
    // The city holds no job with this id, so the fallback finds nothing and the defaults -1 and 0
    // come back.
    line.job_id = 6401;
    EXPECT_EQ(line.dragon_type(), -1) << "another player's march";
    EXPECT_EQ(line.dragon_level(), 0);
    // With a dragon type of its own the route answers from its own fields, for the level as well
    // as the type.
    line._dragon_type = 1;
    line._dragon_level = 4;
    EXPECT_EQ(line.dragon_type(), 1) << "the route's own";
    EXPECT_EQ(line.dragon_level(), 4);
}

// Time is length x seconds per tile / speed in whole seconds: 7 x 120 / 10 = 84, and 120 / 7 =
// 17.14 becomes 17.
TEST_F(MarchLineVOTest, TheMarchTimeMultipliesFirstAndDividesInSinglePrecision)
{
    struct Case {
        int32_t length, perTile;
        float speed;
        int32_t seconds;
        bool error;
    };
    // A quotient that is negative, not a number or too large for 32 bits gives 0 and one error:
    // 100000 x 100000 / 0.5 is 2 x 10^10, far beyond the range. An infinite speed differs, as 840
    // / infinity is a proper 0 and logs nothing.
    const Case cases[] = {
        { 7, 120, 10.0f, 84, false },
        { 1, 120, 7.0f, 17, false },
        { 3, 600, 10.0f, 180, false },
        { 0, 120, 10.0f, 0, false },
        // 2^31 * 2 seconds: the product does not overflow, the quotient does not fit.
        { std::numeric_limits<int32_t>::max(), 2, 1.0f, 0, true },
        { 100000, 100000, 0.5f, 0, true },
        { 7, 120, 0.0f, 0, true },
        { 7, 120, -10.0f, 0, true },
        { 7, 120, std::nanf(""), 0, true },
        { 7, 120, std::numeric_limits<float>::infinity(), 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " x " + std::to_string(c.perTile) + " / " + std::to_string(c.speed));
        // A new capture for each case, so an error from one row is not counted in the next.
        LogCapture log;
        EXPECT_EQ(ZRClient::MarchLineVO::MarchTime(c.length, c.perTile, c.speed), c.seconds);
        EXPECT_EQ(log.Count(engine::LogType::Error), c.error ? 1u : 0u);
    }
}

TEST_F(MarchLineVOTest, AMarchJobsContentFillsItsPayloadAndAValueThatDoesNotConvertKeepsItsDefault)
{
    ZRServer::ApiJobVO j;
    j.id = 5401;
    j.type = static_cast<int32_t>(WorkerType::MARCH);
    // march_type is a number in the payload, so the text "attack" does not convert and the field
    // stays at 0, while the entries after it are still read.
    j.content = { { "march_type", boost::json::value("attack") }, { "target_objid", boost::json::value(int64_t { 1 } << 40) },
        { "res_amount", boost::json::value(300) }, { "res_amount_got", boost::json::value(20) }, { "rally_start_time", boost::json::value(NOW) },
        { "rally_end_time", boost::json::value(NOW + 600) }, { "troops", boost::json::parse(R"({"10001":5})") } };
    ZRClient::Worker job;
    job.Seed(j);
    // The payload is a pointer filled for jobs of the march type, so it is asserted before it is
    // dereferenced.
    ASSERT_TRUE(job.marchWorker);
    const auto& march = *job.marchWorker;
    EXPECT_EQ(march.march_type, 0);
    EXPECT_EQ(march.target_objid, int64_t { 1 } << 40);
    // The total adds what is still to be had and what was already got: 300 + 20.
    EXPECT_EQ(march.res_total(), 320);
    EXPECT_EQ(march.rally_duration(), 600);
    // The content has no dragon entry, and a missing key keeps its default just as an
    // unconvertible one does.
    EXPECT_EQ(march.dragon_type, -1);
    ASSERT_TRUE(march.troops);
    EXPECT_EQ(march.troops->at("10001"), 5);
}

}
