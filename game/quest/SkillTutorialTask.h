#pragma once
#include <string_view>

// The skill tutorial, as far as the level-up panel starts it: the flag the small feature
// tutorial monitor reads, and the notification that starts it.
struct SkillTutorialTask final {
    static constexpr std::string_view SKILL_FTE_START = "SKILL_FTE_START";
    inline static bool run = false;
};
