// The map model's grid index, throne area, its cache and layout, and the cells that
// single-cell replies update.
#include "core/map/MapLayout.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "net/records/MapRecords.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using VectorInt2 = MapProxy::VectorInt2;

// Ten cells share an index. The division drops toward zero, and a negative coordinate then loses
// one more: -9 gives 0, then -1, while -10 gives -1, then -2. This is not a floor, so index -1
// covers just -9 to -1. The lowest int32 gives -214748364, then -214748365, which still fits.
TEST(MapProxyTest, GridIndexTruncatesAndStepsBackForNegatives)
{
    struct Case {
        int32_t x, y;
        VectorInt2 grid;
    };
    const Case cases[] = {
        { 0, 0, { 0, 0 } },
        { 9, 10, { 0, 1 } },
        { 799, 795, { 79, 79 } },
        { -1, -9, { -1, -1 } },
        { -10, -11, { -2, -2 } }, // truncation first: -1, then one less
        { 800, 0, { 80, 0 } },
        { std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), { -214748365, 214748364 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapProxy::GetGridIndex(c.x, c.y), c.grid) << c.x << "," << c.y;
}

TEST(MapProxyTest, GridIndicesSubtractHashAndPrint)
{
    EXPECT_EQ(VectorInt2({ 5, 7 }) - VectorInt2({ 6, 7 }), VectorInt2({ -1, 0 }));
    EXPECT_NE(VectorInt2({ 5, 7 }), VectorInt2({ 7, 5 }));
    // The shift binds tighter than the or, so y sits above the low 16 bits: 7 * 65536 + 5 =
    // 458757.
    EXPECT_EQ(VectorInt2({ 5, 7 }).GetHashCode(), 5 | 7 << 16);
    EXPECT_EQ(VectorInt2({ -1, -1 }).ToString(), "(-1,-1)");
    // The subtraction has to wrap from the lowest int32 to the highest. Plain signed overflow is
    // undefined in C++, so a change to the operator must keep this wrap defined.
    EXPECT_EQ((VectorInt2 { std::numeric_limits<int32_t>::min(), 0 } - VectorInt2 { 1, 0 }).x, std::numeric_limits<int32_t>::max());
}

// The reach is inclusive: 399 - 379 = 20 is inside and 21 is outside, and the same holds upward at
// 419 and 420.
TEST(MapProxyTest, TheThroneAreaReachesTwentyCells)
{
    EXPECT_TRUE(MapProxy::IsIceAndFire(399, 399));
    EXPECT_TRUE(MapProxy::IsIceAndFire(399, 379));
    EXPECT_FALSE(MapProxy::IsIceAndFire(399, 378));
    EXPECT_TRUE(MapProxy::IsIceAndFire(419, 399));
    EXPECT_FALSE(MapProxy::IsIceAndFire(420, 399));
    EXPECT_FALSE(MapProxy::IsIceAndFire(0, 0));
}

TEST(MapProxyTest, TheCacheAndLayoutAreMadeOnceAndKept)
{
    // The facade outlives a single test, so it is emptied before and after; otherwise this proxy
    // would stay registered for the next one.
    testsupport::EmptyFacade();
    auto proxy = std::make_shared<MapProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(proxy);
    EXPECT_EQ(MapProxy::Instance(), proxy);
    const auto cache = proxy->MapVO();
    ASSERT_TRUE(cache);
    EXPECT_EQ(proxy->MapVO(), cache);
    // Comparing addresses shows that one layout is kept; an equal copy would not pass.
    EXPECT_EQ(&proxy->Layout(), &proxy->Layout());
    EXPECT_EQ(proxy->Layout().tileSize, (engine::Vector2 { 100, 100 }));
    EXPECT_TRUE(proxy->marchLineLib.empty());
    testsupport::EmptyFacade();
}

class MapProxyStreakTest : public maptest::MapTest { };

TEST_F(MapProxyStreakTest, TheStreakGoesToTheOwnKingdomsCellOfTheSameObjectAndOnlyAMonsterKeepsIt)
{
    struct Case {
        const char* name;
        int32_t kid;
        int64_t objectOnCell;
        int32_t type;
        const char* cell;
    };
    const Case cases[] = {
        { "a monster", 1, 7, 3, "type 3 attack 50 streak 2" },
        { "another object type", 1, 7, 14, "type 14 attack 0 streak 0" },
        { "another object", 1, 8, 3, "type 3 attack 0 streak 0" },
        // The own kingdom's cell takes the slot over and holds nothing yet.
        { "a cell of another kingdom", 2, 7, 3, "type -1 attack 0 streak 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->MapVO()->Clear();
        // A kingdom's world columns start at 800 * (kid - 1), so local column 4 is 4 for kingdom 1
        // and 804 for kingdom 2.
        const auto loaded = map->MapVO()->GetCell(4 + 800 * (c.kid - 1), 5);
        loaded->obj_id = c.objectOnCell;
        loaded->obj_type = 3;
        loaded->extraInfo.attackTime = 0;
        loaded->extraInfo.streakLevel = 0;
        ZRServer::ServerResponseTileInfo info;
        info.x = 4;
        info.y = 5;
        info.obj_id = 7;
        info.obj_type = c.type;
        info.attack_time = 50;
        info.streak_level = 2;
        map->SeedHeroAttackStreakInfo(info);
        const auto cell = map->MapVO()->GetCell(4, 5);
        EXPECT_EQ(cell->kid, 1);
        const std::string text = "type " + std::to_string(cell->obj_type) + " attack " + std::to_string(cell->extraInfo.attackTime)
            + " streak " + std::to_string(cell->extraInfo.streakLevel);
        EXPECT_EQ(text, c.cell);
    }
}

}
