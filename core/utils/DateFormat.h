#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ZR {

// A wall-clock reading as a custom date pattern of the invariant culture: yyyy yy y,
// MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s, fff.. f, tt t, "/" and ":" as
// themselves, quoted literals ('..' or ".."), "\" escaping one character; other
// characters pass through. `wallSeconds` are the seconds since 1970-01-01 00:00:00 of
// the wall clock to show (UTC or local, as the caller chose).
std::string FormatDatePattern(int64_t wallSeconds, std::string_view pattern, int32_t millis = 0);

}
