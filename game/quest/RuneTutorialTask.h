#pragma once
#include "game/quest/TutorialTaskVO.h"

// The runes: the goddess's radial menu, the rune list, a rune, its activation.
class RuneTutorialTask final : public TutorialTaskVO {
public:
    RuneTutorialTask();
};
