#pragma once
#include "engine/Math.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ZR::Hex {

namespace detail {
// Sums and differences of cell coordinates wrap like the 32-bit integers they are, so a
// coordinate from a reply can never make the arithmetic undefined.
constexpr int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
}

// A cube coordinate of the hexagonal map (q + r + s = 0 for every cell).
struct Hex {
    int32_t q { 0 };
    int32_t r { 0 };
    int32_t s { 0 };

    constexpr Hex() = default;
    constexpr Hex(int32_t q, int32_t r) : q(q), r(r), s(detail::Wrap(-static_cast<int64_t>(q) - r)) { }
    // Stored as given, without checking the invariant.
    constexpr Hex(int32_t q, int32_t r, int32_t s) : q(q), r(r), s(s) { }

    static const Hex zero;
    // The six neighbour steps; outlines and neighbour walks rely on this order.
    static const std::array<Hex, 6> directions;

    friend constexpr Hex operator+(Hex a, Hex b)
    {
        return { detail::Wrap(int64_t { a.q } + b.q), detail::Wrap(int64_t { a.r } + b.r), detail::Wrap(int64_t { a.s } + b.s) };
    }
    friend constexpr Hex operator-(Hex a, Hex b)
    {
        return { detail::Wrap(int64_t { a.q } - b.q), detail::Wrap(int64_t { a.r } - b.r), detail::Wrap(int64_t { a.s } - b.s) };
    }
    friend constexpr bool operator==(Hex a, Hex b) = default;
    constexpr bool Equals(Hex other) const { return *this == other; }

    // Any integer names a direction: it is taken modulo 6.
    static constexpr Hex Direction(int32_t direction);
    constexpr Hex Neighbor(int32_t direction) const { return *this + Direction(direction); }
    // Cell steps from the origin.
    constexpr int32_t Length() const;
    constexpr int32_t Distance(Hex other) const { return (*this - other).Length(); }

    // The low 16 bits of q, with r above them.
    constexpr int32_t GetHashCode() const
    {
        return static_cast<int32_t>((static_cast<uint32_t>(q) & 0xFFFFu) | (static_cast<uint32_t>(r) << 16));
    }
    // "(q,r,s)".
    std::string ToString() const;
};

inline constexpr Hex Hex::zero {};
inline constexpr std::array<Hex, 6> Hex::directions { Hex(1, 0, -1), Hex(1, -1, 0), Hex(0, -1, 1), Hex(-1, 0, 1), Hex(-1, 1, 0), Hex(0, 1, -1) };

constexpr Hex Hex::Direction(int32_t direction)
{
    return directions[static_cast<std::size_t>(((direction % 6) + 6) % 6)];
}

constexpr int32_t Hex::Length() const
{
    const auto abs = [](int32_t v) { return v < 0 ? -static_cast<int64_t>(v) : static_cast<int64_t>(v); };
    return detail::Wrap((abs(q) + abs(r) + abs(s)) / 2);
}

// A position between cells, in single precision.
struct FractionalHex {
    float q { 0 };
    float r { 0 };
    float s { 0 };

    constexpr FractionalHex() = default;
    constexpr FractionalHex(float q, float r, float s) : q(q), r(r), s(s) { }

    // The nearest cell: each axis rounded half to even, then the axis with the largest
    // rounding error recomputed from the other two (on equal errors the later axis).
    Hex HexRound() const;
    // a + (b - a) * t on each axis, with b - a taken in integers.
    static FractionalHex HexLerp(Hex a, Hex b, float t);
    // The cells of the straight line from a to b, both included: distance + 1 cells.
    // Empty (and logged) for a line longer than MAX_LINE_CELLS.
    static std::vector<Hex> HexLinedraw(Hex a, Hex b);

    // No map line comes near this; a longer one is bad data, not a line to allocate.
    static constexpr int32_t MAX_LINE_CELLS = 1 << 16;
};

// An offset position (column, row) of a row layout.
struct OffsetCoord {
    static constexpr int32_t EVEN = 1;
    static constexpr int32_t ODD = -1; // the map's layout: odd rows shifted right

    int32_t col { 0 };
    int32_t row { 0 };

    constexpr OffsetCoord() = default;
    constexpr OffsetCoord(int32_t col, int32_t row) : col(col), row(row) { }
    friend constexpr bool operator==(OffsetCoord a, OffsetCoord b) = default;

    // Divisions truncate toward zero; (row & 1) is the low bit of the two's complement,
    // so 1 for every odd row, negative ones included.
    constexpr Hex RoffsetToCube(int32_t offset) const
    {
        const int64_t q = col - (int64_t { row } + int64_t { offset } * (row & 1)) / 2;
        return Hex(detail::Wrap(q), row);
    }
    static constexpr Hex RoffsetToCube(int32_t offset, OffsetCoord h) { return h.RoffsetToCube(offset); }
    static constexpr OffsetCoord RoffsetFromCube(int32_t offset, Hex h)
    {
        return { detail::Wrap(h.q + (int64_t { h.r } + int64_t { offset } * (h.r & 1)) / 2), h.r };
    }
    // The odd-row offset cell of the cube (x, ., z) as floats: (x + floor(z / 2), z), the
    // floor by an arithmetic shift.
    static constexpr engine::Vector2 CubeToOdd_r(int32_t x, int32_t z)
    {
        return { static_cast<float>(int64_t { x } + (z >> 1)), static_cast<float>(z) };
    }
};

}
