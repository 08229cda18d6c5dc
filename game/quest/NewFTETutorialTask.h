#pragma once
#include "game/quest/TutorialTaskVO.h"
#include <cstdint>

// The first-time tutorial: 44 steps numbered 1 to 44, so each passed step is saved.
class NewFTETutorialTask final : public TutorialTaskVO {
public:
    NewFTETutorialTask();
    // Sends the city camera to the slot over the time and waits for its arrival.
    static TutorialStepVO::NotificationsVO CreateMoveSlotStepNotificationsVO(int32_t targetSlot, float time);
};
