#pragma once
#include "game/quest/TutorialTaskVO.h"

// The join-alliance tutorial's text before the teleport.
class JoinAllianceTutorialTask final : public TutorialTaskVO {
public:
    JoinAllianceTutorialTask();
};
