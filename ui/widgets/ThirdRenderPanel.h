#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {
class UIPanel;
}
class DepthAdjust;

// Keeps a renderer's render queue inside the range its UI panel draws in: after every
// frame's updates the render order component below takes the panel's starting queue plus
// half its draw-call offset, and applies it the next frame.
class ThirdRenderPanel final : public engine::Cloneable<ThirdRenderPanel> {
public:
    engine::Weak<engine::UIPanel> flagPanel;
    // Unset in the template: the first one found below.
    engine::Weak<DepthAdjust> flagDepth;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ThirdRenderPanel"; }
    void Start() override;
    void LateUpdate() override;
};
