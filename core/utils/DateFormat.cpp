/*
 * Renders a wall-clock second count as text by splitting it into calendar fields once and then
 * walking the pattern from left to right. Each stretch of one repeated character is taken as a
 * unit, and its length picks the form: padded number, short name or full name. Quotes and
 * backslashes move the position themselves, while the other cases share the step at the foot of
 * the loop. Names are fixed English, and no time zone is applied here.
 */
#include "core/utils/DateFormat.h"
#include <algorithm>
#include <array>
#include <chrono>
#include <fmt/format.h>

namespace ZR {

namespace {

constexpr std::array<std::string_view, 12> kMonths { "January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December" };
constexpr std::array<std::string_view, 7> kDays { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };

struct Fields {
    int64_t year;
    int month; // 1..12
    int day;
    int weekday; // 0 = Sunday
    int hour;
    int minute;
    int second;
};

Fields Split(int64_t wallSeconds)
{
    using namespace std::chrono;
    // Rounds towards the earlier day, since plain division would round negative values towards
    // 1970. For -1 this gives day -1 and a rest of 86399, which reads 1969-12-31 23:59:59, so the
    // rest stays within 0..86399.
    const int64_t days = wallSeconds >= 0 ? wallSeconds / 86400 : -((-wallSeconds + 86399) / 86400);
    const int64_t rest = wallSeconds - days * 86400;
    const year_month_day ymd { sys_days { std::chrono::days { days } } };
    const weekday wd { sys_days { std::chrono::days { days } } };
    return { static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())), static_cast<int>(static_cast<unsigned>(ymd.day())),
        static_cast<int>(wd.c_encoding()), static_cast<int>(rest / 3600), static_cast<int>(rest % 3600 / 60), static_cast<int>(rest % 60) };
}

std::string Padded(int64_t v, size_t width)
{
    return fmt::format("{:0{}}", v, width);
}

}

std::string FormatDatePattern(int64_t wallSeconds, std::string_view pattern, int32_t millis)
{
    const Fields f = Split(wallSeconds);
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        switch (c) {
        case 'y':
            // One or two letters keep only the last two digits: 2005 gives "5" for y and "05" for
            // yy. Longer runs zero-pad the full year to the run's length.
            if (run <= 2)
                out += Padded(f.year % 100, run);
            else
                out += Padded(f.year, run);
            break;
        case 'M':
            if (run >= 4)
                out += kMonths[static_cast<size_t>(f.month - 1)];
            else if (run == 3)
                out += kMonths[static_cast<size_t>(f.month - 1)].substr(0, 3);
            else
                out += Padded(f.month, run);
            break;
        case 'd':
            if (run >= 4)
                out += kDays[static_cast<size_t>(f.weekday)];
            else if (run == 3)
                out += kDays[static_cast<size_t>(f.weekday)].substr(0, 3);
            else
                out += Padded(f.day, run);
            break;
        case 'H':
            out += Padded(f.hour, std::min<size_t>(run, 2));
            break;
        case 'h':
            // On the 12-hour clock both 0 and 12 show as 12, and 13 shows as 1.
            out += Padded(f.hour % 12 == 0 ? 12 : f.hour % 12, std::min<size_t>(run, 2));
            break;
        case 'm':
            out += Padded(f.minute, std::min<size_t>(run, 2));
            break;
        case 's':
            out += Padded(f.second, std::min<size_t>(run, 2));
            break;
        case 'f': {
            // The zeros extend the milliseconds to seven or more fraction digits, which are then
            // cut, not rounded: 45 becomes "0450000000", so ff gives "04" and fff gives "045".
            const std::string ms = Padded(millis, 3) + std::string(7, '0');
            out += ms.substr(0, std::min<size_t>(run, 7));
            break;
        }
        case 't':
            out += run == 1 ? (f.hour < 12 ? "A" : "P") : (f.hour < 12 ? "AM" : "PM");
            break;
        case '\'':
        case '"': {
            const size_t close = pattern.find(c, i + 1);
            // A quote that is never closed takes the rest of the pattern as literal text.
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            out += pattern.substr(i + 1, end - i - 1);
            // The position is set past the closing quote, so the run length counted above is
            // ignored; two quotes in a row are an empty literal.
            i = close == std::string_view::npos ? pattern.size() : close + 1;
            continue;
        }
        case '\\':
            // A backslash that ends the pattern writes nothing, and the step of two then ends the
            // loop.
            if (i + 1 < pattern.size())
                out.push_back(pattern[i + 1]);
            i += 2;
            continue;
        default:
            out.append(run, c);
            break;
        }
        i += run;
    }
    return out;
}

}
