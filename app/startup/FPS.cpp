/*
 * Awake sets a target of 30 on the current application's clock, and does nothing without an
 * application.
 */
#include "app/startup/FPS.h"
#include "engine/Application.h"

void FPS::Awake()
{
    if (auto* app = engine::Application::Current())
        app->GetClock().SetTargetFrameRate(TARGET_FRAME_RATE);
}
