#pragma once
#include "game/quest/TutorialTaskVO.h"

// The hospital's unlock text.
class HospitalTutorialTask final : public TutorialTaskVO {
public:
    HospitalTutorialTask();
};
