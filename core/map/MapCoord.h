#pragma once
#include "core/map/Hex.h"
#include <cstdint>

// A map cell: offset column x and row y of the odd-row layout, with its cube coordinate.
struct MapCoord {
    int32_t x { 0 };
    int32_t y { 0 };
    ZR::Hex::Hex hex;

    constexpr MapCoord() = default;
    constexpr MapCoord(int32_t x, int32_t y) : x(x), y(y), hex(ZR::Hex::OffsetCoord::RoffsetToCube(ZR::Hex::OffsetCoord::ODD, { x, y })) { }

    static const MapCoord zero;
    friend constexpr bool operator==(const MapCoord& a, const MapCoord& b) { return a.x == b.x && a.y == b.y; }
};

inline constexpr MapCoord MapCoord::zero {};
