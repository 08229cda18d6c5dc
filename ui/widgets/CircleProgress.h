#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {
class UISprite;
}

// A circular progress: its sprite filled radially over 360 degrees.
class CircleProgress final : public engine::Cloneable<CircleProgress> {
public:
    engine::Weak<engine::UISprite> circle;

    // The fraction filled, within 0..1.
    void SetPercent(float fraction);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "CircleProgress"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
