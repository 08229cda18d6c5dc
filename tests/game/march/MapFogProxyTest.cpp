// The fog's two tests: view points (with the castle's own point) and march targets; the
// seeded view points: one a place and kind, a newer one replacing it, announced only when asked.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "content/tables/GDS.h"
#include "tests/game/GameFakes.h"
#include "engine/SceneObject.h"
#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchProxy.h"
#include "game/march/MarchSubType.h"
#include "game/war/ThroneBattleProxy.h"
#include "net/records/MapRecords.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using maptest::ME;
using maptest::NOW;

// The helpers put records straight into the fog and map proxies, bypassing the seeding code.
// Nothing is announced, merged or checked, so a test can set up states such as expired points or
// two castles.
class MapFogProxyTest : public maptest::MapTest {
protected:
    // An end time of 0 means that the point never expires. The record is returned so that a test
    // can set further fields, such as the object id.
    std::shared_ptr<MapViewPoint> Point(MapViewPointType type, int32_t x, int32_t y, int32_t r, int32_t endTime = 0, int32_t owner = 0)
    {
        auto p = std::make_shared<MapViewPoint>();
        p->type = type;
        p->x = x;
        p->y = y;
        p->r = r;
        p->endTime = endTime;
        p->playerId = owner;
        fog->viewpoints.push_back(p);
        return p;
    }
    void AddLine(bool self, MarchSubType type, int64_t id)
    {
        auto line = std::make_shared<ZRClient::MarchLineVO>();
        line->obj_id = id;
        line->player_id = self ? ME : ME + 1;
        line->march_type = static_cast<int32_t>(type);
        line->startX = 10;
        line->startY = 11;
        // The end follows from the id, so each line has a target of its own: id 2 ends at (22, 21)
        // and id 3 at (23, 21), while all of them start at (10, 11).
        line->endX = 20 + static_cast<int32_t>(id);
        line->endY = 21;
        map->marchLineLib[id] = line;
    }
};

TEST_F(MapFogProxyTest, APointSeesItsRadiusInclusive)
{
    // Radius 3 around x 300 reaches 303 and stops before 304.
    Point(MapViewPointType::TOWER, 300, 300, 3);
    EXPECT_TRUE(fog->IsInViewPoint(303, 300));
    EXPECT_FALSE(fog->IsInViewPoint(304, 300));
    EXPECT_TRUE(fog->IsInViewPoint(300, 297));
    // Radius 0 still covers the point's own cell.
    Point(MapViewPointType::EXPLORE, 500, 500, 0);
    EXPECT_TRUE(fog->IsInViewPoint(500, 500));
    EXPECT_FALSE(fog->IsInViewPoint(501, 500));
    // A negative radius covers nothing, not even its own cell. The lowest value is used because it
    // has no positive counterpart in int32_t, which would upset a test that negates the radius.
    Point(MapViewPointType::EXPLORE, 600, 600, std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(fog->IsInViewPoint(600, 600));
}

TEST_F(MapFogProxyTest, ExpiredPointsSeeNothingButTheCastleKeepsSeeing)
{
    Point(MapViewPointType::EXPLORE, 300, 300, 2, NOW);
    // This point ended 100 seconds ago but belongs to the player and stands on the city's cell, so
    // it goes on seeing whatever its end time.
    Point(MapViewPointType::CASTLE, 100, 200, 1, NOW - 100, ME); // the city's cell
    EXPECT_TRUE(fog->IsInViewPoint(300, 300)); // its last second
    SetServerTime(NOW + 1);
    EXPECT_FALSE(fog->IsInViewPoint(300, 300));
    EXPECT_TRUE(fog->IsInViewPoint(101, 200));
}

TEST_F(MapFogProxyTest, TheCastlePointIsAddedOnceWithTheViewOfItsLevel)
{
    // No point was placed beforehand: the query itself adds the castle's point at the city's cell.
    EXPECT_TRUE(fog->IsInViewPoint(100, 200));
    EXPECT_FALSE(fog->IsInViewPoint(101, 200)); // radius 0 before the tutorial is done
    ASSERT_EQ(fog->viewpoints.size(), 1u);
    EXPECT_EQ(fog->viewpoints[0]->type, MapViewPointType::CASTLE);
    EXPECT_EQ(fog->viewpoints[0]->playerId, ME);
    // A further query finds the castle's point already there and must not add another.
    fog->IsInViewPoint(5, 5);
    EXPECT_EQ(fog->viewpoints.size(), 1u);

    // Without the old point, the next query builds a new one from the tutorial step and castle
    // level set below.
    fog->viewpoints.clear();
    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    ZRServer::ApiBuildingVO castle;
    castle.type_id = 1;
    // Castle level 2 gives radius 4, so x 104 is the last cell seen and 105 the first one hidden.
    castle.level = 2;
    city->SeedBuildings({ castle });
    EXPECT_TRUE(fog->IsInViewPoint(104, 200));
    EXPECT_FALSE(fog->IsInViewPoint(105, 200));
    EXPECT_EQ(fog->viewpoints[0]->r, 4);
}

TEST_F(MapFogProxyTest, ACastlePointLeftBehindByAMoveSeesNothing)
{
    // The player's castle point counts only on the city's cell, here (100, 200), so one at (50,
    // 50) is skipped. Another player's castle has no such condition.
    Point(MapViewPointType::CASTLE, 50, 50, 5, 0, ME);
    Point(MapViewPointType::CASTLE, 60, 60, 5, 0, 55); // another player's castle
    EXPECT_FALSE(fog->IsInViewPoint(50, 50));
    EXPECT_TRUE(fog->IsInViewPoint(60, 60));
    EXPECT_EQ(fog->viewpoints.size(), 3u); // the city's own point came in
}

TEST_F(MapFogProxyTest, OwnMarchesShowTheirTarget)
{
    // With no march lines at all, no cell is a target.
    EXPECT_FALSE(fog->IsMarchTarget(10, 11));
    AddLine(true, MarchSubType::BACK, 1);
    AddLine(true, MarchSubType::ATTACK, 2);
    AddLine(false, MarchSubType::GATHER, 3);
    EXPECT_TRUE(fog->IsMarchTarget(10, 11));  // returning: its start
    EXPECT_FALSE(fog->IsMarchTarget(21, 21)); // returning: not its end
    EXPECT_TRUE(fog->IsMarchTarget(22, 21));
    EXPECT_FALSE(fog->IsMarchTarget(23, 21)); // another player's
    // An empty entry in the line table has to be passed over, not read.
    map->marchLineLib[4] = nullptr;
    EXPECT_FALSE(fog->IsMarchTarget(0, 0));
}

TEST_F(MapFogProxyTest, GatheringCountsWholeUnitsOfTheHourlySpeed)
{
    // Gathered amount is speed * seconds / 3600, cut to whole units: 3600 over 10 seconds gives
    // 10, and 1800 over 3 seconds gives 1.5, counted as 1.
    EXPECT_EQ(MarchProxy::GetGethed(3600, NOW - 10), 10);
    EXPECT_EQ(MarchProxy::GetGethed(1800, NOW - 3), 1);
    // A start in the future gives a negative amount; it is not raised to zero.
    EXPECT_EQ(MarchProxy::GetGethed(3600, NOW + 10), -10);
    // Both the elapsed time and the product are far beyond 32 bits here, and the result stops at
    // the largest int32_t.
    EXPECT_EQ(MarchProxy::GetGethed(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::max());
}


// Counts announcements into an int owned by the caller. That int has to outlive the mediator's
// registration.
class ViewPointCount final : public ZR::MVC::Mediator {
public:
    explicit ViewPointCount(int& into) : Mediator("ViewPointCount"), m_count(into) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { DefaultNotication::UPDATE_VIEW_POINT, [this](const ZR::MVC::NotificationPtr&) { ++m_count; } } };
    }

private:
    int& m_count;
};

ZRServer::ApiMapViewPoint View(int32_t x, int32_t y, int32_t type, int32_t radius)
{
    ZRServer::ApiMapViewPoint v;
    v.x = x;
    v.y = y;
    v.type = type;
    v.radius = radius;
    return v;
}

// Runs the fog proxy with nothing but the counting mediator registered, so there is no city and no
// player, and the point list holds just what a test seeds.
class MapFogSeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(proxy);
        facade.RegisterMediator(std::make_shared<ViewPointCount>(announced));
    }
    // Emptying the facade here removes the counting mediator, which refers to `announced`, before
    // the fixture is destroyed.
    void TearDown() override { testsupport::EmptyFacade(); }

    // Each point as "x,y type r".
    std::string Points() const
    {
        std::string text;
        for (const auto& p : proxy->viewpoints)
            text += (text.empty() ? "" : " | ") + std::to_string(p->x) + "," + std::to_string(p->y) + " " + std::to_string(static_cast<int>(p->type)) + " r"
                + std::to_string(p->r);
        return text;
    }

    std::shared_ptr<MapFogProxy> proxy = std::make_shared<MapFogProxy>();
    int announced = 0;
};

// A handler of the announcement that seeds again re-enters both locks on the main thread.
class SeedsAgain final : public ZR::MVC::Mediator {
public:
    explicit SeedsAgain(MapFogProxy& fog) : Mediator("SeedsAgain"), m_fog(fog) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { DefaultNotication::UPDATE_VIEW_POINT, [this](const ZR::MVC::NotificationPtr&) {
                      // The size check ends the recursion. After the first seeding the list sizes
                      // 1 and 2 serve as the next x, so each nested seeding makes a new point
                      // instead of replacing one.
                      if (m_fog.viewpoints.size() < 3)
                          m_fog.SeedViewPoint(View(static_cast<int32_t>(m_fog.viewpoints.size()), 0, 1, 1), true);
                  } } };
    }

private:
    MapFogProxy& m_fog;
};

TEST_F(MapFogSeedTest, ASeedingFromTheAnnouncementOfASeedingReentersTheLocks)
{
    ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<SeedsAgain>(*proxy));
    proxy->SeedViewPoint(View(0, 0, 1, 1), true);
    EXPECT_EQ(Points(), "0,0 1 r1 | 1,0 1 r1 | 2,0 1 r1");
    // One announcement for each of the three seedings, the nested ones included.
    EXPECT_EQ(announced, 3);
}

TEST_F(MapFogSeedTest, APointIsAddedOrReplacesTheOneOfItsPlaceAndKind)
{
    // A point is identified by its place and kind together; the radius is not part of the match.
    // The second argument decides whether the seeding is announced.
    proxy->SeedViewPoint(View(10, 20, 1, 3), false);
    proxy->SeedViewPoint(View(10, 20, 2, 4), false);
    EXPECT_EQ(Points(), "10,20 1 r3 | 10,20 2 r4") << "another kind at the same place is a point of its own";
    proxy->SeedViewPoint(View(10, 20, 1, 5), false);
    EXPECT_EQ(Points(), "10,20 1 r5 | 10,20 2 r4") << "replaced where it stood";
    EXPECT_EQ(announced, 0) << "an exploration's point comes quietly";
    proxy->SeedViewPoint(View(30, 40, 1, 1), true);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Points(), "10,20 1 r5 | 10,20 2 r4 | 30,40 1 r1");
}

}

TEST_F(MapFogProxyTest, TheTickExpiresPointsAndRecoversExplorePointsUpToTheCap)
{
    // The three points cover both sides of the limit and the unlimited case: an end one second ago
    // is removed, an end at this second stays, and 0 means no end.
    Point(MapViewPointType::EXPLORE, 1, 1, 1, NOW - 1);
    Point(MapViewPointType::EXPLORE, 2, 2, 1, NOW);
    Point(MapViewPointType::TOWER, 3, 3, 1, 0);
    fog->CheckViewPointsExpiration();
    ASSERT_EQ(fog->viewpoints.size(), 2u) << "a point whose end is now still sees";
    EXPECT_EQ(fog->viewpoints[0]->x, 2);

    auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "update_mapexplore_point" });
    ZR::MVC::Facade::Instance().RegisterMediator(names);
    fog->last_update_time = NOW - 10;
    fog->UpdatePoint();
    EXPECT_TRUE(names->seen.empty()) << "nothing without the explore settings";
    // Sets a cap of 20 points and a recovery of 0.5 points a second.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n103001,max,20\n103002,per,0.5\n");
    struct Case {
        // `stored` is the player's own count and `since` the seconds since the last update.
        int32_t stored, since;
        int32_t current; // after the tick
        size_t sent;
    };
    // 15 recovered before each tick; the cap may be passed by one tick's recovery.
    const Case cases[] = { { 0, 10, 5, 1 }, { 3, 40, 23, 1 }, { 12, 30, 27, 0 } };
    for (const auto& c : cases) {
        names->seen.clear();
        // A tick works out the recovery anew from the elapsed time and does not add to this value:
        // 10 seconds turn 15 into 5, and 40 seconds turn it into 20, making 3 + 20 = 23. In the
        // last case 12 + 15 = 27 is already over the cap, so the tick changes and sends nothing.
        fog->_currentPoint = 15;
        player->playerVO->currentViewPoint = c.stored;
        fog->last_update_time = NOW - c.since;
        fog->UpdatePoint();
        EXPECT_EQ(fog->CurrentPoint(), c.current) << c.stored;
        EXPECT_EQ(names->seen.size(), c.sent) << c.stored;
    }
}

TEST_F(MapFogProxyTest, PushedChangesRemoveFirstThenSeedAndAnnounceOnce)
{
    auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "update_view_point" });
    ZR::MVC::Facade::Instance().RegisterMediator(names);
    // Hides the free function of the same name inside this test. It adds the operation and the
    // object id, which UpdateViewPoint goes by.
    auto View = [](const char* op, int32_t x, int32_t r, int64_t obj) {
        ZRServer::ApiMapViewPoint v;
        v.op = op;
        v.type = static_cast<int32_t>(MapViewPointType::TOWER);
        v.x = x;
        v.y = 5;
        v.radius = r;
        v.obj_id = obj;
        return v;
    };
    // Three additions in one call make a single announcement.
    fog->UpdateViewPoint({ View("add", 1, 2, 11), View("add", 2, 2, 12), View("add", 3, 2, 13) });
    EXPECT_EQ(names->seen.size(), 1u);
    // The removal comes before the seeding of the same change, whatever its place in it.
    fog->UpdateViewPoint({ View("upd", 1, 4, 11), View("move", 9, 1, 19), View("del", 2, 0, 12), View("add", 2, 3, 22) });
    // Points 11 and 13 remain, and 22 is appended after them. The operation "move" is not one the
    // proxy acts on, so no point appears at x 9.
    ASSERT_EQ(fog->viewpoints.size(), 3u);
    EXPECT_EQ(fog->viewpoints[0]->r, 4) << "updated in place";
    EXPECT_EQ(fog->viewpoints[1]->x, 3);
    EXPECT_EQ(fog->viewpoints[2]->obj_id, 22) << "added again after the removal";
    // The object id removes wherever the point stands.
    fog->UpdateViewPoint({ View("del", 700, 0, 13) });
    // Object 13 stood at x 3, not at 700, and is still removed.
    ASSERT_EQ(fog->viewpoints.size(), 2u);
    fog->UpdateViewPoint({ View("noop", 1, 1, 1) });
    // Four calls to UpdateViewPoint have been made by now, the "noop" one among them.
    EXPECT_EQ(names->seen.size(), 4u) << "once a change, even one that changes nothing";
}

// Object 0 names no object: every point the client made carries it, so a deletion of it
// takes only the point on its cell.
TEST_F(MapFogProxyTest, ADeletionOfObjectZeroTakesOnlyThePointOnItsCell)
{
    Point(MapViewPointType::EXPLORE, 5, 5, 1)->obj_id = 3;
    Point(MapViewPointType::TROOPS, -1, 9, 1)->obj_id = 4;
    Point(MapViewPointType::TOWER, 9, 9, 1)->obj_id = 5;
    // The query is made for its side effect: it adds the fourth point, at the city's cell (100,
    // 200).
    fog->IsInViewPoint(0, 0); // the castle's own point, object 0
    ASSERT_EQ(fog->viewpoints.size(), 4u);
    fog->RemoveViewPoint(400, 400, 0);
    EXPECT_EQ(fog->viewpoints.size(), 4u) << "nothing stands there";
    // This is the castle's cell, so the match is made by place, and the point parked at -1 is not
    // swept along.
    fog->RemoveViewPoint(100, 200, 0);
    ASSERT_EQ(fog->viewpoints.size(), 3u);
    EXPECT_EQ(fog->viewpoints[0]->obj_id, 3);
    EXPECT_EQ(fog->viewpoints[1]->obj_id, 4) << "a point parked at -1 stays";
    EXPECT_EQ(fog->viewpoints[2]->obj_id, 5);
    // The removed record is kept for reuse, not released.
    EXPECT_EQ(fog->viewPointPool.size(), 1u);
    // A real object still takes its points and those parked at -1.
    fog->RemoveViewPoint(400, 400, 5);
    // Nothing stands at (400, 400). Object 5 goes by its id and object 4 because it is parked at
    // -1, which leaves object 3.
    ASSERT_EQ(fog->viewpoints.size(), 1u);
    EXPECT_EQ(fog->viewpoints[0]->obj_id, 3);
}

TEST_F(MapFogProxyTest, ExpiryRemovesPointsOneSecondAfterTheirEndPoolsThemAndAnnouncesOnce)
{
    auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "update_view_point" });
    ZR::MVC::Facade::Instance().RegisterMediator(names);
    // Two points end at this very second, which still counts as alive, so the first check removes
    // and announces nothing.
    Point(MapViewPointType::EXPLORE, 1, 1, 1, NOW);
    Point(MapViewPointType::CASTLE, 100, 200, 1, NOW, ME);
    Point(MapViewPointType::TOWER, 3, 3, 1, 0);
    fog->CheckViewPointsExpiration();
    EXPECT_EQ(fog->viewpoints.size(), 3u);
    EXPECT_TRUE(names->seen.empty());
    SetServerTime(NOW + 1);
    fog->CheckViewPointsExpiration();
    // The rule that lets the player's castle see past its end time belongs to the view query. The
    // expiry check removes that point like the others.
    ASSERT_EQ(fog->viewpoints.size(), 1u) << "every kind, the castle too";
    EXPECT_EQ(fog->viewpoints[0]->x, 3);
    EXPECT_EQ(fog->viewPointPool.size(), 2u);
    // A pooled record loses its place, so the next point made from it does not start with old
    // coordinates.
    EXPECT_EQ(fog->viewPointPool[0]->x, 0) << "reset";
    EXPECT_EQ(fog->viewPointPool[0]->type, MapViewPointType::EXPLORE) << "the kind is kept";
    EXPECT_EQ(names->seen.size(), 1u);
    SetServerTime(NOW + 100000);
    fog->CheckViewPointsExpiration();
    EXPECT_EQ(fog->viewpoints.size(), 1u) << "end 0 never expires";
    // A check that removes nothing stays silent, so the count is still 1.
    EXPECT_EQ(names->seen.size(), 1u);
}

TEST_F(MapFogProxyTest, ThePoolKeepsAtMostSixtyFourRecords)
{
    // One point more than the pool holds, all of them already expired.
    for (int32_t i = 0; i < 65; ++i)
        Point(MapViewPointType::EXPLORE, 1, 1, 1, NOW - 1);
    fog->CheckViewPointsExpiration();
    EXPECT_TRUE(fog->viewpoints.empty());
    EXPECT_EQ(fog->viewPointPool.size(), MapFogProxy::VIEWPOINT_POOL_MAX) << "the 65th is dropped";
    ZRServer::ApiMapViewPoint view;
    // The list is empty, so this seeding has nothing to replace and needs a record: the pool goes
    // from 64 to 63.
    view.type = 3;
    view.x = 8;
    fog->SeedViewPoint(view, false);
    EXPECT_EQ(fog->viewPointPool.size(), 63u) << "a seeding takes from the pool";
}

TEST_F(MapFogProxyTest, TheCastlePointTakesItsLevelsViewAtTheTutorialsEndAndAtEachCastleLevel)
{
    auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "update_view_point" });
    ZR::MVC::Facade::Instance().RegisterMediator(names);
    ZRServer::ApiBuildingVO castle;
    castle.type_id = 1;
    castle.level = 1;
    city->SeedBuildings({ castle });
    EXPECT_FALSE(fog->IsInViewPoint(101, 200)) << "radius 0 during the tutorial";
    ASSERT_EQ(fog->viewpoints.size(), 1u);
    // The level is known, but the radius stays 0 until the tutorial is done. An update that leaves
    // the radius as it was is not announced.
    fog->UpdateCastleView();
    EXPECT_TRUE(names->seen.empty()) << "nothing changed";

    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    fog->UpdateCastleView();
    EXPECT_EQ(fog->viewpoints[0]->r, 2) << "the tutorial's end: level 1's view";
    EXPECT_EQ(names->seen.size(), 1u);

    castle.level = 2;
    // Seeding the buildings is enough to widen the castle's point; no call to UpdateCastleView is
    // needed here. Level 1 gave radius 2 and level 2 gives 4.
    city->SeedBuildings({ castle });
    EXPECT_EQ(fog->viewpoints[0]->r, 4) << "the castle's new level";
    EXPECT_TRUE(fog->IsInViewPoint(104, 200));
    EXPECT_EQ(names->seen.size(), 2u);
    city->SeedBuildings({ castle });
    EXPECT_EQ(names->seen.size(), 2u) << "the same level: nothing";

    // A server record of the castle still replaces the point.
    ZRServer::ApiMapViewPoint view;
    // Same kind and same cell as the existing castle point, so the record takes its place. Its
    // radius 7 then holds, and the later query does not set it back to the 4 of the castle's
    // level.
    view.type = static_cast<int32_t>(MapViewPointType::CASTLE);
    view.x = 100;
    view.y = 200;
    view.radius = 7;
    view.player_id = ME;
    fog->SeedViewPoint(view, false);
    EXPECT_TRUE(fog->IsInViewPoint(107, 200));
    EXPECT_EQ(fog->viewpoints.size(), 1u) << "replaced, never a second one";
}

TEST_F(MapFogProxyTest, TheTutorialsEndWidensTheCastlePointWhetherTheServerRecordedItYetOrNot)
{
    struct Case {
        const char* name;
        int32_t fteStep;
    };
    // Not yet: the HUD shows while the completion is asked again.
    const Case cases[] = { { "recorded", PlayerProxy::FTE_DONE_STEP }, { "not yet recorded", 44 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fog->viewpoints.clear();
        player->playerVO->fte_step = 44;
        // A new proxy for each case carries over no widened view. `fog` is pointed at it so that
        // the queries reach the proxy that is registered.
        auto fresh = std::make_shared<MapFogProxy>();
        ZR::MVC::Facade::Instance().RegisterProxy(fresh);
        fog = fresh;
        ZRServer::ApiBuildingVO castle;
        castle.type_id = 1;
        castle.level = 2;
        city->SeedBuildings({ castle });
        EXPECT_FALSE(fog->IsInViewPoint(101, 200));
        auto hud = engine::SceneObject::Create("Chrome");
        // Registered before FINISH_FTE is sent, since a notification reaches only the mediators
        // registered at that moment.
        ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<ChromeMediator>(hud->AddComponent<Chrome>()));
        // In the second case the step stays at 44, so the wider view has to come from the
        // notification and not from the recorded step.
        player->playerVO->fte_step = c.fteStep;
        DefaultNotication::Send(DefaultNotication::FINISH_FTE);
        EXPECT_TRUE(fog->IsInViewPoint(104, 200)) << "the view of castle level 2";
        // The mediator goes before the object that carries its Chrome component, so no later
        // notification can reach a destroyed one.
        ZR::MVC::Facade::Instance().RemoveMediator(ChromeMediator::NAME);
        engine::SceneObject::DestroyImmediate(hud);
    }
}

TEST_F(MapFogProxyTest, ARelocationSkipsTheOldCastlePointUntilUpdateCityPointMovesTheFirst)
{
    auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "update_view_point" });
    ZR::MVC::Facade::Instance().RegisterMediator(names);
    fog->UpdateCityPoint();
    EXPECT_TRUE(names->seen.empty()) << "no castle point: nothing to move";
    Point(MapViewPointType::CASTLE, 60, 60, 3, 0, ME + 1);
    Point(MapViewPointType::CASTLE, 100, 200, 3, 0, ME);
    // Only the city moves here. The fog is not told, so its castle point stays at (100, 200).
    city->City.xCoord = 300;
    city->City.yCoord = 310;
    // The old point would cover this cell with radius 3 but no longer stands on the city's cell.
    // The query also adds a new castle point at (300, 310) with radius 0.
    EXPECT_FALSE(fog->IsInViewPoint(101, 200)) << "left behind";
    EXPECT_FALSE(fog->IsInViewPoint(301, 310)) << "the new cell's own point has radius 0";
    // Takes the player's first castle point, at index 1, to the new cell and keeps its radius 3.
    // That is why (303, 310) is seen afterwards.
    fog->UpdateCityPoint();
    EXPECT_EQ(fog->viewpoints[1]->x, 300);
    EXPECT_EQ(fog->viewpoints[1]->y, 310);
    EXPECT_EQ(fog->viewpoints[0]->x, 60) << "another player's castle stays";
    EXPECT_TRUE(fog->IsInViewPoint(303, 310)) << "the moved point sees with its radius";
    EXPECT_EQ(names->seen.size(), 1u);
}

TEST_F(MapFogProxyTest, ExplorePointsRecoverAtTheRateUpToTheCapAndThenStopAnnouncing)
{
    // The cap is 100 and the rate 0.5 points a second. From 10 stored points, 90 are missing,
    // which takes 90 / 0.5 = 180 seconds.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n103001,max,100\n103002,per,0.5\n");
    auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "update_mapexplore_point" });
    ZR::MVC::Facade::Instance().RegisterMediator(names);
    player->playerVO->currentViewPoint = 10;
    player->playerVO->last_view_update_time = NOW;
    // Takes the server's stamp as the start from which recovery is counted.
    fog->UpdateExploerPoint();
    EXPECT_EQ(fog->LeftTime(), 180);
    SetServerTime(NOW + 20);
    // After 20 seconds 10 points are back: 10 + 10 = 20, with 80 / 0.5 = 160 seconds left.
    fog->UpdatePoint();
    EXPECT_EQ(fog->CurrentPoint(), 20);
    EXPECT_EQ(fog->LeftTime(), 160);
    SetServerTime(NOW + 180);
    // 180 seconds bring back 90 points and reach the cap exactly. The tick 20 seconds later finds
    // the cap reached, so it neither adds nor announces.
    fog->UpdatePoint();
    EXPECT_EQ(fog->CurrentPoint(), 100);
    SetServerTime(NOW + 200);
    fog->UpdatePoint();
    EXPECT_EQ(fog->CurrentPoint(), 100);
    EXPECT_EQ(names->seen.size(), 2u);
    // The 100 stored points come on top of the 90 recovered, so the total is beyond the cap and no
    // waiting time remains.
    player->playerVO->currentViewPoint = 100;
    EXPECT_LE(fog->LeftTime(), 0);

    player->playerVO->last_view_update_time = 0;
    fog->UpdateExploerPoint();
    EXPECT_EQ(fog->last_update_time, NOW + 200) << "no stamp: from now";
    EXPECT_EQ(fog->_currentPoint, 0);
}

TEST_F(MapFogProxyTest, BadExploreSettingsCountZeroAndNeverDivideByZero)
{
    struct Case {
        const char* config;
        int32_t max, left;
    };
    // A rate that is missing, zero, negative or not a number gives a waiting time of 0. The tiny
    // rate is valid, but 90 / 1e-300 seconds does not fit an int32_t, so the result stops at the
    // largest value.
    const Case cases[] = {
        { "", 0, 0 },
        { "103001,max,abc\n103002,per,0.5\n", 0, 0 },
        { "103001,max,100\n103002,per,0\n", 100, 0 },
        { "103001,max,100\n103002,per,-2\n", 100, 0 },
        { "103001,max,100\n103002,per,nan\n", 100, 0 },
        { "103001,max,100\n103002,per,1e-300\n", 100, std::numeric_limits<int32_t>::max() },
    };
    player->playerVO->currentViewPoint = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        auto settings = std::make_shared<GDSManager>();
        settings->SetGDSText(GDS::GDS_gameconfig, std::string("ID,KEY,CONTENT\n") + c.config);
        ZR::MVC::Facade::Instance().RegisterProxy(settings);
        auto proxy = std::make_shared<MapFogProxy>();
        // Setting the last update to now leaves no elapsed time, so the tick below adds nothing
        // and CurrentPoint is the 10 stored points.
        proxy->last_update_time = NOW;
        EXPECT_EQ(proxy->MaxPoint(), c.max);
        EXPECT_EQ(proxy->LeftTime(), c.left);
        // The target is 10 cells from the city, but no case has a row 103003 for the cost of a
        // cell, so the need is 0.
        EXPECT_EQ(proxy->NeedPoint(110, 200), 0);
        proxy->UpdatePoint();
        EXPECT_EQ(proxy->CurrentPoint(), 10);
    }
}

TEST_F(MapFogProxyTest, ThroneTowersAreSeededAgainWithOneAnnouncementEach)
{
    auto thrones = std::make_shared<ThroneBattleProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(thrones);
    // Only building type 31 has a row, with a view of 3. Types 32 and 33 used below have none.
    gds->SetGDSText(GDS::GDS_field_building, "FIELD_BUILDING_ID,BUILDING_TYPE,TARGET_TYPE,TARGET_PARAM1,TARGET_BONUS,BUILDING_VIEW\n31,1,0,0,\"[[3010010,5]]\",3\n");
    auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "update_view_point" });
    ZR::MVC::Facade::Instance().RegisterMediator(names);
    // A throne tower left from before: seeding the throne has to clear it, while the ordinary
    // tower at (2, 2) must stay.
    Point(MapViewPointType::THRONE_TOWER, 1, 1, 9);
    Point(MapViewPointType::TOWER, 2, 2, 1);
    auto Tower = [](int32_t id, int32_t type, int32_t x, const char* tag) {
        ZRServer::ApiThroneTowerVO t;
        t.id = id;
        t.obj_typeid = type;
        t.x = x;
        t.y = 400;
        t.alliance_tag = tag;
        return t;
    };
    // The last argument is the kingdom. Tower 3 is of type 32, which has no row, so two of the
    // three become points.
    thrones->SeedThroneTower({ Tower(1, 31, 390, "AB"), Tower(2, 31, 410, ""), Tower(3, 32, 400, "") }, 1);
    thrones->SeedThroneTower({ Tower(4, 33, 500, "") }, 2); // another kingdom: none of the player's
    ASSERT_EQ(fog->viewpoints.size(), 3u) << "the tower without a field-building row has no kind: dropped";
    EXPECT_EQ(fog->viewpoints[0]->type, MapViewPointType::TOWER);
    EXPECT_EQ(fog->viewpoints[1]->x, 390);
    EXPECT_EQ(fog->viewpoints[1]->r, 3);
    EXPECT_EQ(fog->viewpoints[1]->tag.Raw(), "AB");
    EXPECT_EQ(fog->viewpoints[1]->playerId, 0);
    EXPECT_EQ(fog->viewpoints[2]->x, 410);
    // The first seeding announces its two kept towers. Seeding kingdom 2 adds no tower but puts
    // the same two in again, which makes 2 + 2 = 4.
    EXPECT_EQ(names->seen.size(), 4u) << "one a tower, each time the throne is seeded";
}
