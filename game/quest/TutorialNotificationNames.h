#pragma once
#include <string_view>

// The tutorial's notifications: a task starts, a step is shown, the task ends.
struct TutorialNotificationNames final {
    static constexpr std::string_view START_TUTORIAL = "StartTutorial";
    static constexpr std::string_view TRIGGER_STEP = "TriggerTutorialStep";
    static constexpr std::string_view STOP_TUTORIAL = "StopTutorial";
};
