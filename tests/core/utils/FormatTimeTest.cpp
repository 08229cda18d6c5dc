/*
 * Checks the texts and calculations made from seconds: clock faces, worded durations, "ago" keys,
 * waits until the next boundary, and dates in UTC and local time. Tests that depend on the current
 * time or on translation create a fixture that installs an echo translator and a manual clock,
 * then set the server time or zone offset before calling the formatter. Time stands still between
 * those calls, so results can be compared to the exact second.
 */
#include "tests/core/utils/FormatTestSupport.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/TimeText.h"
#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

// 2026-12-27 00:00:00 UTC, a Sunday.
constexpr int32_t kMidnight = 1798329600;

TEST(FormatTime, ClockText)
{
    // The flag chooses where hours stop. With true they run on past a day, so 176400 s is
    // 49:00:00; with false whole days are split off from 86400 s on, giving 2d 01:00:00. Both
    // forms answer a negative time with "0S".
    const std::tuple<int64_t, bool, const char*> cases[] = {
        { -1, true, "0S" },
        { -1, false, "0S" },
        { 0, false, "00:00:00" },
        { 9, false, "00:00:09" },
        { 3725, true, "01:02:05" },
        { 86399, false, "23:59:59" },
        { 86400, false, "1d 00:00:00" },
        { 86400, true, "24:00:00" },
        { 176400, true, "49:00:00" },
        { 176400, false, "2d 01:00:00" },
        { 176709, false, "2d 01:05:09" },
        { 360000 * 3, true, "300:00:00" },
    };
    for (const auto& [t, isHours, want] : cases)
        EXPECT_EQ(Formatter::FormatTime(t, isHours), want) << t << " " << isHours;
}

TEST(FormatTime, WordedDuration)
{
    // Must outlive the loop, since its destructor removes the translator that the formatter asks
    // for its words.
    ServerClockFixture fx; // echo translator: words read as their keys
    // Parts that are zero are left out, so 0 gives an empty text. Days, hours and minutes each
    // carry a trailing space and seconds do not, hence the space at the end of "1 common.minutes
    // ". Without the seconds flag the remainder is dropped: 90061 s loses its last second.
    // Negative input has its own text, with no space after the 0.
    const std::tuple<int32_t, bool, const char*> cases[] = {
        { -5, true, "0common.seconds" },
        { -5, false, "0common.minutes" },
        { 0, true, "" },
        { 59, false, "" },
        { 59, true, "59 common.seconds" },
        { 60, true, "1 common.minutes " },
        { 3661, true, "1 common.hours 1 common.minutes 1 common.seconds" },
        { 3661, false, "1 common.hours 1 common.minutes " },
        { 90061, false, "1 common.days 1 common.hours 1 common.minutes " },
        { 86400, true, "1 common.days " },
    };
    for (const auto& [t, sec, want] : cases)
        EXPECT_EQ(Formatter::FormatTime1(t, sec), want) << t << " " << sec;
}

TEST(FormatTime, TimeAgoKeys)
{
    ServerClockFixture fx;
    const int32_t now = kMidnight;
    fx.SetServerTime(now);
    // The cases sit within a second of each limit, so a server time that is off by one would make
    // them fail for the wrong reason.
    ASSERT_EQ(Settings::ServerTime(), now);
    // The minute and hour limits belong to the smaller unit: 60 s is still "just now" and 3600 s
    // is 60 minutes. From one day on the limit belongs to the larger unit, so 86400 s is already
    // "yesterday". A month counts as 30 days and a year as 12 such months, 360 days, so 800 days
    // are 2 years.
    const std::pair<int32_t, const char*> cases[] = {
        { -100, "common.ago.justnow" }, // a future time
        { 0, "common.ago.justnow" },
        { 60, "common.ago.justnow" },
        { 61, "common.ago.minutes|time=1" },
        { 3600, "common.ago.minutes|time=60" },
        { 3601, "common.ago.hours|time=1" },
        { 86399, "common.ago.hours|time=23" },
        { 86400, "common.ago.yesterday" },
        { 172799, "common.ago.yesterday" },
        { 172800, "common.ago.days|time=2" },
        { 2591999, "common.ago.days|time=29" },
        { 2592000, "common.ago.months|time=1" },
        { 31103999, "common.ago.months|time=11" },
        { 31104000, "common.ago.years|time=1" },
        { 86400 * 800, "common.ago.years|time=2" },
    };
    for (const auto& [ago, want] : cases)
        EXPECT_EQ(Utils::FormatTime(now - ago), want) << ago;
}

TEST(FormatTime, SecondsToNextBoundary)
{
    ServerClockFixture fx;
    struct Case {
        int32_t at; // seconds after a UTC midnight
        int32_t minute, five, hour, eight, day;
    };
    // Exactly on a boundary the answer is a full period, not 0. At 299 s the next minute and
    // five-minute marks are both 1 s away, and the hour is 3600 - 299 = 3301 s away. The
    // eight-hour marks count from UTC midnight, so 8 * 3600 starts a new period of 28800 s.
    const Case cases[] = {
        { 0, 60, 300, 3600, 28800, 86400 },
        { 1, 59, 299, 3599, 28799, 86399 },
        { 59, 1, 241, 3541, 28741, 86341 },
        { 299, 1, 1, 3301, 28501, 86101 },
        { 3599, 1, 1, 1, 25201, 82801 },
        { 8 * 3600, 60, 300, 3600, 28800, 57600 },
        { 8 * 3600 - 1, 1, 1, 1, 1, 57601 },
        { 86399, 1, 1, 1, 1, 1 },
    };
    for (const auto& c : cases) {
        fx.SetServerTime(kMidnight + c.at);
        EXPECT_EQ(Utils::getToNextMinuteSeconds(), c.minute) << c.at;
        EXPECT_EQ(Utils::getToNextFiveMinutsSeconds(), c.five) << c.at;
        EXPECT_EQ(Utils::getToNextHourSeconds(), c.hour) << c.at;
        EXPECT_EQ(Utils::getToNextEightHourSeconds(), c.eight) << c.at;
        EXPECT_EQ(Utils::getToNextDaySeconds(), c.day) << c.at;
    }
}

TEST(FormatTime, DateTexts)
{
    ServerClockFixture fx;
    fx.SetServerTime(kMidnight + 3600 + 2 * 60 + 3);
    EXPECT_EQ(Utils::formatterServerTime(), "12/27/2026 01:02:03 (UTC+0)");
    EXPECT_EQ(Utils::formatterTimestampUTC(0), "1970-01-01 00:00:00");
    EXPECT_EQ(Utils::formatterTimestampUTC(kMidnight - 1), "2026-12-26 23:59:59");
    EXPECT_EQ(Utils::formatterTimestamp(kMidnight + 13 * 3600 + 5, "yyyy/MM/dd HH:mm"), "2026/12/27 13:00");
    // Single letters print without padding, so 13:00:05 becomes 1:0:5 with PM from tt.
    EXPECT_EQ(Utils::formatterTimestamp(kMidnight + 13 * 3600 + 5, "d MMM yy h:m:s tt"), "27 Dec 26 1:0:5 PM");
    // Quoted text and a letter after a backslash are copied as they stand; a bare h would print
    // the hour.
    EXPECT_EQ(Utils::formatterTimestamp(kMidnight, "dddd 'at' HH\\h"), "Sunday at 00h");
    // Times before 1970 must borrow from the previous day instead of giving negative fields.
    EXPECT_EQ(Utils::formatterTimestamp(-1, "yyyy-MM-dd HH:mm:ss"), "1969-12-31 23:59:59");

    // The local text differs from the UTC one by the device's zone offset.
    fx.App().GetClock().SetLocalOffset(hours(8));
    // One second before UTC midnight plus 8 hours falls on the next date, so the date has to be
    // taken after the offset is added.
    EXPECT_EQ(Utils::formatterTimestampToLocal(kMidnight - 1), "2026-12-27 07:59:59");
    fx.App().GetClock().SetLocalOffset(hours(-5));
    EXPECT_EQ(Utils::formatterTimestampToLocal(kMidnight), "2026-12-26 19:00:00");
}

TEST(FormatTime, Conversions)
{
    ServerClockFixture fx;
    EXPECT_EQ(Utils::formatterDateTimestamp(system_clock::time_point(milliseconds(1999))), 1);
    // Rounding down would give -2 here.
    EXPECT_EQ(Utils::formatterDateTimestamp(system_clock::time_point(milliseconds(-1999))), -1); // toward zero
    EXPECT_EQ(ExtraMethods::ToDateTime(kMidnight).time_since_epoch(), seconds(kMidnight));

    // Local midnight on the wall-clock scale: 10:00 local (02:00 UTC + 8 h).
    fx.App().GetClock().SetUtcNow(system_clock::time_point(seconds(kMidnight + 2 * 3600)));
    fx.App().GetClock().SetLocalOffset(hours(8));
    // The argument is read as local wall-clock seconds, so local midnight is kMidnight itself and
    // 36000 remains. Subtracting the UTC instant of that midnight, 8 hours earlier, would give
    // 64800.
    EXPECT_EQ(ExtraMethods::ToShortSeconds(kMidnight + 10 * 3600), 10 * 3600 + 0);
    EXPECT_EQ(ExtraMethods::ToShortSeconds(kMidnight), 0);
}

}
