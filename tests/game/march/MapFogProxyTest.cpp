// The fog's two tests: view points (with the castle's own point) and march targets; the
// seeded view points: one a place and kind, a newer one replacing it, announced only when asked.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "content/tables/GDS.h"
#include "tests/game/GameFakes.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchProxy.h"
#include "game/march/MarchSubType.h"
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

class MapFogProxyTest : public maptest::MapTest {
protected:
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
        line->endX = 20 + static_cast<int32_t>(id);
        line->endY = 21;
        map->marchLineLib[id] = line;
    }
};

TEST_F(MapFogProxyTest, APointSeesItsRadiusInclusive)
{
    Point(MapViewPointType::TOWER, 300, 300, 3);
    EXPECT_TRUE(fog->IsInViewPoint(303, 300));
    EXPECT_FALSE(fog->IsInViewPoint(304, 300));
    EXPECT_TRUE(fog->IsInViewPoint(300, 297));
    Point(MapViewPointType::EXPLORE, 500, 500, 0);
    EXPECT_TRUE(fog->IsInViewPoint(500, 500));
    EXPECT_FALSE(fog->IsInViewPoint(501, 500));
    Point(MapViewPointType::EXPLORE, 600, 600, std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(fog->IsInViewPoint(600, 600));
}

TEST_F(MapFogProxyTest, ExpiredPointsSeeNothingButTheCastleKeepsSeeing)
{
    Point(MapViewPointType::EXPLORE, 300, 300, 2, NOW);
    Point(MapViewPointType::CASTLE, 100, 200, 1, NOW - 100, ME); // the city's cell
    EXPECT_TRUE(fog->IsInViewPoint(300, 300)); // its last second
    SetServerTime(NOW + 1);
    EXPECT_FALSE(fog->IsInViewPoint(300, 300));
    EXPECT_TRUE(fog->IsInViewPoint(101, 200));
}

TEST_F(MapFogProxyTest, TheCastlePointIsAddedOnceWithTheViewOfItsLevel)
{
    EXPECT_TRUE(fog->IsInViewPoint(100, 200));
    EXPECT_FALSE(fog->IsInViewPoint(101, 200)); // radius 0 before the tutorial is done
    ASSERT_EQ(fog->viewpoints.size(), 1u);
    EXPECT_EQ(fog->viewpoints[0]->type, MapViewPointType::CASTLE);
    EXPECT_EQ(fog->viewpoints[0]->playerId, ME);
    fog->IsInViewPoint(5, 5);
    EXPECT_EQ(fog->viewpoints.size(), 1u);

    fog->viewpoints.clear();
    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    ZRServer::ApiBuildingVO castle;
    castle.type_id = 1;
    castle.level = 2;
    city->SeedBuildings({ castle });
    EXPECT_TRUE(fog->IsInViewPoint(104, 200));
    EXPECT_FALSE(fog->IsInViewPoint(105, 200));
    EXPECT_EQ(fog->viewpoints[0]->r, 4);
}

TEST_F(MapFogProxyTest, ACastlePointLeftBehindByAMoveSeesNothing)
{
    Point(MapViewPointType::CASTLE, 50, 50, 5, 0, ME);
    Point(MapViewPointType::CASTLE, 60, 60, 5, 0, 55); // another player's castle
    EXPECT_FALSE(fog->IsInViewPoint(50, 50));
    EXPECT_TRUE(fog->IsInViewPoint(60, 60));
    EXPECT_EQ(fog->viewpoints.size(), 3u); // the city's own point came in
}

TEST_F(MapFogProxyTest, OwnMarchesShowTheirTarget)
{
    EXPECT_FALSE(fog->IsMarchTarget(10, 11));
    AddLine(true, MarchSubType::BACK, 1);
    AddLine(true, MarchSubType::ATTACK, 2);
    AddLine(false, MarchSubType::GATHER, 3);
    EXPECT_TRUE(fog->IsMarchTarget(10, 11));  // returning: its start
    EXPECT_FALSE(fog->IsMarchTarget(21, 21)); // returning: not its end
    EXPECT_TRUE(fog->IsMarchTarget(22, 21));
    EXPECT_FALSE(fog->IsMarchTarget(23, 21)); // another player's
    map->marchLineLib[4] = nullptr;
    EXPECT_FALSE(fog->IsMarchTarget(0, 0));
}

TEST_F(MapFogProxyTest, GatheringCountsWholeUnitsOfTheHourlySpeed)
{
    EXPECT_EQ(MarchProxy::GetGethed(3600, NOW - 10), 10);
    EXPECT_EQ(MarchProxy::GetGethed(1800, NOW - 3), 1);
    EXPECT_EQ(MarchProxy::GetGethed(3600, NOW + 10), -10);
    EXPECT_EQ(MarchProxy::GetGethed(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::max());
}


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

class MapFogSeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(proxy);
        facade.RegisterMediator(std::make_shared<ViewPointCount>(announced));
    }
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

TEST_F(MapFogSeedTest, APointIsAddedOrReplacesTheOneOfItsPlaceAndKind)
{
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
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n103001,max,20\n103002,per,0.5\n");
    struct Case {
        int32_t stored, since;
        int32_t current; // after the tick
        size_t sent;
    };
    // 15 recovered before each tick; the cap may be passed by one tick's recovery.
    const Case cases[] = { { 0, 10, 5, 1 }, { 3, 40, 23, 1 }, { 12, 30, 27, 0 } };
    for (const auto& c : cases) {
        names->seen.clear();
        fog->_currentPoint = 15;
        player->playerVO->currentViewPoint = c.stored;
        fog->last_update_time = NOW - c.since;
        fog->UpdatePoint();
        EXPECT_EQ(fog->CurrentPoint(), c.current) << c.stored;
        EXPECT_EQ(names->seen.size(), c.sent) << c.stored;
    }
}

TEST_F(MapFogProxyTest, PushedChangesAddReplaceAndRemovePoints)
{
    auto names = std::make_shared<gametest::Names>(std::vector<std::string> { "update_view_point" });
    ZR::MVC::Facade::Instance().RegisterMediator(names);
    auto View = [](const char* op, int32_t x, int32_t r) {
        ZRServer::ApiMapViewPoint v;
        v.op = op;
        v.type = static_cast<int32_t>(MapViewPointType::TOWER);
        v.x = x;
        v.y = 5;
        v.radius = r;
        return v;
    };
    fog->UpdateViewPoint({ View("add", 1, 2), View("add", 2, 2), View("upd", 1, 4), View("move", 3, 1), View("del", 2, 0) });
    ASSERT_EQ(fog->viewpoints.size(), 1u);
    EXPECT_EQ(fog->viewpoints[0]->x, 1);
    EXPECT_EQ(fog->viewpoints[0]->r, 4);
    EXPECT_EQ(names->seen, (std::vector<std::string> { "update_view_point" })) << "once, after the whole change";
}
