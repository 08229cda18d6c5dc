/*
 * Rounds a time point to whole seconds and clamps it to int32.
 */
#include "core/ExtraMethods.h"
#include <limits>

int32_t ExtraMethods::ToUnixTime(DateTime date)
{
    using namespace std::chrono;
    const auto sinceEpoch = date.time_since_epoch();
    // Floor keeps the fraction non-negative before 1970 too: -1.5 s gives -2 and 0.5.
    const auto whole = floor<seconds>(sinceEpoch);
    const auto fraction = duration_cast<nanoseconds>(sinceEpoch - whole).count(); // 0 .. 999'999'999
    int64_t s = whole.count();
    // On an exact half only an odd second moves up: 2.5 gives 2, 3.5 gives 4.
    if (fraction > 500'000'000 || (fraction == 500'000'000 && (s & 1) != 0))
        ++s;
    if (s > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (s < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(s);
}
