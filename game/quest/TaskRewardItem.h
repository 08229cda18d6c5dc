#pragma once
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>

namespace engine {
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
}

// One reward of a quest row: an item picture or a resource sprite with its amount, and
// the fly-off the row plays when the reward is claimed.
class TaskRewardItem final : public engine::Cloneable<TaskRewardItem> {
public:
    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UISprite> icoBg;
    engine::Weak<engine::UISprite> icoRes;
    engine::Weak<engine::UISprite> icoResBg;
    engine::Weak<engine::UITexture> quality;
    engine::Weak<engine::UILabel> number;
    // Position, alpha and scale tweens of ico, icoRes and number, in that order.
    struct Tweens {
        engine::Weak<engine::TweenPosition> position;
        engine::Weak<engine::TweenAlpha> alpha;
        engine::Weak<engine::TweenScale> scale;
    };
    Tweens icoTweens, icoResTweens, numberTweens;
    int32_t index { 0 };

    // type is a TaskRewardType; id names the item of ITEM and ALLIANCE_GIFT cells.
    void initData(int32_t number, int32_t type, int32_t index, int32_t id);
    void playAnimation();
    void resetAnimation();
    void OnAnimationFinished();

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "TaskRewardItem"; }
    bool WantsUpdate() const override { return false; }

private:
    // The parts shown now, with their tweens.
    template <typename F>
    void ForShownParts(F&& f);
    bool m_tweensTaken { false };
};
