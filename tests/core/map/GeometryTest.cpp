/*
 * Checks map geometry against small tables of expected results: lines between cells, odd-row hex
 * coordinates, view radius, contact between cell lists, plane distance and turns, and index
 * wrapping. The tests share no state. Several hex cases depend on whether a row is even or odd,
 * since that decides which cells are neighbours.
 */
#include "core/map/MapGeometry.h"
#include <gtest/gtest.h>
#include <climits>
#include <utility>

namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

Cells XY(const std::vector<MapCoord>& line)
{
    Cells out;
    for (const auto& c : line)
        out.emplace_back(c.x, c.y);
    return out;
}

TEST(GeometryLine, Bresenham)
{
    struct Case {
        int32_t x0, y0, x1, y1;
        Cells want;
    };
    // The order of the cells is part of the result. From (0, 0) to (4, 1), D starts at 2 * 1 - 4 =
    // -2, so the first step stays in row 0. Adding 2 brings D to 0, and the next step moves up to
    // (2, 1).
    const Case cases[] = {
        { 0, 0, 0, 0, { { 0, 0 } } },
        { 0, 0, 3, 3, { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 } } }, // a tie takes x
        { 3, 1, 0, 0, { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 } } }, // from the smaller x
        { 0, 0, 4, 1, { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 }, { 4, 1 } } },
        { 0, 0, 1, 4, { { 0, 0 }, { 0, 1 }, { 1, 2 }, { 1, 3 }, { 1, 4 } } }, // major y
        { 2, 5, 0, 0, { { 0, 0 }, { 0, 1 }, { 1, 2 }, { 1, 3 }, { 2, 4 }, { 2, 5 } } },
        { 0, 3, 3, 0, { { 0, 3 }, { 1, 2 }, { 2, 1 }, { 3, 0 } } }, // minor steps down
        { 5, 2, 1, 2, { { 1, 2 }, { 2, 2 }, { 3, 2 }, { 4, 2 }, { 5, 2 } } },
        { -2, -1, 2, 1, { { -2, -1 }, { -1, 0 }, { 0, 0 }, { 1, 1 }, { 2, 1 } } }, // D starts at 0: the minor steps at once
    };
    for (const auto& c : cases)
        EXPECT_EQ(XY(Utils::Bresenham_Line(c.x0, c.y0, c.x1, c.y1)), c.want) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
}

TEST(GeometryHex, OddRowCubeCoordinates)
{
    const MapCoord c(3, 5);
    EXPECT_EQ(c.hex, ZR::Hex::Hex(1, 5, -6)); // q = 3 - (5 - 1) / 2
    EXPECT_EQ(ZR::Hex::OffsetCoord::RoffsetFromCube(ZR::Hex::OffsetCoord::ODD, c.hex), ZR::Hex::OffsetCoord(3, 5));
    // The range covers even and odd rows on both sides of zero. For y = -1 the row shift is (-1 -
    // 1) / 2 = -1, where a remainder of -1 in place of the parity bit would give 0.
    for (int32_t y = -3; y < 4; ++y)
        for (int32_t x = -3; x < 4; ++x)
            EXPECT_EQ(ZR::Hex::OffsetCoord::RoffsetFromCube(-1, MapCoord(x, y).hex), ZR::Hex::OffsetCoord(x, y)) << x << "," << y;
    EXPECT_EQ(MapCoord::zero, MapCoord(0, 0));
}

TEST(GeometryHex, ViewRadius)
{
    // The radius is inclusive. Distance is the largest absolute cube part: (3, 3) has q = 3 - (3 -
    // 1) / 2 = 2, r = 3 and s = -5, so radius 5 reaches it and 4 does not.
    const std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, bool> cases[] = {
        { 10, 10, 10, 10, 0, true },
        { 10, 10, 11, 10, 0, false },
        { 10, 10, 11, 10, 1, true },
        { 10, 10, 12, 10, 1, false },
        // Row 10 is even: its upper neighbours are (9, 9) and (10, 9), not (11, 9).
        { 10, 10, 9, 9, 1, true },
        { 10, 10, 10, 9, 1, true },
        { 10, 10, 11, 9, 1, false },
        // Row 11 is odd: its upper neighbours are (11, 10) and (12, 10).
        { 11, 11, 12, 10, 1, true },
        { 11, 11, 10, 10, 1, false },
        { 0, 0, 3, 3, 5, true }, // cube (2, 3, -5): five steps
        { 0, 0, 3, 3, 4, false },
    };
    for (const auto& [cx, cy, tx, ty, r, want] : cases)
        EXPECT_EQ(Utils::IsInViewPoint(cx, cy, tx, ty, r), want) << cx << "," << cy << " " << tx << "," << ty << " r" << r;
}

TEST(GeometryHex, Intersections)
{
    const std::vector<MapCoord> a { MapCoord(10, 10) };
    const std::vector<MapCoord> adjacent { MapCoord(11, 10) };
    const std::vector<MapCoord> far { MapCoord(13, 10) };
    // With true the lists must have cells that border each other; with false they must share a
    // cell.
    EXPECT_FALSE(Utils::IsIntersect(a, a, true)); // a cell does not border itself
    EXPECT_TRUE(Utils::IsIntersect(a, a, false));
    EXPECT_TRUE(Utils::IsIntersect(a, adjacent, true));
    EXPECT_FALSE(Utils::IsIntersect(a, adjacent, false));
    EXPECT_FALSE(Utils::IsIntersect(a, far, true));
    // An empty list, on either side, meets nothing.
    EXPECT_FALSE(Utils::IsIntersect({}, a, true));
    EXPECT_FALSE(Utils::IsIntersect(a, {}, false));
    // The six neighbours of an even row, and one that is not.
    for (const auto& [x, y] : Cells { { 9, 10 }, { 11, 10 }, { 9, 9 }, { 10, 9 }, { 9, 11 }, { 10, 11 } })
        EXPECT_TRUE(Utils::IsIntersect(a, { MapCoord(x, y) }, true)) << x << "," << y;
    EXPECT_FALSE(Utils::IsIntersect(a, { MapCoord(11, 9) }, true));
}

TEST(GeometryPlane, DistancesAndTurns)
{
    // The distance is the sum along the axes, 3 + 4 = 7, where a straight line would give 5.
    EXPECT_FLOAT_EQ(Utils::GetGeneralDistance({ 1, 2 }, { -2, 6 }), 7.0f);
    // The turn follows the sign of the cross product: 1 * 1 - 0 * 0 = 1 is anticlockwise, and 0
    // for points in a line is not.
    EXPECT_TRUE(Utils::isPointsAnticlockwise({ 0, 0 }, { 1, 0 }, { 0, 1 }));
    EXPECT_FALSE(Utils::isPointsAnticlockwise({ 0, 0 }, { 0, 1 }, { 1, 0 }));
    EXPECT_FALSE(Utils::isPointsAnticlockwise({ 0, 0 }, { 1, 1 }, { 2, 2 })); // collinear
}

TEST(GeometryIndex, NormalizeWraps)
{
    // In C++ the remainder takes the sign of the index, so -7 % 6 is -1 and adding the cycle gives
    // 5. For 7 and -6 the remainder 1 becomes -5. INT32_MIN with -1 needs care, as that remainder
    // is undefined in C++.
    const std::tuple<int32_t, int32_t, int32_t> cases[] = {
        { 0, 6, 0 },
        { -6, 6, 0 },
        { -1, 6, 5 },
        { 13, 6, 1 },
        { 5, 6, 5 },
        { -7, 6, 5 },
        { 7, -6, -5 }, // the sign of the cycle
        { -7, -6, -1 },
        { 3, 0, 0 },   // no cycle
        { INT32_MIN, -1, 0 },
        { INT32_MIN, 6, 4 },
    };
    for (const auto& [index, cycle, want] : cases) {
        // Both functions are held to the same table, so a change to one must keep it in step with
        // the other.
        EXPECT_EQ(Utils::NormalizeIndex(index, cycle), want) << index << " % " << cycle;
        EXPECT_EQ(Utils::NormalizeRotationIndex(index, cycle), want) << index << " % " << cycle;
    }
    int32_t a = 1, b = 2;
    Utils::SwapInt(a, b);
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(2, 1));
}

}
