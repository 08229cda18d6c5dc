#pragma once
#include "content/tables/QuestTables.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class TweenAlpha;
class TweenScale;
class UILabel;
class UISprite;
}

// The adviser's tip bubble: every interval, while no window is open and the tips are on,
// it pops up with the next tip of the cycle (a building to raise, joining an alliance, VIP,
// an idle queue, unspent skill points) and acts on a tap.
class HelperTip final : public engine::Cloneable<HelperTip> {
public:
    static constexpr std::string_view TIP_TOGGLE = "adviser_toggle";
    static constexpr int32_t BG_PAD_WIDTH = 18, BG_PAD_HEIGHT = 20;

    engine::Weak<engine::UILabel> tipLabel;
    engine::Weak<engine::SceneObject> tipObj;
    engine::Weak<engine::UISprite> tipBg;
    engine::Weak<engine::TweenScale> tweenScale;
    engine::Weak<engine::TweenAlpha> tweenAlpha;

    std::vector<AdviserGDS> tipList;
    int32_t current { 0 };
    int32_t intervalTime { 20 };
    std::optional<AdviserGDS> currentTip;

    // The tips are on unless the player stored them off (0).
    static bool TipShut();
    void ShowTip();
    void HideTip();
    void ClickTip();
    void TweenComplete();
    // The next tip of the cycle; the cycle restarts whenever the set of tips changes.
    // Nothing when no tip applies.
    std::optional<AdviserGDS> GetTip();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "HelperTip"; }
    bool WantsUpdate() const override { return false; }
};
