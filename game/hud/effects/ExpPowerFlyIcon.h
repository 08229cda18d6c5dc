#pragma once
#include "game/hud/effects/FlyIcon.h"

namespace engine {
class TweenAlpha;
class UILabel;
}

// The screen-centre icon: an experience line and a power line (each a group with its
// icon, caption and amount), faded by the alpha tween on its root.
class ExpPowerFlyIcon final : public FlyIcon {
public:
    engine::Weak<engine::SceneObject> exp;
    engine::Weak<engine::UISprite> expSprite;
    engine::Weak<engine::UILabel> expLabel;
    engine::Weak<engine::UILabel> expValue;
    engine::Weak<engine::SceneObject> power;
    engine::Weak<engine::UISprite> powerSprite;
    engine::Weak<engine::UILabel> powerLabel;
    engine::Weak<engine::UILabel> powerValue;
    engine::Weak<engine::TweenAlpha> alpha;

    std::string_view TypeName() const override { return "ExpPowerFlyIcon"; }
};
