#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>

// The spinning wheel of the wheel game: a start at full speed that slows down evenly so
// that the wheel rests with the asked slice where slice 0 started. It tells its enclosing
// objects "wheelSpinStarted" and "wheelSpinFinished".
class WheelPanel final : public engine::Cloneable<WheelPanel> {
public:
    static constexpr float EXTRA_TURNS = 1080;

    float v0 { 360 };
    float a { 0 };
    float eachTriangleAngle { 45 };
    bool spinFlag { false };
    float passTime { 0 };
    float angle { 0 };
    engine::Weak<engine::SceneObject> wheel;
    bool isClockwise { true };
    float localEulerAnglesZ { 0 };

    void StartSpin(int32_t targetTriangle);
    bool isSpin() const { return spinFlag; }

    std::string_view TypeName() const override { return "WheelPanel"; }
    void Update() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void Step();
};
