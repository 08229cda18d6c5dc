#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

namespace engine {
class Animator;
}

// The dragon flying over the city: each time it is shown it takes off again.
class CityDragon final : public engine::Cloneable<CityDragon> {
public:
    engine::Weak<engine::Animator> body;

    std::string_view TypeName() const override { return "CityDragon"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
