#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <cstdint>
#include <string_view>

// Shaking the phone collects every resource building that has something to collect, at
// most once every half hour: a low-pass filter follows the device's acceleration, and a
// jolt away from it at or past the threshold counts as a shake.
class ShakeDetector final : public engine::Cloneable<ShakeDetector> {
public:
    // A collection needs more than this many seconds since the last one.
    static constexpr int32_t COLLECT_INTERVAL = 1800;

    float accelerometerUpdateInterval { 1.0f / 60.0f };
    float lowPassKernelWidthInSeconds { 1.0f };
    // In g; squared when the component starts.
    float shakeDetectionThreshold { 2.0f };
    float lowPassFilterFactor { 0 };
    engine::Vector3 lowPassValue;
    engine::Vector3 acceleration;
    engine::Vector3 deltaAcceleration;
    // Unix seconds of the last shake collection.
    int32_t RunTime { 0 };

    void Start() override;
    void Update() override;
    std::string_view TypeName() const override { return "ShakeDetector"; }
};
