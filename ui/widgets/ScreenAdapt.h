#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>

namespace engine {
class Camera;
}

// Puts its object at a point of a camera's viewport when it starts, optionally a number of
// reference pixels below the top of a 750-pixel-high screen.
class ScreenAdapt final : public engine::Cloneable<ScreenAdapt> {
public:
    static constexpr float REFERENCE_HEIGHT = 750;
    static constexpr int32_t NOT_USED = -1;

    engine::Weak<engine::Camera> curCamera;
    // x and y as fractions of the screen, z the distance from the camera.
    engine::Vector3 viewPoint {};
    // Reference pixels below the top edge; NOT_USED keeps viewPoint as the template has it.
    int32_t relativeHeight { NOT_USED };

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ScreenAdapt"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
};
