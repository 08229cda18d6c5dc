#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string>
#include <string_view>

// The tutorial model; so far the running task's name and stopping it, the tutorial
// subsystem fills the rest.
class TutorialProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "Tutorial";
    static constexpr std::string_view STOP_TUTORIAL = "StopTutorial";
    TutorialProxy() : Proxy(NAME) { }
    static std::shared_ptr<TutorialProxy> Instance() { return FindRegistered<TutorialProxy>(NAME); }

    // Empty while no task runs.
    std::string currentTask;
    // Clears the running task, then "StopTutorial".
    void StopCurrentTask();
};
