#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace engine {
class SceneObject;
}

// Conversions between dates and Unix seconds, number texts and a transform reset.
class ExtraMethods final {
public:
    using DateTime = std::chrono::system_clock::time_point;

    // Seconds from 1970-01-01 00:00:00 to the date's wall-clock reading, rounded to the
    // nearest second (halves to even). A local date gives local wall-clock seconds.
    // Dates beyond the int32 range give its nearest end.
    static int32_t ToUnixTime(DateTime date);
    // 1970-01-01 00:00:00 UTC plus the seconds.
    static DateTime ToDateTime(int32_t seconds);
    // `date` minus the local wall-clock seconds of today's local midnight.
    static int32_t ToShortSeconds(int32_t date);

    // "0" for 0, otherwise the number with "," between thousands (invariant "N0").
    static std::string FormatWithComma(int64_t num);
    // The short form with " K", " M" or " B": digits cut, never rounded (1099 -> "1.09 K").
    static std::string FormatWithSimlify(int64_t num);
    static std::string FormatSimlify(int64_t num);

    // Local position zero, no local rotation, local scale one. Nothing for no object.
    static void Reset(engine::SceneObject* trans);
};
