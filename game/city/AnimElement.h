#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>

// The construction animation over a building being built, in three sizes: big over the
// castle, middle over the walls, normal over the rest.
class AnimElement final : public engine::Cloneable<AnimElement> {
public:
    static constexpr engine::Vector3 CASTLE_POSITION { 1.62f, 0, 0.32f };
    static constexpr engine::Vector3 WALLS_POSITION { 0, 0, 0.81f };

    engine::Weak<engine::SceneObject> normal, middle, big;
    // The building type it was last set up for.
    int32_t typeId { 0 };

    void init(int32_t type);

    std::string_view TypeName() const override { return "AnimElement"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
