/*
 * Declares a tutorial script that takes no input.
 */
#pragma once
#include "game/quest/TutorialTaskVO.h"

// The college's tip.
class CollegeTutorialTask final : public TutorialTaskVO {
public:
    CollegeTutorialTask();
};
