#pragma once
#include "engine/Component.h"
#include <string_view>

// The path mover on a walker template: it takes its path and moving object once the
// walker is placed, and walks from the moment its object is active. The walking itself
// comes with the main screen's effects.
class PathMoving final : public engine::Cloneable<PathMoving> {
public:
    bool isSetUp { false };

    void SetupPath() { isSetUp = true; }

    std::string_view TypeName() const override { return "PathMoving"; }
    bool WantsUpdate() const override { return false; }
};
