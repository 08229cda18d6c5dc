// The cells around a centre, kingdom by kingdom, and the map constants.
#include "core/map/MapConstants.h"
#include "core/map/MapCoord.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Proxy.h"
#include "core/services/IServerProxy.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Kingdom 1 holds 0..799 on both axes; everything else is no kingdom.
struct OneKingdom final : ZR::MVC::Proxy, IServerProxy {
    // Registering under the interface's own name lets a lookup by that name find this stub.
    OneKingdom() : Proxy(IServerProxy::NAME) { }
    // Both ends count as inside: 799 is in kingdom 1, while -1 and 800 give 0, which means no
    // kingdom.
    int32_t GetKingDomByWorldCoord(int32_t x, int32_t y) const override { return x >= 0 && x <= 799 && y >= 0 && y <= 799 ? 1 : 0; }
};

class CenterCoordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is shared by the whole program, so proxies left by earlier tests are dropped
        // first. Registering has to come after this, or the stub would be dropped as well.
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<OneKingdom>());
    }
    void TearDown() override { testsupport::EmptyFacade(); }
};

// Converts cubes back to map cells, keeping their order, so a test can state neighbours as fixed
// cube steps that do not depend on the row. The s part is not needed, because q + r + s is 0.
std::vector<MapCoord> Cells(const std::vector<ZR::Hex::Hex>& cubes)
{
    std::vector<MapCoord> cells;
    for (const auto& h : cubes) {
        const auto p = ZR::Hex::OffsetCoord::CubeToOdd_r(h.q, h.r);
        cells.emplace_back(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
    }
    return cells;
}

TEST_F(CenterCoordTest, RadiusOneGivesTheSevenCubesInLoopOrder)
{
    const ZR::Hex::Hex c = MapCoord(100, 51).hex;
    // The order is q ascending, then r ascending within a q. The cube rule limits r: one step
    // below the centre's q, r can be only 0 or 1 above the centre's, since s may not move by more
    // than 1.
    const auto ring = Cells({ { c.q - 1, c.r, c.s + 1 }, { c.q - 1, c.r + 1, c.s }, { c.q, c.r - 1, c.s + 1 }, { c.q, c.r, c.s },
        { c.q, c.r + 1, c.s - 1 }, { c.q + 1, c.r - 1, c.s }, { c.q + 1, c.r, c.s - 1 } });
    EXPECT_EQ(MapCoord::GetCenterCoord(100, 51, 1, false), ring);
    EXPECT_EQ(MapCoord::GetCenterCoord(100, 51, 1, true), ring);
}

TEST_F(CenterCoordTest, CellsOfOtherKingdomsAreLeftOutUnlessAllAreAsked)
{
    // At the corner (0, 0) four of the seven cells lie outside kingdom 1.
    const auto own = MapCoord::GetCenterCoord(0, 0, 1, false);
    // Leaving cells out does not reorder the rest: these three stand in the same order in the full
    // list below.
    EXPECT_EQ(own, (std::vector<MapCoord> { { 0, 0 }, { 0, 1 }, { 1, 0 } }));
    const auto all = MapCoord::GetCenterCoord(0, 0, 1, true);
    // (-1, -1) comes third because row -1 is odd: q = -1 - (-1 - 1) / 2 = 0, which puts it first
    // in the q = 0 group.
    EXPECT_EQ(all, (std::vector<MapCoord> { { -1, 0 }, { -1, 1 }, { -1, -1 }, { 0, 0 }, { 0, 1 }, { 0, -1 }, { 1, 0 } }));
    // A centre in no kingdom keeps the cells of no kingdom.
    for (const auto& cell : MapCoord::GetCenterCoord(-5, -5, 2, false))
        EXPECT_TRUE(cell.x < 0 || cell.y < 0) << cell.ToString();
}

TEST_F(CenterCoordTest, RadiusSizesAndLimits)
{
    struct Case {
        int32_t n;
        size_t count;
    };
    // A full hexagon of radius n has 3n(n + 1) + 1 cells, so 3 gives 37, and a negative radius
    // gives none. The centre is far enough from the border that no cell is left out.
    for (const Case c : { Case { 0, 1 }, Case { 1, 7 }, Case { 2, 19 }, Case { 3, 37 }, Case { -1, 0 } })
        EXPECT_EQ(MapCoord::GetCenterCoord(400, 400, c.n, false).size(), c.count) << c.n;
    EXPECT_EQ(MapCoord::GetCenterCoord(400, 400, 0, false), std::vector<MapCoord> { MapCoord(400, 400) });

    // Every cell lies within the radius, once.
    const auto area = MapCoord::GetCenterCoord(400, 401, 5, true);
    EXPECT_EQ(area.size(), 91u);
    for (const auto& cell : area)
        EXPECT_LE(cell.Distance(MapCoord(400, 401)), 5);

    LogCapture log;
    EXPECT_TRUE(MapCoord::GetCenterCoord(400, 400, MapCoord::MAX_RADIUS + 1, true).empty());
    // The largest int32 must be refused the same way, as a sum such as 400 + 2147483647 would
    // overflow.
    EXPECT_TRUE(MapCoord::GetCenterCoord(400, 400, 2147483647, true).empty());
    EXPECT_EQ(log.Count("past the limit"), 2);
    // The limit itself is still accepted: 30301 is 3 * 100 * 101 + 1, the size for radius 100.
    EXPECT_EQ(MapCoord::GetCenterCoord(400, 400, MapCoord::MAX_RADIUS, true).size(), 30301u);
}

TEST_F(CenterCoordTest, WithoutAKingdomListEveryCellIsKingdomNone)
{
    // Removes the stub that SetUp registered. The centre and its neighbours then share the same
    // kingdom, so even the corner keeps its seven cells.
    testsupport::EmptyFacade();
    EXPECT_EQ(MapCoord::GetCenterCoord(0, 0, 1, false).size(), 7u);
}

TEST(MapConstantsTest, SizesAndTerrainClasses)
{
    EXPECT_EQ(MapConstants::MAX_X, 799);
    EXPECT_EQ(MapConstants::CYCLE_Y, 800);
    EXPECT_EQ(MapConstants::GRID_LEN * MapConstants::CELL_LEN, 30);
    EXPECT_EQ(MapConstants::CHUNK_X * 10, MapConstants::CYCLE_X);

    struct Case {
        int32_t id;
        bool ice, fire;
    };
    // The two classes interleave (83 ice, 84 and 87 fire, 88 ice), so a simple range test could
    // not tell them apart. 144 and 77 lie just outside fire ids.
    const Case cases[] = { { 83, true, false }, { 88, true, false }, { 105, true, false }, { 84, false, true }, { 78, false, true },
        { 82, false, true }, { 87, false, true }, { 106, false, true }, { 143, false, true }, { 144, false, false }, { 77, false, false },
        { 1, false, false } };
    for (const auto& c : cases) {
        EXPECT_EQ(MapConstants::IsIce(c.id), c.ice) << c.id;
        EXPECT_EQ(MapConstants::IsFire(c.id), c.fire) << c.id;
    }
    EXPECT_TRUE(MapConstants::Contains(MapConstants::snowTypes, 27));
    EXPECT_FALSE(MapConstants::Contains(MapConstants::snowTypes, 21));
    EXPECT_TRUE(MapConstants::Contains(MapConstants::needFillTypes, 26));
    EXPECT_FALSE(MapConstants::Contains(MapConstants::needFillTypes, 25));
    EXPECT_TRUE(MapConstants::Contains(MapConstants::treeTypes, 51));
    EXPECT_FALSE(MapConstants::Contains(MapConstants::stonetypes, 78));
    EXPECT_EQ(MapConstants::dirDic[2].second, "water");
}

}
