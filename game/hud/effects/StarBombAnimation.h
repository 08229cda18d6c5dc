#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

namespace engine {
class Animator;
}

// A one-shot burst that hides itself once its animation is over (1.75 times the clip).
class StarBombAnimation final : public engine::Cloneable<StarBombAnimation> {
public:
    static constexpr float LENGTH_FACTOR = 1.75f;

    engine::Weak<engine::Animator> animatorCircle;
    // Seconds shown, measured once.
    float length { 0 };

    void HideSelf();

    std::string_view TypeName() const override { return "StarBombAnimation"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
