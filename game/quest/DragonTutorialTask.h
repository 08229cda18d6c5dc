#pragma once
#include "game/quest/TutorialTaskVO.h"

// The dragon introduction: three speech steps.
class DragonTutorialTask final : public TutorialTaskVO {
public:
    DragonTutorialTask();
};
