#pragma once
#include "game/quest/TutorialTaskVO.h"

// The young dragon: its travel, then its upgrade, skills and talents; only the first two
// steps while the dragon cannot travel now.
class DragonSmallTutorialTask final : public TutorialTaskVO {
public:
    DragonSmallTutorialTask();
};
