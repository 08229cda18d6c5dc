#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace ZR::Hex {

// A cube coordinate of the hexagonal map (q + r + s = 0).
struct Hex {
    int32_t q { 0 };
    int32_t r { 0 };
    int32_t s { 0 };

    constexpr Hex() = default;
    constexpr Hex(int32_t q, int32_t r, int32_t s) : q(q), r(r), s(s) { }

    friend constexpr Hex operator+(Hex a, Hex b) { return { a.q + b.q, a.r + b.r, a.s + b.s }; }
    friend constexpr Hex operator-(Hex a, Hex b) { return { a.q - b.q, a.r - b.r, a.s - b.s }; }
    friend constexpr bool operator==(Hex a, Hex b) = default;

    // The direction taken modulo 6, so any integer names one.
    static constexpr Hex Direction(int32_t direction);
    constexpr Hex Neighbor(int32_t direction) const;
};

// Directions 0 to 5, counter-clockwise from +q.
inline constexpr std::array<Hex, 6> hex_directions { Hex(1, 0, -1), Hex(1, -1, 0), Hex(0, -1, 1), Hex(-1, 0, 1), Hex(-1, 1, 0), Hex(0, 1, -1) };

constexpr Hex Hex::Direction(int32_t direction)
{
    return hex_directions[static_cast<std::size_t>(((direction % 6) + 6) % 6)];
}

constexpr Hex Hex::Neighbor(int32_t direction) const
{
    return *this + Direction(direction);
}

// An offset position (column, row) of a row layout.
struct OffsetCoord {
    static constexpr int32_t EVEN = 1;
    static constexpr int32_t ODD = -1; // the map's layout: odd rows shifted

    int32_t col { 0 };
    int32_t row { 0 };

    constexpr OffsetCoord() = default;
    constexpr OffsetCoord(int32_t col, int32_t row) : col(col), row(row) { }
    friend constexpr bool operator==(OffsetCoord a, OffsetCoord b) = default;

    static constexpr Hex RoffsetToCube(int32_t offset, OffsetCoord h)
    {
        const int32_t q = h.col - (h.row + offset * (h.row & 1)) / 2;
        const int32_t r = h.row;
        return { q, r, -q - r };
    }
    static constexpr OffsetCoord RoffsetFromCube(int32_t offset, Hex h)
    {
        return { h.q + (h.r + offset * (h.r & 1)) / 2, h.r };
    }
};

}
