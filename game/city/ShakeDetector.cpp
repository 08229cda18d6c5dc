/*
 * Detects a shake by comparing the raw acceleration with a smoothed copy of it. Start prepares the
 * filter; Update advances it and, past the threshold and the waiting time, asks the city to
 * collect.
 */
#include "game/city/ShakeDetector.h"
#include "core/utils/ExtraMethods.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"

void ShakeDetector::Start()
{
    // Squared once so that Update can compare squared lengths without a root: 2 becomes 4.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    // A kernel of no width follows the acceleration at once.
    lowPassFilterFactor = lowPassKernelWidthInSeconds > 0 ? accelerometerUpdateInterval / lowPassKernelWidthInSeconds : 1.0f;
    lowPassValue = engine::Input::Acceleration();
}

void ShakeDetector::Update()
{
    if (!PlayerProxy::Instance() || !PlayerProxy::FTEComplete())
        return;
    acceleration = engine::Input::Acceleration();
    lowPassValue = engine::Vector3::Lerp(lowPassValue, acceleration, lowPassFilterFactor);
    deltaAcceleration = acceleration - lowPassValue;
    if (engine::Vector3::Dot(deltaAcceleration, deltaAcceleration) < shakeDetectionThreshold)
        return;
    const int32_t now = ExtraMethods::ToUnixTime(engine::Time::UtcNow());
    // Exactly 1800 seconds is still too soon. The subtraction is done in 64 bits so it cannot
    // overflow.
    if (int64_t { now } - RunTime <= COLLECT_INTERVAL)
        return;
    if (auto city = CityProxy::Instance())
        city->ShakeCollect();
    RunTime = now;
}
