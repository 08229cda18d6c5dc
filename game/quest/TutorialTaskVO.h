#pragma once
#include "game/quest/TutorialStepVO.h"
#include <vector>

// A tutorial task is itself its ordered list of steps: each script derives from it and
// appends its steps in its constructor.
class TutorialTaskVO : public std::vector<TutorialStepVO> {
public:
    virtual ~TutorialTaskVO() = default;
};
