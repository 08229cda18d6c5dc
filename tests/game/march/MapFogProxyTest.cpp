// The fog's two tests: view points (with the castle's own point) and march targets.
#include "game/march/MapFogProxy.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchProxy.h"
#include "game/march/MarchSubType.h"
#include "tests/game/map/MapFixture.h"
#include <gtest/gtest.h>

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
        line->self = self;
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

}
