/*
 * Carries a tutorial step to the listeners of TRIGGER_STEP.
 */
#pragma once
#include "core/mvc/Notification.h"
#include "game/quest/TutorialNotificationNames.h"
#include "game/quest/TutorialStepVO.h"
#include <utility>

// A step to show, as a copy.
class TriggerTutorialStepNotification final : public ZR::MVC::Notification {
public:
    explicit TriggerTutorialStepNotification(TutorialStepVO s) : Notification(TutorialNotificationNames::TRIGGER_STEP), step(std::move(s)) { }
    // The reference points into this notification, so copy the step if it must outlive it.
    const TutorialStepVO& Step() const { return step; }

private:
    TutorialStepVO step;
};
