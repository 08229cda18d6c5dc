/*
 * Turns the wheel from full speed to rest along a path fixed at the start. StartSpin derives the
 * deceleration from the distance to cover, and Update then runs Step while spinFlag is set. Step
 * places the wheel from passTime and ends the spin once the speed is used up.
 */
#include "game/events/wheel/WheelPanel.h"
#include "core/logging/ZRLog.h"
#include "engine/Application.h"
#include "engine/ReferenceMap.h"
#include <cmath>
#include <exception>
#include <string>

namespace {

float Normalized(float degrees)
{
    float z = std::fmod(degrees, 360.f);
    return z < 0 ? z + 360.f : z;
}

}

void WheelPanel::StartSpin(int32_t targetTriangle)
{
    auto turning = wheel.Get();
    const float z0 = turning ? Normalized(turning->LocalEulerAngles().z) : 0.f;
    passTime = 0;
    spinFlag = true;
    localEulerAnglesZ = z0;
    // Counting z0 in lets a clockwise turn cancel the starting angle. With z0 90, target 2 and the
    // default speed and slice angle, the distance is 90 + 90 + 1080 = 1260, a is about -51.4, and
    // the wheel stops after 7 seconds near z -90.
    const float distance = z0 + eachTriangleAngle * static_cast<float>(targetTriangle) + EXTRA_TURNS;
    a = v0 * v0 / (-2 * distance);
    if (auto* object = Object())
        object->SendMessageUpwards("wheelSpinStarted");
}

void WheelPanel::Update()
{
    if (!spinFlag)
        return;
    try {
        Step();
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("WheelPanel: the spin step: ") + e.what());
    }
}

void WheelPanel::Step()
{
    // Tested before the angle is worked out, because past this moment the formula would turn the
    // wheel back.
    if (v0 + a * passTime <= 0) {
        // Cleared before the message goes out, so a receiver that calls StartSpin at once keeps
        // its new spin.
        spinFlag = false;
        if (auto* object = Object())
            object->SendMessageUpwards("wheelSpinFinished");
        return;
    }
    // From the elapsed time, so the path does not depend on the frame rate.
    angle = v0 * passTime + (passTime * (a * passTime)) * 0.5f;
    if (auto turning = wheel.Get()) {
        auto euler = turning->LocalEulerAngles();
        euler.z = isClockwise ? localEulerAnglesZ - angle : localEulerAnglesZ + angle;
        turning->SetLocalEulerAngles(euler);
    }
    passTime += engine::Time::DeltaTime();
}

void WheelPanel::RemapReferences(const engine::ReferenceMap& map) { map.Remap(wheel); }
