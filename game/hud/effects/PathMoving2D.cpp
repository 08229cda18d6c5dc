/*
 * Replaces the turning of the 3D walker with a choice among four walk poses, while the movement
 * along the path stays with the base class. When the base takes up a new leg it calls setRotation,
 * which turns the leg's direction into a yaw for UpdateFacing. OnEnable repeats the choice,
 * because it is skipped while the animator's object is inactive.
 */
#include "game/hud/effects/PathMoving2D.h"
#include "engine/ReferenceMap.h"
#include "engine/Rotations.h"
#include <array>

namespace {

// Which way the walk animation looks and whether the sprite is mirrored, by quarter of yaw.
struct Facing {
    // Degrees, from included and to excluded: a yaw of exactly 90 falls in the second row, walk 1
    // and mirrored.
    float from, to;
    int walk;
    bool mirrored;
};
constexpr std::array<Facing, 4> FACINGS { {
    { 0, 90, 2, false },
    { 90, 180, 1, true },
    { 180, 270, 1, false },
    { 270, 360, 2, true },
} };

}

void PathMoving2D::RemapReferences(const engine::ReferenceMap& map)
{
    PathMoving3D::RemapReferences(map);
    map.Remap(animator);
    map.Remap(sprite);
}

void PathMoving2D::Init()
{
    PathMoving3D::Init();
    if (auto anim = animator.Get(); anim && anim->Object())
        sprite = anim->Object()->GetComponent<engine::SpriteRenderer>();
}

void PathMoving2D::setRendererColor(engine::Color color, engine::SceneObject& node)
{
    if (auto renderer = node.GetComponent<engine::SpriteRenderer>())
        renderer->SetColor(color);
    for (const auto& child : node.Children())
        setRendererColor(color, *child);
}

void PathMoving2D::setRotation(std::optional<engine::Quaternion>)
{
    // The argument goes unused, as updateRotation returns none here and no turn has to be carried
    // over.
    desRotate = engine::Rotations::LookRotation(desPosition - resPosition);
    UpdateFacing();
}

void PathMoving2D::UpdateFacing()
{
    auto anim = animator.Get();
    if (!anim || !anim->Object() || !anim->Object()->ActiveInHierarchy())
        return;
    const float yaw = desRotate.EulerAngles().y;
    for (const auto& facing : FACINGS) {
        if (yaw >= facing.from && yaw < facing.to) {
            anim->SetInteger(std::string(WALK_PARAMETER), facing.walk);
            if (auto flat = sprite.Get())
                flat->SetFlipX(facing.mirrored);
            return;
        }
    }
}

void PathMoving2D::OnEnable()
{
    PathMoving3D::OnEnable();
    if (!pathNodes.empty())
        UpdateFacing();
}
