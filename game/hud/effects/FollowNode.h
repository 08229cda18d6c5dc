#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>

namespace ZR::Anim {

class FollowPath;

// Marks a path point with the mover's speed from there on and a wait on arrival.
class FollowNode final : public engine::Cloneable<FollowNode> {
public:
    engine::Weak<FollowPath> path;
    int32_t node { 0 };
    float waitTime { 0 };
    float speed { 5 };

    std::string_view TypeName() const override { return "FollowNode"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    // Joins its path's markers.
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}
