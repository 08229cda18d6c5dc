/*
 * Turns times into relative texts, countdowns and dates. FormatTime and the countdowns start from
 * Settings::ServerTime(): the first tests the age against rising limits, the others take the time
 * since the last boundary from the boundary's length. The date functions share one formatter and
 * differ in whose seconds they give it and whether the device's offset is added.
 */
#include "core/utils/TimeText.h"
#include "core/time/Settings.h"
#include "core/utils/DateFormat.h"
#include "core/utils/Translate.h"
#include "engine/Application.h"
#include <algorithm>
#include <limits>

namespace Utils {

namespace {

// Seconds of the server time since the last UTC boundary of that length.
int32_t SinceBoundary(int32_t length)
{
    const int64_t s = Settings::ServerTime();
    // The second remainder keeps times before 1970 in range: for -1 and 60, -1 + 60 gives 59, so
    // the next minute is 1 second away.
    return static_cast<int32_t>(((s % length) + length) % length);
}

}

std::string FormatTime(int32_t time)
{
    // Widened to 64 bits before subtracting, so that times far apart cannot overflow int32.
    const int64_t d = static_cast<int64_t>(Settings::ServerTime()) - time;
    if (d <= 60)
        return ZR::Translate("common.ago.justnow");
    // An inclusive limit: 3600 seconds still read as 60 minutes, 3601 as 1 hour.
    if (d <= 3600)
        return ZR::Translate("common.ago.minutes", { { "time", std::to_string(d / 60) } });
    if (d < 86400)
        return ZR::Translate("common.ago.hours", { { "time", std::to_string(d / 3600) } });
    if (d < 172800)
        return ZR::Translate("common.ago.yesterday");
    const int64_t days = d / 86400;
    if (d < 2592000)
        return ZR::Translate("common.ago.days", { { "time", std::to_string(days) } });
    if (d < 31104000)
        return ZR::Translate("common.ago.months", { { "time", std::to_string(std::max<int64_t>(1, days / 30)) } });
    // Reached from 360 days on: 360 to 364 days divide to 0 years and are raised to 1.
    return ZR::Translate("common.ago.years", { { "time", std::to_string(std::max<int64_t>(1, days / 365)) } });
}

std::string formatterServerTime()
{
    return ZR::FormatDatePattern(Settings::ServerTime(), "MM/dd/yyyy HH:mm:ss (UTC+0)");
}

int32_t getToNextMinuteSeconds() { return 60 - SinceBoundary(60); }
int32_t getToNextFiveMinutsSeconds() { return 300 - SinceBoundary(300); }
int32_t getToNextHourSeconds() { return 3600 - SinceBoundary(3600); }
int32_t getToNextEightHourSeconds() { return 28800 - SinceBoundary(28800); }
int32_t getToNextDaySeconds() { return 86400 - SinceBoundary(86400); }

std::string formatterTimestamp(int32_t time, std::string_view format)
{
    return ZR::FormatDatePattern(time, format);
}

std::string formatterTimestampToLocal(int32_t time)
{
    // The two clocks are read at slightly different moments; rounding to whole seconds keeps that
    // gap out of the offset.
    const auto offset = std::chrono::round<std::chrono::seconds>(engine::Time::LocalNow() - engine::Time::UtcNow()).count();
    return ZR::FormatDatePattern(static_cast<int64_t>(time) + offset, "yyyy-MM-dd HH:mm:ss");
}

std::string formatterTimestampUTC(int32_t time)
{
    return ZR::FormatDatePattern(time, "yyyy-MM-dd HH:mm:ss");
}

int32_t formatterDateTimestamp(std::chrono::system_clock::time_point currTime)
{
    const int64_t s = std::chrono::duration_cast<std::chrono::seconds>(currTime.time_since_epoch()).count(); // toward zero
    return static_cast<int32_t>(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}
