/*
 * Turns a pair of cells into the line of cells between them. HexLinedraw takes the distance as its
 * step count, places a fractional point for each step with HexLerp, and snaps it to a cell with
 * HexRound.
 */
#include "core/map/Hex.h"
#include "core/logging/ZRLog.h"
#include "core/utils/RoundToInt.h"
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ZR::Hex {

std::string Hex::ToString() const
{
    return fmt::format("({0},{1},{2})", q, r, s);
}

Hex FractionalHex::HexRound() const
{
    int32_t qi = ZR::RoundToInt(q);
    int32_t ri = ZR::RoundToInt(r);
    int32_t si = ZR::RoundToInt(s);
    const float dq = std::fabs(static_cast<float>(qi) - q);
    const float dr = std::fabs(static_cast<float>(ri) - r);
    const float ds = std::fabs(static_cast<float>(si) - s);
    // Rounding each axis alone can break the zero sum: (0.4, 0.4, -0.8) rounds to (0, 0, -1). Here
    // dq equals dr and dr is above ds, so r is recomputed, giving (0, 1, -1).
    if (dq > dr && dq > ds)
        qi = detail::Wrap(-int64_t { ri } - si);
    else if (dr > ds)
        ri = detail::Wrap(-int64_t { qi } - si);
    else
        si = detail::Wrap(-int64_t { qi } - ri);
    return { qi, ri, si };
}

FractionalHex FractionalHex::HexLerp(Hex a, Hex b, float t)
{
    const auto axis = [t](int32_t from, int32_t to) {
        return static_cast<float>(from) + static_cast<float>(detail::Wrap(int64_t { to } - from)) * t;
    };
    return { axis(a.q, b.q), axis(a.r, b.r), axis(a.s, b.s) };
}

std::vector<Hex> FractionalHex::HexLinedraw(Hex a, Hex b)
{
    const int32_t n = a.Distance(b);
    // Distance wraps to 32 bits, so a huge one can come out negative; both ends are checked before
    // anything is reserved.
    if (n < 0 || n > MAX_LINE_CELLS) {
        ZRLog::PrintfError(fmt::format("HexLinedraw: a line of {} cells from {} to {} is past the limit", n, a.ToString(), b.ToString()));
        return {};
    }
    // When a equals b, n is 0: the max avoids a division by zero and the loop still adds one cell.
    const float step = 1.0f / static_cast<float>(std::max(n, 1));
    std::vector<Hex> results;
    results.reserve(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i <= n; ++i)
        results.push_back(HexLerp(a, b, step * static_cast<float>(i)).HexRound());
    return results;
}

}
