#pragma once
#include "core/mvc/Proxy.h"
#include "game/quest/TutorialNotificationNames.h"
#include "game/quest/TutorialTaskVO.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The tutorial model: runs one task at a time, announces its start, each step and its
// end, and saves the reached step number on the game server.
class TutorialProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "Tutorial";
    TutorialProxy() : Proxy(NAME) { }
    static std::shared_ptr<TutorialProxy> Instance() { return FindRegistered<TutorialProxy>(NAME); }

    // Set by the first-time tutorial once the city intro is set up in this run.
    inline static bool initFTE = false;

    // Null while no task runs.
    std::shared_ptr<TutorialTaskVO> currentTask;
    // The step shown; -1 before the first. A stop leaves it.
    int32_t currentStepIndex { -1 };

    const std::shared_ptr<TutorialTaskVO>& CurrentTask() const { return currentTask; }
    int32_t GetCurrentStepIndex() const { return currentStepIndex; }

    // Makes the task current and shows its first step; a running task is replaced
    // without a stop.
    void StartTask(std::shared_ptr<TutorialTaskVO> task, bool isTaskAbordable);
    // Passes the shown step (and, after a completion by notification, the following
    // steps completing on the same name) and shows the next, or stops after the last.
    void TriggerNextStep(bool isPrevStepCompletedByNotification);
    // Takes the running task away and sends "StopTutorial" with it (none when idle).
    void StopCurrentTask();

    void OnRemove() override { initFTE = false; }

private:
    void SaveStep(int32_t step);
};
