#pragma once
#include "game/quest/TutorialTaskVO.h"
#include <string_view>

// The level-3 speed-up: the castle's radial menu, the first building speed-up item, use.
class SpeedupTutorialTask final : public TutorialTaskVO {
public:
    struct NotificationNames {
        static constexpr std::string_view SPEEDUP_FTE_START = "SPEEDUP_FTE_START";
    };
    // Set by the broadcast that sends the start; the small tutorial monitor reads it.
    inline static bool run = false;

    SpeedupTutorialTask();
};
