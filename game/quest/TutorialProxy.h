#pragma once
#include "core/mvc/Proxy.h"
#include "game/quest/TutorialTaskVO.h"
#include <cstdint>
#include <memory>
#include <string_view>

// The tutorial model: the one task that runs and the step it shows. So far starting and
// stopping a task; moving through its steps comes with the tutorial view.
class TutorialProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "Tutorial";
    static constexpr std::string_view STOP_TUTORIAL = "StopTutorial";
    TutorialProxy() : Proxy(NAME) { }
    static std::shared_ptr<TutorialProxy> Instance() { return FindRegistered<TutorialProxy>(NAME); }

    // Null while no task runs.
    std::shared_ptr<TutorialTaskVO> currentTask;
    // The step shown; -1 before the first.
    int32_t currentStepIndex { -1 };

    // Makes the task current at its first step; a running task is replaced without a
    // stop. A task without steps stops at once.
    void StartTask(std::shared_ptr<TutorialTaskVO> task, bool isTaskAbordable);
    // Takes the running task away and sends "StopTutorial" with it (none when idle).
    void StopCurrentTask();
};
