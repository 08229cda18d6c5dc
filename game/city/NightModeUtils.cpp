/*
 * Turns an hour into a tint for the city and a night flag. Both answers take their boundary hours
 * from Present, which goes by today's local date, so the same hour can give different results in
 * summer and winter. The tint is found by testing the boundaries in rising order and blending the
 * colours on either side.
 */
#include "game/city/NightModeUtils.h"
#include "engine/Application.h"
#include <algorithm>
#include <chrono>

namespace {

// Whole hours that must rise from dawn to night, since the chain of tests in
// GetNightModeColorByHour relies on that order.
struct Season {
    int32_t dawn, morning, noon, dusk, night;
};

Season Present()
{
    if (NightModeUtils::isSummer())
        return { NightModeUtils::DATETIME_DAWN_SUMMER, NightModeUtils::DATETIME_MORNING_SUMMER, NightModeUtils::DATETIME_NOON_SUMMER,
                 NightModeUtils::DATETIME_DUSK_SUMMER, NightModeUtils::DATETIME_NIGHT_SUMMER };
    return { NightModeUtils::DATETIME_DAWN_WINTER, NightModeUtils::DATETIME_MORNING_WINTER, NightModeUtils::DATETIME_NOON_WINTER,
             NightModeUtils::DATETIME_DUSK_WINTER, NightModeUtils::DATETIME_NIGHT_WINTER };
}

// In single precision, alpha 1.
engine::Color Blend(engine::Color from, engine::Color to, float t)
{
    return { from.r + t * (to.r - from.r), from.g + t * (to.g - from.g), from.b + t * (to.b - from.b), 1 };
}

}

bool NightModeUtils::isSummer()
{
    const auto local = engine::Time::LocalNow();
    const std::chrono::year_month_day date { std::chrono::floor<std::chrono::days>(local) };
    const unsigned month = static_cast<unsigned>(date.month());
    return month >= 5 && month <= 9;
}

int32_t NightModeUtils::LocalHour()
{
    const auto local = engine::Time::LocalNow();
    const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count());
}

bool NightModeUtils::IsNightMode(int32_t hour)
{
    const Season s = Present();
    // The morning hour still counts as night but the dusk hour does not: in summer 8 and 19 are
    // night, 9 and 18 are not.
    return hour <= s.morning || hour > s.dusk;
}

engine::Color NightModeUtils::GetNightModeColorByHour(int32_t hour)
{
    const Season s = Present();
    if (hour < s.dawn)
        return COLOR_NIGHT;
    if (hour == s.dawn)
        return COLOR_DAWN;
    // The 3 is morning minus dawn in both seasons (8 - 5 and 10 - 7), so it must change with those
    // hours. Summer hour 6 gives a third of the way.
    if (hour <= s.morning)
        return Blend(COLOR_DAWN, COLOR_MORNING, static_cast<float>(hour - s.dawn) / 3.0f);
    if (hour <= s.noon)
        return Blend(COLOR_MORNING, COLOR_NOON, static_cast<float>(hour - s.morning) / static_cast<float>(s.noon - s.morning));
    if (hour <= s.dusk)
        return Blend(COLOR_NOON, COLOR_DUSK, static_cast<float>(hour - s.noon) / static_cast<float>(s.dusk - s.noon));
    // Summer hour 19 lies a third of the way from 18 to 21, which takes red from 1 to about 0.83.
    if (hour <= s.night)
        return Blend(COLOR_DUSK, COLOR_NIGHT, static_cast<float>(hour - s.dusk) / static_cast<float>(s.night - s.dusk));
    if (hour <= DATETIME_MIDNIGHT)
        return COLOR_NIGHT;
    // Reached only by hours above 24.
    return COLOR_MORNING;
}

float NightModeUtils::GetSpriteColorMax(engine::Color color)
{
    // The floor keeps the result usable as a divisor: black gives 0.5, the night colour about
    // 0.757.
    return std::max({ color.r, color.g, color.b, MIN_COLOR_MAX });
}
