#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// "Time ago" texts, seconds to the next boundary and date texts. Boundaries are those of
// UTC applied to the server time (Settings::ServerTime), not of the device's zone.
namespace Utils {

// The translated "time ago" of a past server time ("common.ago.justnow" ... ".years",
// the placeholder "time" filled); a future time reads as just now.
std::string FormatTime(int32_t time);

// The server time as "MM/dd/yyyy HH:mm:ss (UTC+0)".
std::string formatterServerTime();

// Seconds to the next UTC minute, five minutes, hour, eight hours (00, 08, 16) and day of
// the server time: from the boundary's full length exactly on it down to 1, never 0.
int32_t getToNextMinuteSeconds();
int32_t getToNextFiveMinutsSeconds();
int32_t getToNextHourSeconds();
int32_t getToNextEightHourSeconds();
int32_t getToNextDaySeconds();

// Unix seconds as UTC wall-clock time in a custom date pattern ("yyyy-MM-dd" ...).
std::string formatterTimestamp(int32_t time, std::string_view format);
// Unix seconds in the device's zone, "yyyy-MM-dd HH:mm:ss".
std::string formatterTimestampToLocal(int32_t time);
// Unix seconds in UTC, "yyyy-MM-dd HH:mm:ss".
std::string formatterTimestampUTC(int32_t time);
// Seconds from 1970-01-01 00:00:00 to the date, the fraction cut off toward zero; the
// nearest end of int32 beyond it.
int32_t formatterDateTimestamp(std::chrono::system_clock::time_point currTime);

}
