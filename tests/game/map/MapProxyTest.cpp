// The map model's grid index, throne area and its cache and layout.
#include "core/map/MapLayout.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <limits>

namespace {

using VectorInt2 = MapProxy::VectorInt2;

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
    EXPECT_EQ(VectorInt2({ 5, 7 }).GetHashCode(), 5 | 7 << 16);
    EXPECT_EQ(VectorInt2({ -1, -1 }).ToString(), "(-1,-1)");
    EXPECT_EQ((VectorInt2 { std::numeric_limits<int32_t>::min(), 0 } - VectorInt2 { 1, 0 }).x, std::numeric_limits<int32_t>::max());
}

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
    testsupport::EmptyFacade();
    auto proxy = std::make_shared<MapProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(proxy);
    EXPECT_EQ(MapProxy::Instance(), proxy);
    const auto cache = proxy->MapVO();
    ASSERT_TRUE(cache);
    EXPECT_EQ(proxy->MapVO(), cache);
    EXPECT_EQ(&proxy->Layout(), &proxy->Layout());
    EXPECT_EQ(proxy->Layout().tileSize, (engine::Vector2 { 100, 100 }));
    EXPECT_TRUE(proxy->marchLineLib.empty());
    testsupport::EmptyFacade();
}

}
