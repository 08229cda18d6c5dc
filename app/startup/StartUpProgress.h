#pragma once
#include "net/catalogue/LoadingStep.h"
#include <cstdint>
#include <functional>

// The loading screen's progress, 0 to 100: each of the 13 login steps adds 60/13, the
// static-data steps share 40 between the tables to download and two fixed steps. The bar
// receives the rounded value after every addition.
class StartUpProgress final {
public:
    // How many tables are still to download, asked once at the first dynamic step.
    explicit StartUpProgress(std::function<int32_t()> tablesToDownload) : m_tablesToDownload(std::move(tablesToDownload)) { }

    float count { 0 };
    const float stepCount { 60.0f / LOADING_STEP_COUNT };
    LoadingStep step { LoadingStep::CONNECT_LINESERVER };

    std::function<void(int32_t)> SetProgress;
    std::function<void()> OnComplete;

    LoadingStep CurrentLoadingStep() const { return step; }
    void SetCurrentLoadingStep(LoadingStep value);
    void ProcessStep();
    void ProcessDynamicStep();
    float stepCount_dynamic();

private:
    void Show();

    std::function<int32_t()> m_tablesToDownload;
    float _stepCount_dynamic { -1 };
};
