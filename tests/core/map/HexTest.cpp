// Cube, fractional and offset hexes, the hex layout and the map's layout.
#include "core/map/Hex.h"
#include "core/map/Layout.h"
#include "core/map/MapCoord.h"
#include "core/map/MapLayout.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

namespace {

using ZR::Hex::FractionalHex;
using ZR::Hex::Hex;
using ZR::Hex::Layout;
using ZR::Hex::OffsetCoord;
using ZR::Hex::Orientation;

// Converts a cube hex back to its map cell with the same ODD row rule that MapCoord uses to build
// its hex, so the tests can state expected results as map cells.
MapCoord ToOffset(Hex h)
{
    const auto o = OffsetCoord::RoffsetFromCube(OffsetCoord::ODD, h);
    return { o.col, o.row };
}

TEST(HexTest, MapCoordsTakeTheirCubeFromTheOddRowLayout)
{
    struct Case {
        int32_t x, y;
        Hex hex;
    };
    // In the odd layout q = x - (y - (y & 1)) / 2. Cell (3, 2) gives 3 - 1 = 2, and (0, -1) gives
    // 0 - (-1 - 1) / 2 = 1, because -1 & 1 is 1.
    const Case cases[] = {
        { 0, 0, { 0, 0, 0 } },
        { 3, 1, { 3, 1, -4 } },
        { 3, 2, { 2, 2, -4 } },
        { 0, -1, { 1, -1, 0 } }, // an odd negative row is odd too
        { -3, -2, { -2, -2, 4 } },
    };
    for (const auto& c : cases) {
        // The stored hex and the one HexCoord() returns have to agree, and the way back has to end
        // in the starting cell.
        EXPECT_EQ(MapCoord(c.x, c.y).hex, c.hex) << c.x << "," << c.y;
        EXPECT_EQ(MapCoord(c.x, c.y).HexCoord(), c.hex);
        EXPECT_EQ(ToOffset(c.hex), MapCoord(c.x, c.y)) << "back from " << c.hex.ToString();
    }
    // The EVEN layout adds the parity bit instead of taking it off: q = 3 - (1 + 1) / 2 = 2, where
    // ODD keeps 3 for the same cell.
    EXPECT_EQ(OffsetCoord(3, 1).RoffsetToCube(OffsetCoord::EVEN), Hex(2, 1, -3));
    EXPECT_EQ(OffsetCoord::RoffsetToCube(OffsetCoord::ODD, { 3, 1 }), Hex(3, 1, -4));
}

TEST(HexTest, NeighboursFollowTheDirectionOrder)
{
    // Odd rows sit half a cell further along x, so the diagonal neighbours of column 5 are columns
    // 4 and 5 from an even row but 5 and 6 from an odd one. Both lists start at x + 1, pass
    // through row y - 1 and end in row y + 1.
    const std::vector<MapCoord> evenRow { { 6, 4 }, { 5, 3 }, { 4, 3 }, { 4, 4 }, { 4, 5 }, { 5, 5 } };
    const std::vector<MapCoord> oddRow { { 6, 3 }, { 6, 2 }, { 5, 2 }, { 4, 3 }, { 5, 4 }, { 6, 4 } };
    for (int32_t d = 0; d < 6; ++d) {
        EXPECT_EQ(ToOffset(MapCoord(5, 4).hex.Neighbor(d)), evenRow[static_cast<size_t>(d)]) << d;
        EXPECT_EQ(ToOffset(MapCoord(5, 3).hex.Neighbor(d)), oddRow[static_cast<size_t>(d)]) << d;
    }
    // An index outside 0..5 wraps in both directions. The C++ remainder alone would leave -1
    // negative and read before the array.
    EXPECT_EQ(Hex::Direction(-1), Hex::directions[5]);
    EXPECT_EQ(Hex::Direction(7), Hex::directions[1]);
    EXPECT_EQ(Hex::Direction(-6), Hex::directions[0]);
    EXPECT_EQ(Hex::Direction(std::numeric_limits<int32_t>::min()), Hex::directions[4]); // -2147483648 = 6k - 2
}

TEST(HexTest, CubeArithmeticLengthsAndTexts)
{
    // Two arguments suffice because the axes of a cube sum to zero: s = -2 + 5 = 3.
    EXPECT_EQ(Hex(2, -5), Hex(2, -5, 3));
    EXPECT_EQ(Hex::zero, Hex(0, 0, 0));
    EXPECT_EQ(Hex(1, 2, -3) + Hex(-4, 1, 3), Hex(-3, 3, 0));
    EXPECT_EQ(Hex(1, 2, -3) - Hex(-4, 1, 3), Hex(5, 1, -6));
    // The third axis is stored as given and takes part in the comparison, so two hexes with equal
    // q and r can still differ.
    EXPECT_NE(Hex(1, 2, -3), Hex(1, 2, -2));
    EXPECT_TRUE(Hex(1, 2, -3).Equals(Hex(1, 2, -3)));
    // The length is half the sum of the absolute axes, (3 + 1 + 2) / 2 = 3. The distance below is
    // the length of the difference (3, 0, -3).
    EXPECT_EQ(Hex(3, -1, -2).Length(), 3);
    EXPECT_EQ(Hex(1, 1, -2).Distance(Hex(-2, 1, 1)), 3);
    EXPECT_EQ(Hex(3, -1, -2).ToString(), "(3,-1,-2)");
    EXPECT_EQ(Hex(3, 5, -8).GetHashCode(), 3 | 5 << 16);
    // q is cut to 16 bits before r is merged in: 0xFFFF | 1 << 16 = 0x1FFFF. Without the cut, the
    // sign bits of -1 would cover r and every hex with q = -1 would hash alike.
    EXPECT_EQ(Hex(-1, 1, 0).GetHashCode(), 0x1FFFF); // only the low bits of q
    EXPECT_EQ(MapCoord(0, 0).Distance(MapCoord(799, 0)), 799); // no wrapping at the edge
    // Coordinates at the ends of the integers wrap instead of overflowing.
    const Hex far(std::numeric_limits<int32_t>::max(), 0, std::numeric_limits<int32_t>::min() + 1);
    EXPECT_EQ((far + Hex(1, 0, -1)).q, std::numeric_limits<int32_t>::min());
    (void)MapCoord(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()).Distance(MapCoord(std::numeric_limits<int32_t>::max(), 0));
}

TEST(HexTest, MapCoordsCompareAndHashByCell)
{
    EXPECT_EQ(MapCoord(12, 34), MapCoord(12, 34));
    EXPECT_TRUE(MapCoord(12, 34).Equals(MapCoord(12, 34)));
    EXPECT_FALSE(MapCoord(12, 34) == MapCoord(34, 12));
    EXPECT_EQ(MapCoord(12, 34).GetHashCode(), MapCoord(12, 34).GetHashCode());
    // x fills the low half and y the high half, so the swapped cell (34, 12) gets another hash.
    EXPECT_EQ(MapCoord(12, 34).GetHashCode(), 12 | 34 << 16);
    EXPECT_EQ(MapCoord(12, -34).ToString(), "(12,-34)");
    EXPECT_EQ(MapCoord::zero, MapCoord(0, 0));
    // The set needs both the hash and the equality of MapCoord: the repeated (1, 2) collapses
    // while (2, 1) stays, which leaves two.
    const std::unordered_set<MapCoord> set { { 1, 2 }, { 1, 2 }, { 2, 1 } };
    EXPECT_EQ(set.size(), 2u);
}

TEST(HexTest, RoundingGoesHalfToEvenAndRecomputesTheWorstAxis)
{
    struct Case {
        FractionalHex f;
        Hex cell;
    };
    // Each axis is rounded on its own, then the one with the largest error is rebuilt from the
    // other two so that the sum is zero again. For (1.45, -0.65, -0.8) the rounded axes are 1, -1,
    // -1 with errors 0.45, 0.35 and 0.2, so q becomes 1 + 1 = 2. Rounding 2.5 to 2 rather than 3
    // is the half-to-even part.
    const Case cases[] = {
        { { 0.5f, -0.5f, 0.0f }, { 0, 0, 0 } },
        { { 1.5f, -1.5f, 0.0f }, { 2, -2, 0 } },
        { { 2.5f, -2.5f, 0.0f }, { 2, -2, 0 } },
        { { 0.2f, 0.2f, -0.4f }, { 0, 0, 0 } },   // s has the largest error and is recomputed
        { { 1.45f, -0.65f, -0.8f }, { 2, -1, -1 } }, // q worst: -r - s
        { { 0.65f, 0.55f, -1.2f }, { 1, 0, -1 } },   // r worst: -q - s
    };
    for (const auto& c : cases) {
        const Hex h = c.f.HexRound();
        EXPECT_EQ(h, c.cell) << c.f.q << "," << c.f.r << "," << c.f.s << " gave " << h.ToString();
    }
    // Interpolation returns a fractional hex and leaves the rounding to the caller. A third has no
    // exact float, hence the tolerant comparisons.
    const auto lerp = FractionalHex::HexLerp(Hex(0, 0, 0), Hex(3, -3, 0), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(lerp.q, 1.0f);
    EXPECT_FLOAT_EQ(lerp.r, -1.0f);
    EXPECT_FLOAT_EQ(lerp.s, 0.0f);
}

TEST(HexTest, LinesHoldEveryCellFromStartToEnd)
{
    const Hex a(2, -1, -1);
    // A line of distance 0 still holds its single cell, and in general a line has distance + 1
    // cells.
    EXPECT_EQ(FractionalHex::HexLinedraw(a, a), std::vector<Hex> { a });

    const Hex b(5, -4, -1);
    const auto line = FractionalHex::HexLinedraw(a, b);
    ASSERT_EQ(line.size(), 4u); // distance 3
    EXPECT_EQ(line.front(), a);
    EXPECT_EQ(line.back(), b);
    // Steps of exactly 1 rule out both gaps and repeated cells.
    for (size_t i = 1; i < line.size(); ++i)
        EXPECT_EQ(line[i - 1].Distance(line[i]), 1);

    // Between two cells the rounding rule decides: no nudge of the ends.
    const auto diagonal = FractionalHex::HexLinedraw(Hex(0, 0, 0), Hex(4, -2, -2));
    // The samples at 1/4 and 3/4 lie on cell borders. (1, -0.5, -0.5) rounds to (1, 0, 0) with r
    // and s equally wrong, and the tie goes to s, giving (1, 0, -1). In the same way (3, -1.5,
    // -1.5) becomes (3, -2, -1).
    EXPECT_EQ(diagonal, (std::vector<Hex> { { 0, 0, 0 }, { 1, 0, -1 }, { 2, -1, -1 }, { 3, -2, -1 }, { 4, -2, -2 } }));

    // A line no map has is refused rather than allocated.
    EXPECT_TRUE(FractionalHex::HexLinedraw(Hex(0, 0, 0), Hex(FractionalHex::MAX_LINE_CELLS + 1, 0, -(FractionalHex::MAX_LINE_CELLS + 1))).empty());
    // The end is a valid cube, but its distance does not fit an int32_t: a wrapped, negative count
    // would slip under an upper limit.
    EXPECT_TRUE(FractionalHex::HexLinedraw(Hex(0, 0, 0), Hex(1 << 30, 1 << 30, std::numeric_limits<int32_t>::min())).empty()); // 2^31 steps
}

TEST(HexTest, CubesBecomeOddRowCellsByAnArithmeticShift)
{
    struct Case {
        int32_t x, z;
        float col, row;
    };
    // The column is x + (z >> 1), and the shift rounds down for negative rows: -3 + (-1 >> 1) =
    // -4, where -1 / 2 would give 0 and leave -3.
    const Case cases[] = { { 3, 2, 4, 2 }, { 3, 3, 4, 3 }, { -3, -1, -4, -1 }, { 0, -2, -1, -2 }, { 1, -3, -1, -3 } };
    for (const auto& c : cases) {
        const auto p = OffsetCoord::CubeToOdd_r(c.x, c.z);
        EXPECT_EQ(p.x, c.col) << c.x << "," << c.z;
        EXPECT_EQ(p.y, c.row);
        const auto o = OffsetCoord::RoffsetFromCube(OffsetCoord::ODD, Hex(c.x, c.z));
        EXPECT_EQ(static_cast<float>(o.col), c.col);
    }
}

TEST(HexTest, LayoutsMapHexesToPlanePointsAndBack)
{
    const Orientation& p = Orientation::pointy;
    // The f values lead from hex to plane and the b values back, so they must stay inverse: f0 *
    // b0 = 1 and f0 * b1 + f1 * b3 = 0.
    EXPECT_FLOAT_EQ(p.f0, std::sqrt(3.0f));
    EXPECT_FLOAT_EQ(p.f1, std::sqrt(3.0f) / 2);
    EXPECT_FLOAT_EQ(p.b0, std::sqrt(3.0f) / 3);
    EXPECT_FLOAT_EQ(p.b1, -1.0f / 3);
    EXPECT_FLOAT_EQ(p.b3, 2.0f / 3);
    EXPECT_FLOAT_EQ(p.start_angle, 0.5f);

    // Unequal sizes, an origin away from zero and a last argument other than 1 make a swapped axis
    // or a forgotten term show up.
    const Layout layout(p, { 10, 20 }, { 5, -7 }, 2.0f);
    for (const Hex h : { Hex(0, 0, 0), Hex(3, -1, -2), Hex(-4, 6, -2) }) {
        const auto point = layout.HexToPixel(h);
        EXPECT_EQ(layout.PixelToHex(point).HexRound(), h);
        const MapCoord cell = ToOffset(h);
        // The direct way from column and row must meet the one through the cube, within a
        // tolerance because the float steps may differ.
        const auto direct = layout.OffsetToPixel(cell.x, cell.y);
        EXPECT_NEAR(direct.x, point.x, 1e-3);
        EXPECT_NEAR(direct.y, point.y, 1e-3);
    }
    EXPECT_EQ(layout.HexToPixel(Hex::zero), (engine::Vector2 { 5, -7 }));

    // Corners at 30, 90, ... degrees with the size alone (offset not applied), the second
    // coordinate negated.
    const Layout plain(p, { 100, 100 }, { 0, 0 }, 3.0f);
    // 100 * cos 30 = 86.6025 and 100 * sin 30 = 50. The second coordinate is still positive here
    // and changes sign in PolygonCorners.
    const auto k = plain.HexCornerOffset(0);
    EXPECT_NEAR(k.x, 86.6025f, 1e-3);
    EXPECT_NEAR(k.y, 50.0f, 1e-3);
    const auto corners = Layout(p, { 100, 100 }, { 0, 0 }, 1.0f).PolygonCorners(Hex::zero);
    ASSERT_EQ(corners.size(), 6u);
    const float expected[6][2] = { { 86.6025f, -50 }, { 0, -100 }, { -86.6025f, -50 }, { -86.6025f, 50 }, { 0, 100 }, { 86.6025f, 50 } };
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i][0], 1e-3) << i;
        EXPECT_NEAR(corners[i].y, expected[i][1], 1e-3) << i;
    }
}

TEST(HexTest, TheMapLayoutPlacesCellsInTheGroundPlane)
{
    const MapLayout map;
    EXPECT_EQ(map.tileSize, (engine::Vector2 { 100, 100 }));
    EXPECT_FLOAT_EQ(MapLayout::TILE_WIDTH, 173.2f);
    EXPECT_FLOAT_EQ(MapLayout::TILE_HEIGHT, 200.0f);
    EXPECT_FLOAT_EQ(MapLayout::TILE_OFFSET, 1.0f);

    const auto p = map.MapCoordToPixel1(1, 1);
    // Cell (1, 1) is cube (1, 1, -2), so x = 100 * (sqrt(3) + sqrt(3) / 2) and z = -100 * 1.5. The
    // tolerance is tight enough to tell sqrt(3) from the rounded TILE_WIDTH: 1.5 * 173.2 would be
    // off by 0.0076.
    EXPECT_NEAR(p.x, 150 * std::sqrt(3.0), 1e-3);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_FLOAT_EQ(p.z, -150.0f);
    EXPECT_EQ(map.PixelToMapCoord(p), (std::array<int32_t, 2> { 1, 1 }));
    // The flat overload takes x and the negated z as they stand in the scene and returns a
    // MapCoord instead of an array.
    EXPECT_EQ(map.PixelToMapCoord(engine::Vector2 { p.x, p.z }), MapCoord(1, 1));
    // A point off centre still falls in its cell.
    EXPECT_EQ(map.PixelToMapCoord(engine::Vector3 { p.x + 40, 3, p.z - 30 }), (std::array<int32_t, 2> { 1, 1 }));
}

TEST(HexTest, EveryCellOfAKingdomRoundTripsThroughItsScenePosition)
{
    const MapLayout map;
    int failures = 0;
    for (int32_t y = 0; y < 800; ++y)
        for (int32_t x = 0; x < 800; ++x) {
            // At the far edge x is about 138477, where neighbouring floats are 1/64 apart, still
            // far less than a cell.
            const auto back = map.PixelToMapCoord(map.MapCoordToPixel1(x, y));
            // The comma ties the count to the message in one statement, so both stay under the if
            // without braces.
            if (back[0] != x || back[1] != y)
                ADD_FAILURE() << "(" << x << "," << y << ") came back as (" << back[0] << "," << back[1] << ")", ++failures;
            // Stops at the sixth failure, so that a broken layout does not print up to 640000
            // messages.
            if (failures > 5)
                return;
        }
}

}
