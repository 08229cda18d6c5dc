#pragma once
#include "core/map/Hex.h"
#include "engine/Math.h"
#include <cstdint>
#include <vector>

namespace ZR::Hex {

// The forward (cube to plane) and backward (plane to cube) matrices of a hex layout and
// the angle of corner 0 in sixths of a turn.
struct Orientation {
    float f0 { 0 }, f1 { 0 }, f2 { 0 }, f3 { 0 };
    float b0 { 0 }, b1 { 0 }, b2 { 0 }, b3 { 0 };
    float start_angle { 0 };

    // Pointy side up, in single precision.
    static const Orientation pointy;
};

inline constexpr Orientation Orientation::pointy { 1.7320508075688772f, 0.8660254037844386f, 0.0f, 1.5f, 0.5773502691896257f, -1.0f / 3.0f, 0.0f,
    2.0f / 3.0f, 0.5f };

// Hexes to plane points and back: the hex radius on each axis, the plane position of
// hex (0, 0, 0), and a scale applied to the size in both conversions.
struct Layout {
    Orientation orientation;
    engine::Vector2 size;
    engine::Vector2 origin;
    float offset { 1.0f };

    constexpr Layout() = default;
    constexpr Layout(Orientation orientation, engine::Vector2 size, engine::Vector2 origin, float offset)
        : orientation(orientation), size(size), origin(origin), offset(offset)
    {
    }

    FractionalHex PixelToHex(engine::Vector2 p) const;
    engine::Vector2 HexToPixel(Hex h) const;
    // The centre of an odd-row offset cell, computed directly; right only for pointy.
    engine::Vector2 OffsetToPixel(int32_t col, int32_t row) const;
    // Corner i relative to the centre; offset is not applied.
    engine::Vector2 HexCornerOffset(int32_t corner) const;
    // Corners 0 to 5 with the second coordinate negated: the plane of the map's scene
    // positions.
    std::vector<engine::Vector2> PolygonCorners(Hex h) const;
};

}
