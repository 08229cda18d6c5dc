// Records that carry a map place pass the same edge check as map objects: a place off the
// map is refused with one warning, and a record held keeps the place it had.
#include "game/map/MapCellVO.h"
#include "game/map/MapPlaceCheck.h"
#include "game/march/BookmarkProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "net/records/BookmarkRecords.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <limits>

namespace {

struct Place {
    const char* name;
    int32_t x, y;
};
// The first place breaks both axes at once. The extremes would overflow if a check did arithmetic
// before comparing. The last has a valid y and an x just beyond 799, so it catches an inclusive
// upper bound.
constexpr Place OFF_THE_MAP[] = {
    { "below and past the edge", -1, 99999 },
    { "the ends of the type", std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min() },
    { "one past the last cell", 800, 0 },
};

// Holds the throne and bookmark models beside the map's fog model. The builders below keep the ids
// fixed, so seeding again addresses the record already held, not a new one.
class MapPlaceCheckTest : public maptest::MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        // Defines building 20, the type that Tower gives its records.
        gds->SetGDSText(GDS::GDS_field_building, "FIELD_BUILDING_ID,BUILDING_TYPE,TARGET_TYPE,TARGET_PARAM1,TARGET_BONUS,BUILDING_VIEW\n"
                                                 "20,1,2,0,\"[[3010010,5]]\",3\n");
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(throne);
        facade.RegisterProxy(marks);
    }
    static ZRServer::ApiThroneTowerVO Tower(int32_t x, int32_t y)
    {
        ZRServer::ApiThroneTowerVO t;
        t.id = 1;
        t.obj_typeid = 20;
        t.x = x;
        t.y = y;
        return t;
    }
    static ZRServer::ApiReceiveBookMarkVO Mark(int32_t x, int32_t y)
    {
        ZRServer::ApiReceiveBookMarkVO m;
        m.id = 5;
        m.world_id = 1;
        m.name = "camp";
        m.x = x;
        m.y = y;
        return m;
    }
    static ZRServer::ApiMapViewPoint View(int32_t x, int32_t y)
    {
        ZRServer::ApiMapViewPoint v;
        v.obj_id = 9;
        v.type = 1;
        v.x = x;
        v.y = y;
        v.radius = 2;
        return v;
    }
    // Uses at() throughout, so a tower that was dropped instead of kept throws and fails the test.
    const ZRClient::ThroneTower& HeldTower() const { return throne->FindThroneInfoByKid(1)->towerTypes.at(0).towers.at(0); }

    std::shared_ptr<ThroneBattleProxy> throne { std::make_shared<ThroneBattleProxy>() };
    std::shared_ptr<BookmarkProxy> marks { std::make_shared<BookmarkProxy>() };
};

}

TEST_F(MapPlaceCheckTest, TheLastCellsOfTheKingdomPassAndOnePastThemDoesNot)
{
    EXPECT_TRUE(ZRClient::CheckMapPlace(0, 0, 1, "test"));
    EXPECT_TRUE(ZRClient::CheckMapPlace(799, 799, 1, "test"));
    // The last argument of CheckMapPlace is the caller's label. It opens the warning, so the log
    // tells which record was refused.
    LogCapture log;
    EXPECT_FALSE(ZRClient::CheckMapPlace(-1, 99999, 1, "test record 3"));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "test record 3 at (-1, 99999) lies outside kingdom 1, refused"));
}

TEST_F(MapPlaceCheckTest, ARecordOffTheMapIsRefusedWithOneWarningAndAHeldOneKeepsItsPlace)
{
    // Valid records go in first; a refusal can then be seen to keep their places, where an empty
    // model would show nothing.
    throne->SeedThroneTower({ Tower(395, 400) }, 1);
    marks->SeedBookmark(Mark(30, 40));
    fog->SeedViewPoints({ View(50, 60) }, false);
    // Includes the view points that come with the towers, so the count is taken after all three
    // seeds.
    const size_t points = fog->viewpoints.size();
    for (const Place& p : OFF_THE_MAP) {
        SCOPED_TRACE(p.name);
        // A fresh capture for each place starts the count of warnings at zero.
        LogCapture log;
        throne->SeedThroneTower({ Tower(p.x, p.y) }, 1);
        EXPECT_EQ(HeldTower().localX, 395);
        EXPECT_EQ(HeldTower().localY, 400);
        marks->SeedBookmark(Mark(p.x, p.y));
        ASSERT_EQ(marks->BookMarkList().size(), 1u);
        EXPECT_EQ(marks->BookMarkList()[0]->x, 30);
        EXPECT_EQ(marks->BookMarkList()[0]->y, 40);
        fog->SeedViewPoints({ View(p.x, p.y) }, false);
        EXPECT_EQ(fog->viewpoints.size(), points) << "no view point off the map";
        for (const auto& point : fog->viewpoints)
            EXPECT_TRUE(point && ZRClient::MapCellVO::IsInKingdom(point->x, point->y, 1)) << "the towers' view points stay on the map";
        // One each for the tower, the bookmark and the view point. More would mean that a record
        // is checked and reported twice on its way in.
        EXPECT_EQ(log.Count(engine::LogType::Warning), 3u) << "one warning a record";
    }
}
