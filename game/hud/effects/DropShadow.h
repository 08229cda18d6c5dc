#pragma once
#include "engine/Component.h"
#include <string_view>

// A shadow that swings below its pivot like a pendulum, on real time.
class DropShadow final : public engine::Cloneable<DropShadow> {
public:
    float radius { 0.15f };
    // Degrees either way.
    float maxAngle { 45 };
    // Seconds a swing.
    float period { 2 };

    std::string_view TypeName() const override { return "DropShadow"; }
    void Update() override;
};
