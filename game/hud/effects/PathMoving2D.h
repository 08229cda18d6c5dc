#pragma once
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hud/effects/PathMoving3D.h"
#include <string_view>

// The flat walker: it never turns; its animator is told which way it faces and the
// sprite is mirrored for the other half.
class PathMoving2D final : public engine::Cloneable<PathMoving2D, PathMoving3D> {
public:
    static constexpr std::string_view WALK_PARAMETER = "city_walk";

    engine::Weak<engine::Animator> animator;
    engine::Weak<engine::SpriteRenderer> sprite;

    void Init() override;
    void setRendererColor(engine::Color color, engine::SceneObject& node) override;
    // By the yaw of desRotate; only while the animator's object is active in the scene.
    void UpdateFacing();

    std::string_view TypeName() const override { return "PathMoving2D"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    void OnEnable() override;

protected:
    std::optional<engine::Quaternion> updateRotation() override { return std::nullopt; }
    void setRotation(std::optional<engine::Quaternion> r) override;
};
