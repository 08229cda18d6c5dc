/*
 * Keeps the loading percentage without touching scene objects, handing the rounded value and the
 * completion to two optional callbacks. Login and static-data steps add to one count, so they may
 * arrive interleaved.
 */
#include "app/startup/StartUpProgress.h"
#include "core/utils/RoundToInt.h"

void StartUpProgress::SetCurrentLoadingStep(LoadingStep value)
{
    step = value;
    ProcessStep();
}

void StartUpProgress::ProcessStep()
{
    count += stepCount;
    Show();
    if (step == LoadingStep::LOADING_OK && OnComplete)
        OnComplete();
}

float StartUpProgress::stepCount_dynamic()
{
    // With 3 tables each dynamic step adds 40 / 5 = 8, and five of them fill the 40.
    if (_stepCount_dynamic == -1) {
        int32_t tables = m_tablesToDownload ? m_tablesToDownload() : 0;
        // A negative count from a confused controller must not divide by zero or go backwards.
        _stepCount_dynamic = 40.0f / static_cast<float>((tables > 0 ? tables : 0) + 2);
    }
    return _stepCount_dynamic;
}

void StartUpProgress::ProcessDynamicStep()
{
    count += stepCount_dynamic();
    Show();
}

void StartUpProgress::Show()
{
    if (SetProgress)
        SetProgress(ZR::RoundToInt(count));
}
