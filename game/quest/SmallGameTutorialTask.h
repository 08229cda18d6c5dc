#pragma once
#include "game/quest/TutorialTaskVO.h"

// The mini-game: its cave, once the camera has arrived there.
class SmallGameTutorialTask final : public TutorialTaskVO {
public:
    SmallGameTutorialTask();
};
