#pragma once
#include "engine/Math.h"
#include <cstdint>

// The city's tint by the hour of the device's local clock: the dawn, morning, noon, dusk
// and night hours of the season and their colours; summer is May to September.
class NightModeUtils final {
public:
    static constexpr int32_t DATETIME_DAWN_SUMMER = 5;
    static constexpr int32_t DATETIME_MORNING_SUMMER = 8;
    static constexpr int32_t DATETIME_NOON_SUMMER = 13;
    static constexpr int32_t DATETIME_DUSK_SUMMER = 18;
    static constexpr int32_t DATETIME_NIGHT_SUMMER = 21;
    static constexpr int32_t DATETIME_DAWN_WINTER = 7;
    static constexpr int32_t DATETIME_MORNING_WINTER = 10;
    static constexpr int32_t DATETIME_NOON_WINTER = 13;
    static constexpr int32_t DATETIME_DUSK_WINTER = 17;
    static constexpr int32_t DATETIME_NIGHT_WINTER = 19;
    static constexpr int32_t DATETIME_MIDNIGHT = 24;

    static constexpr engine::Color COLOR_DAWN { 0.49019608f, 0.5411765f, 0.75686276f, 1 };
    static constexpr engine::Color COLOR_MORNING { 1, 1, 1, 1 };
    static constexpr engine::Color COLOR_NOON { 1, 1, 1, 1 };
    static constexpr engine::Color COLOR_DUSK { 1, 1, 1, 1 };
    static constexpr engine::Color COLOR_NIGHT { 0.49019608f, 0.5411765f, 0.75686276f, 1 };
    // A tint never counts as darker than this when brightened.
    static constexpr float MIN_COLOR_MAX = 0.5f;

    // Months 5 to 9 of the local date.
    static bool isSummer();
    // The local hour, 0 to 23.
    static int32_t LocalHour();
    // Up to the morning hour, or past the dusk hour, of the present season.
    static bool IsNightMode(int32_t hour);
    static engine::Color GetNightModeColorByHour(int32_t hour);
    // The largest of r, g and b, at least 0.5; a tint divided by it has full brightness.
    static float GetSpriteColorMax(engine::Color color);
};
