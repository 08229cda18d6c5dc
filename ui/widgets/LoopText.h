#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace engine {
class UILabel;
}

// A label that scrolls leftwards for ever: off past its own width, then back in from the
// restart point, at a steady speed. The owner calls Stop before hiding it, and Stop then
// Play when the text changes.
class LoopText final : public engine::Cloneable<LoopText> {
public:
    static constexpr float SPEED = 60; // units a second

    engine::Weak<engine::UILabel> label;
    // The x that later passes restart from, before the offset.
    float tail { 0 };
    // Where a pass ends.
    engine::Vector3 pos {};
    // Of the pass running; the first runs from where the label is.
    float duration { 5 };
    float offset { 5 };

    void Play();
    // Back to the origin, every tween of the label killed.
    void Stop();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "LoopText"; }
    bool WantsUpdate() const override { return false; }

private:
    void Pass(engine::Vector3 restart, float width);
};
