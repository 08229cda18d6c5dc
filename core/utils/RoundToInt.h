#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace ZR {

// The original's Mathf.RoundToInt: nearest integer, halves to the even neighbour.
// Out-of-range values give the nearest end of int32, NaN gives 0.
inline int32_t RoundToInt(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v); // the default rounding mode is to nearest, ties to even
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

}
