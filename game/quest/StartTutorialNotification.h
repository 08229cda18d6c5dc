#pragma once
#include "core/mvc/Notification.h"
#include "game/quest/TutorialNotificationNames.h"

// A task starts; whether the player may leave it by tapping elsewhere.
class StartTutorialNotification final : public ZR::MVC::Notification {
public:
    explicit StartTutorialNotification(bool isTaskAbordable)
        : Notification(TutorialNotificationNames::START_TUTORIAL), m_IsTaskAbordable(isTaskAbordable)
    {
    }
    bool IsTaskAbordable() const { return m_IsTaskAbordable; }

private:
    bool m_IsTaskAbordable;
};
