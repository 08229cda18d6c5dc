#pragma once
#include <cstdint>
#include <string>

// Countdown and duration texts.
namespace Formatter {

// "HH:MM:SS" (each part at least two digits); with isHours false and at least one day,
// "Nd HH:MM:SS"; with isHours true the days are folded into the hours. Negative: "0S".
std::string FormatTime(int64_t time, bool isHours);

// A worded duration: "N <days> N <hours> N <minutes> " and, with includeSecond and
// seconds left, "N <seconds>", the words translated from "common.days" and so on.
std::string FormatTime1(int32_t time, bool includeSecond);

}
