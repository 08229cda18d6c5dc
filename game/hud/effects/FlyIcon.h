#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

namespace engine {
class TweenPosition;
class UIPanel;
class UISprite;
class UITexture;
}

// The root of the fly icon template: one icon that flies from a gain to the HUD element
// that counts it. The objects of sprite and texture each carry a rotation tween (the
// spin) and a scale tween (the shrink). The main tween calls OnTweenFinish at its end.
class FlyIcon : public engine::Component {
public:
    engine::Weak<engine::UIPanel> panel;
    // On the icon root: start to target.
    engine::Weak<engine::TweenPosition> tweenPositionMain;
    // On an inner object, local: the sideways bend.
    engine::Weak<engine::TweenPosition> tweenPositionPerpendicular;
    engine::Weak<engine::UISprite> sprite;
    engine::Weak<engine::UITexture> texture;

    // The flight is over: the icon goes.
    void OnTweenFinish();

    std::string_view TypeName() const override { return "FlyIcon"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
};
