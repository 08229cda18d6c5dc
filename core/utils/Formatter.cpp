/*
 * Turns a count of seconds into either a clock-like text or a worded one, both split by plain
 * division into days, hours, minutes and seconds. Negative input is answered before the split, so
 * the parts are never negative.
 */
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include <fmt/format.h>

namespace Formatter {

std::string FormatTime(int64_t time, bool isHours)
{
    if (time < 0)
        return "0S";
    const int64_t days = time / 86400;
    int64_t hours = time % 86400 / 3600;
    const int64_t minutes = time % 3600 / 60;
    const int64_t seconds = time % 60;
    std::string prefix;
    // For 90061 seconds this gives "25:01:01" with isHours, and "1d 01:01:01" without.
    if (isHours)
        hours += days * 24;
    else if (days > 0)
        prefix = fmt::format("{}d ", days);
    return fmt::format("{}{:02}:{:02}:{:02}", prefix, hours, minutes, seconds);
}

std::string FormatTime1(int32_t time, bool includeSecond)
{
    if (time < 0)
        return "0" + ZR::Translate(includeSecond ? "common.seconds" : "common.minutes");
    const int32_t days = time / 86400;
    const int32_t hours = time % 86400 / 3600;
    const int32_t minutes = time % 3600 / 60;
    const int32_t seconds = time % 60;
    std::string out;
    // Parts that are zero are left out altogether: 3605 with includeSecond names hours and seconds
    // but no minutes.
    if (days > 0)
        out += fmt::format("{} {} ", days, ZR::Translate("common.days"));
    if (hours > 0)
        out += fmt::format("{} {} ", hours, ZR::Translate("common.hours"));
    if (minutes > 0)
        out += fmt::format("{} {} ", minutes, ZR::Translate("common.minutes"));
    if (includeSecond && seconds > 0)
        out += fmt::format("{} {}", seconds, ZR::Translate("common.seconds"));
    return out;
}

}
