/*
 * Answers geometric questions about map cells with free functions that keep no state. Lines are
 * stepped in integer offset coordinates, while view radii and touching sets go through cube
 * coordinates, where distance and neighbours do not depend on whether a row is odd or even.
 */
#include "core/map/MapGeometry.h"
#include <cmath>
#include <cstdlib>
#include <utility>

namespace Utils {

// The sign of the running error d decides whether the minor axis steps along. From (0,0) to (4,2)
// d starts at 0 and the cells are (0,0), (1,1), (2,1), (3,2), (4,2).
std::vector<MapCoord> Bresenham_Line(int32_t startX, int32_t startY, int32_t endX, int32_t endY)
{
    const int64_t dx = std::llabs(static_cast<int64_t>(endX) - startX);
    const int64_t dy = std::llabs(static_cast<int64_t>(endY) - startY);
    const bool steep = dy > dx;
    // Work in (major, minor) and run from the end with the smaller major coordinate.
    int64_t m0 = steep ? startY : startX, n0 = steep ? startX : startY;
    int64_t m1 = steep ? endY : endX, n1 = steep ? endX : endY;
    // The loop only counts upward, so a line whose major axis runs backward comes out with its end
    // cell first.
    if (m0 > m1) {
        std::swap(m0, m1);
        std::swap(n0, n1);
    }
    const int64_t dMajor = m1 - m0;
    const int64_t dMinor = std::llabs(n1 - n0);
    const int64_t step = n1 >= n0 ? 1 : -1;
    std::vector<MapCoord> cells;
    cells.reserve(static_cast<size_t>(dMajor + 1));
    int64_t d = 2 * dMinor - dMajor;
    int64_t minor = n0;
    for (int64_t major = m0; major <= m1; ++major) {
        const auto a = static_cast<int32_t>(major);
        const auto b = static_cast<int32_t>(minor);
        cells.emplace_back(steep ? b : a, steep ? a : b);
        if (d >= 0) {
            minor += step;
            d += 2 * (dMinor - dMajor);
        } else {
            d += 2 * dMinor;
        }
    }
    return cells;
}

bool IsInViewPoint(int32_t centerX, int32_t centerY, int32_t targetX, int32_t targetY, int32_t r)
{
    using ZR::Hex::OffsetCoord;
    if (r < 0) // no cell lies within a negative radius (and -r may not exist)
        return false;
    const auto c = OffsetCoord::RoffsetToCube(OffsetCoord::ODD, { centerX, centerY });
    const auto t = OffsetCoord::RoffsetToCube(OffsetCoord::ODD, { targetX, targetY });
    const auto d = t - c;
    const auto within = [r](int32_t v) { return v >= -r && v <= r; };
    // Cube parts sum to 0, so the largest of the three magnitudes is the hex distance; bounding
    // each part by r bounds the distance.
    return within(d.q) && within(d.r) && within(d.s);
}

bool IsIntersect(const std::vector<MapCoord>& aList, const std::vector<MapCoord>& bList, bool includeBordering)
{
    using ZR::Hex::OffsetCoord;
    const auto inB = [&bList](OffsetCoord o) {
        for (const MapCoord& b : bList)
            if (b.x == o.col && b.y == o.row)
                return true;
        return false;
    };
    // Each cell of a scans b linearly, up to six times with bordering; an empty list on either
    // side gives false.
    for (const MapCoord& a : aList) {
        if (!includeBordering) {
            if (inB(OffsetCoord::RoffsetFromCube(OffsetCoord::ODD, a.hex)))
                return true;
            continue;
        }
        for (int32_t dir = 0; dir < 6; ++dir)
            if (inB(OffsetCoord::RoffsetFromCube(OffsetCoord::ODD, a.hex.Neighbor(dir))))
                return true;
    }
    return false;
}

float GetGeneralDistance(engine::Vector2 a, engine::Vector2 b)
{
    return std::fabs(b.x - a.x) + std::fabs(b.y - a.y);
}

bool isPointsAnticlockwise(engine::Vector2 p, engine::Vector2 q, engine::Vector2 s)
{
    return (q.x - p.x) * (s.y - p.y) - (q.y - p.y) * (s.x - p.x) > 0;
}

int32_t NormalizeIndex(int32_t index, int32_t cycle)
{
    if (cycle == 0)
        return 0;
    const int64_t r = static_cast<int64_t>(index) % cycle; // int64: INT32_MIN % -1 stays defined
    // The C++ remainder takes the sign of index, so one that disagrees with cycle is moved by a
    // whole cycle: -1 over 6 leaves -1 and becomes 5, while -6 leaves 0 and stays.
    const int64_t out = r != 0 && ((r < 0) != (cycle < 0)) ? r + cycle : r;
    return static_cast<int32_t>(out);
}

int32_t NormalizeRotationIndex(int32_t index, int32_t cycle)
{
    return NormalizeIndex(index, cycle);
}

void SwapInt(int32_t& a, int32_t& b)
{
    std::swap(a, b);
}

}
