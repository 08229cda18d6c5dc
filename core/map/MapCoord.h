#pragma once
#include "core/map/Hex.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A map cell: offset column x and row y of the odd-row layout, local to a kingdom (0 to
// 799) or in world coordinates, with its cube coordinate. Nothing here wraps at a
// kingdom's edge: reducing a world coordinate to a local one is the caller's step.
struct MapCoord {
    int32_t x { 0 };
    int32_t y { 0 };
    // Always derived from x and y by the constructor.
    ZR::Hex::Hex hex;

    constexpr MapCoord() = default;
    constexpr MapCoord(int32_t x, int32_t y) : x(x), y(y), hex(ZR::Hex::OffsetCoord(x, y).RoffsetToCube(ZR::Hex::OffsetCoord::ODD)) { }

    // (0, 0); routes and lines read it as "no cell".
    static const MapCoord zero;

    constexpr ZR::Hex::Hex HexCoord() const { return hex; }
    constexpr int32_t Distance(const MapCoord& other) const { return hex.Distance(other.hex); }
    friend constexpr bool operator==(const MapCoord& a, const MapCoord& b) { return a.x == b.x && a.y == b.y; }
    constexpr bool Equals(const MapCoord& other) const { return *this == other; }
    // The low 16 bits of x, with y above them.
    constexpr int32_t GetHashCode() const
    {
        return static_cast<int32_t>((static_cast<uint32_t>(x) & 0xFFFFu) | (static_cast<uint32_t>(y) << 16));
    }
    // "(x,y)".
    std::string ToString() const;

    // The world cells within hex distance n of the world cell (x, y), in loop order: all
    // of them with includeAll, else those of the centre's kingdom (kingdom 0, none, is
    // compared like any other). None for a negative n, nor (logged) past MAX_RADIUS.
    static std::vector<MapCoord> GetCenterCoord(int32_t x, int32_t y, int32_t n, bool includeAll);

    // Radii come from replies (a merchant's trading radius); no area on the map is wider.
    static constexpr int32_t MAX_RADIUS = 100;
};

inline constexpr MapCoord MapCoord::zero {};

template <>
struct std::hash<MapCoord> {
    size_t operator()(const MapCoord& c) const noexcept { return std::hash<int32_t> {}(c.GetHashCode()); }
};

template <>
struct std::hash<ZR::Hex::Hex> {
    size_t operator()(const ZR::Hex::Hex& h) const noexcept { return std::hash<int32_t> {}(h.GetHashCode()); }
};
