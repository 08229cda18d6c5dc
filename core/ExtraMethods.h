#pragma once
#include <chrono>
#include <cstdint>

// Conversions between dates and Unix seconds.
class ExtraMethods final {
public:
    using DateTime = std::chrono::system_clock::time_point;

    // Seconds from 1970-01-01 00:00:00 to the date's wall-clock reading, rounded to the
    // nearest second (halves to even). A local date gives local wall-clock seconds.
    // Dates beyond the int32 range give its nearest end.
    static int32_t ToUnixTime(DateTime date);
};
