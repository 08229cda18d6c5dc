#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

namespace engine {
class TweenAlpha;
class TweenPosition;
class UILabel;
class UITexture;
}

// The troops that rise from a building when they are collected: their icon and count.
// The object goes when its rise ends.
class TroopCollectAnimation final : public engine::Cloneable<TroopCollectAnimation> {
public:
    engine::Weak<engine::UITexture> troopTex;
    engine::Weak<engine::UILabel> troopCount;
    engine::Weak<engine::TweenPosition> tweenPosition;
    engine::Weak<engine::TweenAlpha> tweenAlpha;

    void onFinished();

    std::string_view TypeName() const override { return "TroopCollectAnimation"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
