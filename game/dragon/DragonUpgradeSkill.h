/*
 * Declares the window that raises a dragon skill by one star and the mediator that links it to the
 * notification system. The view holds widgets, the shown records and the effect state; it reaches
 * the outside for an upgrade only through a callback that the mediator installs. The mediator
 * supplies the records at opening and on dragon updates, and each supply runs through SetData.
 */
#pragma once
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class TweenColor;
class TweenPosition;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}
class DragonSkillVO;
class DragonVO;

// One skill raised by a star ("dragon_upgrade_skill"): its effects now and at the next
// star, the stones it costs, and the gain played once the new star comes back.
class DragonUpgradeSkill final : public engine::Cloneable<DragonUpgradeSkill, ZRContent> {
public:
    // Heights for the cost line and the button; SetData picks the pair by whether the skill has
    // exactly one effect.
    static constexpr float ONE_EFFECT_Y = -305.8f;
    static constexpr float MORE_EFFECTS_Y = -339.8f;
    static constexpr float ONE_EFFECT_BUTTON_Y = -378.f;
    static constexpr float MORE_EFFECTS_BUTTON_Y = -400.f;

    // Empty until the mediator registers and again after it is removed, so test it before calling.
    std::function<void(int32_t skillId, int64_t dragonId, int32_t dragonType)> UpgradeSkillHandler;

    engine::Weak<engine::UITexture> icoSkill;
    // Ordered from the first star up: index i is lit while i is below the skill's star.
    std::vector<engine::Weak<engine::UISprite>> stars;
    engine::Weak<engine::UILabel> lblDesc;
    std::vector<engine::Weak<engine::UILabel>> lblEffectDesc;
    // Its size sets how many effect rows SetData handles; the lists beside it are matched by
    // index.
    std::vector<engine::Weak<engine::UILabel>> lblEffectFromValue;
    std::vector<engine::Weak<engine::UILabel>> lblEffectToValue;
    std::vector<engine::Weak<engine::SceneObject>> spArrow;
    engine::Weak<engine::UILabel> lblRequirement;
    engine::Weak<engine::UITexture> icoReq;
    engine::Weak<engine::UILabel> lblCount;
    engine::Weak<engine::UIButton> btnUpgrade;
    engine::Weak<engine::UILabel> lblUpgrade;
    engine::Weak<engine::SceneObject> effectStar;
    // playEffectValue uses at most the first two entries.
    std::vector<engine::Weak<engine::UILabel>> effectValue;
    engine::Weak<engine::SceneObject> effectIcon;
    engine::Weak<engine::TweenColor> effectTitle;
    engine::Weak<engine::SceneObject> effectBack;
    std::vector<engine::Weak<engine::TweenPosition>> effectArrow;

    std::shared_ptr<DragonSkillVO> skill;
    std::shared_ptr<DragonVO> dragon;
    // False until the first complete SetData, which keeps the opening fill free of effects.
    bool isEffectInit { false };
    // Set by ShowStar when the star has risen since the last fill.
    bool isEffectPlaying { false };
    // The star shown by the last fill; -1 means none yet.
    int32_t resStarCount { -1 };

    void SetData(const std::shared_ptr<DragonSkillVO>& skillVO, const std::shared_ptr<DragonVO>& dragonVO);
    void OnClickUpgrade();
    void ShowTooltip();
    void closeWindow();
    void ShowStar();
    void playEffectTitle();
    void playEffectBack();
    void playEffectArrow();
    void playEffectIcon();
    void playEffectValue();
    void hideEffectTitle();
    void hideEffectBack();
    void hideEffectIcon();
    void hideEffectStar();
    void hideEffectValue();

    std::string_view TypeName() const override { return "DragonUpgradeSkill"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    // Tested when a delayed effect fires, not when it is scheduled.
    bool Playing() const { return isEffectInit && isEffectPlaying; }
    bool CanUpgrade() const;
    engine::Routine LightStar(int index);
};

// Keeps the skill it was opened with, and uses its dragon type to pick out the updates that
// concern this window.
class DragonUpgradeSkillMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonUpgradeSkillMediator";
    explicit DragonUpgradeSkillMediator(const std::shared_ptr<DragonUpgradeSkill>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    std::shared_ptr<DragonVO> dragon;
    std::shared_ptr<DragonSkillVO> skill;

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    // Weak, so each use locks it first and skips its work once the view is gone.
    std::weak_ptr<DragonUpgradeSkill> m_view;
};
