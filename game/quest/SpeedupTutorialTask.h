#pragma once
#include <string_view>

// The level-3 speed-up tutorial, as far as the server starts it: the flag the small
// feature tutorial monitor reads, and the notification that starts it.
struct SpeedupTutorialTask final {
    static constexpr std::string_view SPEEDUP_FTE_START = "SPEEDUP_FTE_START";
    inline static bool run = false;
};
