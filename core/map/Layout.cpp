/*
 * Converts between cube cells and plane points with the orientation's two matrices, scaling by
 * size and offset and shifting by origin. Corner outlines build on the centre that HexToPixel
 * gives.
 */
#include "core/map/Layout.h"
#include <cmath>

namespace ZR::Hex {

namespace {
constexpr float SQRT3 = 1.7320508075688772f;
constexpr float PI = 3.14159265358979f;
}

FractionalHex Layout::PixelToHex(engine::Vector2 p) const
{
    const Orientation& m = orientation;
    // Undoes HexToPixel in reverse order: origin off first, then the scale. Neither offset nor a
    // size component may be zero, as both divide here.
    const float px = (p.x - origin.x) / (offset * size.x);
    const float py = (p.y - origin.y) / (offset * size.y);
    const float q = m.b0 * px + m.b1 * py;
    const float r = m.b2 * px + m.b3 * py;
    // The third axis is derived, so the sum stays zero up to float rounding.
    return { q, r, -q - r };
}

engine::Vector2 Layout::HexToPixel(Hex h) const
{
    const Orientation& m = orientation;
    const auto q = static_cast<float>(h.q);
    const auto r = static_cast<float>(h.r);
    return { (m.f0 * q + m.f1 * r) * (offset * size.x) + origin.x, (m.f2 * q + m.f3 * r) * (offset * size.y) + origin.y };
}

engine::Vector2 Layout::OffsetToPixel(int32_t col, int32_t row) const
{
    // Odd rows sit half a cell right: column 2, row 3 lies 2.5 cell widths from the origin.
    const float x = origin.x + (static_cast<float>(col) + 0.5f * static_cast<float>(row & 1)) * (SQRT3 * offset * size.x);
    const float y = origin.y + 1.5f * offset * size.y * static_cast<float>(row);
    return { x, y };
}

engine::Vector2 Layout::HexCornerOffset(int32_t corner) const
{
    // With the pointy start angle of 0.5, corner 0 is at 30 degrees and corner 1 at 90.
    const float angle = 2.0f * PI * (orientation.start_angle + static_cast<float>(corner)) / 6.0f;
    return { size.x * std::cos(angle), size.y * std::sin(angle) };
}

std::vector<engine::Vector2> Layout::PolygonCorners(Hex h) const
{
    std::vector<engine::Vector2> corners;
    corners.reserve(6);
    const engine::Vector2 center = HexToPixel(h);
    for (int32_t i = 0; i < 6; ++i) {
        const engine::Vector2 k = HexCornerOffset(i);
        // The negation covers the whole sum: centre 3 and corner 1 give -4.
        corners.push_back({ center.x + k.x, -(center.y + k.y) });
    }
    return corners;
}

}
