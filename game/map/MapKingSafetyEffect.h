#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {
class Renderer;
}

// Scrolls the king castle's safety effect upwards, its texture repeating.
class MapKingSafetyEffect final : public engine::Component {
public:
    static constexpr float SPEED = 0.15f;
    engine::Weak<engine::Renderer> renderer;

    void Update() override;
    std::string_view TypeName() const override { return "MapKingSafetyEffect"; }
};
