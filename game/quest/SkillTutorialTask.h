#pragma once
#include "game/quest/TutorialTaskVO.h"
#include <string_view>

// The skill tutorial: the avatar, then the skill button.
class SkillTutorialTask final : public TutorialTaskVO {
public:
    struct NotificationNames {
        static constexpr std::string_view SKILL_FTE_START = "SKILL_FTE_START";
    };
    // Set by the level-up panel when it sends the start; the small tutorial monitor reads it.
    inline static bool run = false;

    SkillTutorialTask();
};
