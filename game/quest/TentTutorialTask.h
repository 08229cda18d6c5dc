#pragma once
#include "game/quest/TutorialTaskVO.h"

// The military tent's unlock text.
class TentTutorialTask final : public TutorialTaskVO {
public:
    TentTutorialTask();
};
