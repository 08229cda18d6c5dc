#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace ZR {

// The original's (int) cast of a float: the fraction cut off toward zero. Out-of-range
// values give the nearest end of int32 (where the cast itself is undefined), NaN gives 0.
inline int32_t TruncateToInt(double v)
{
    if (std::isnan(v))
        return 0;
    const double t = std::trunc(v);
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

// The same for a 64-bit cast.
inline int64_t TruncateToInt64(double v)
{
    if (std::isnan(v))
        return 0;
    const double t = std::trunc(v);
    if (t >= 9.2233720368547758e18)
        return std::numeric_limits<int64_t>::max();
    if (t <= -9.2233720368547758e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(t);
}

}
