#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISlider;
class UITexture;
class TweenAlpha;
class TweenPosition;
}
class DragonVO;
class DragonAbilitySkillItem;

// The stage-cap panel of the upgrade page: the highest level of every stage.
class DragonUpgradeInfo final : public engine::Cloneable<DragonUpgradeInfo> {
public:
    engine::Weak<engine::UILabel> lblUpgradeTitle;
    engine::Weak<engine::UILabel> lblUpgrade1;
    engine::Weak<engine::UILabel> lblUpgrade2;
    engine::Weak<engine::UILabel> lblUpgrade3;
    engine::Weak<engine::UILabel> lblUpgrade4;

    // Fills and shows the panel.
    void SetData(const std::shared_ptr<DragonVO>& dragon);
    void Show();
    void Hide();
    void OnClick() { Hide(); }

    std::string_view TypeName() const override { return "DragonUpgradeInfo"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// The dragon's experience tab: stage, experience bar, base properties, the next skill and
// the three ways of feeding. The server decides every gain; the page shows it.
class DragonUpgradePage final : public engine::Cloneable<DragonUpgradePage> {
public:
    std::shared_ptr<DragonVO> dragon;
    int32_t feedGold { 0 };
    int32_t preItemID { 0 };
    std::string critEffectText;

    engine::Weak<engine::UILabel> lblStage;
    engine::Weak<engine::UILabel> lblBaseProperty;
    engine::Weak<engine::UIButton> btnUpgrade;
    engine::Weak<engine::UILabel> lblUpgrade;
    engine::Weak<engine::SceneObject> effectUpgrade;
    engine::Weak<engine::UIButton> btnInfo;
    engine::Weak<DragonUpgradeInfo> info;
    engine::Weak<DragonAbilitySkillItem> skillItem;
    engine::Weak<engine::UILabel> lblCurrentXP;
    engine::Weak<engine::UISlider> xpSlider;
    engine::Weak<engine::UIButton> btnAddXP;
    engine::Weak<engine::SceneObject> feedButtonGroup;
    engine::Weak<engine::UIButton> btnFeedItem;
    engine::Weak<engine::UIButton> btnFeedGold;
    engine::Weak<engine::UIButton> btnFeedFree;
    engine::Weak<engine::UILabel> lblFeedItem;
    engine::Weak<engine::UILabel> lblFeedItemValue;
    engine::Weak<engine::UILabel> lblFeedGold;
    engine::Weak<engine::UILabel> lblFeedGoldValue;
    engine::Weak<engine::UILabel> lblFeedFree;
    engine::Weak<engine::UITexture> feedItemIcon;
    engine::Weak<engine::UILabel> lblFeedFreeTimes;
    engine::Weak<engine::UILabel> lblFeedTip;
    engine::Weak<engine::UILabel> lblMax;
    engine::Weak<engine::UILabel> critEffectTemp;
    engine::Weak<engine::UILabel> progressEffect;

    void SetData(const std::shared_ptr<DragonVO>& dragonVO);
    void OnClickFeedRes();
    void OnClickFeedGold();
    void OnClickAddXP();
    void OnClickUpgradeInfo();
    void hideEffectUpgradeButton();
    void OnXPEffectFinished();

    // The feed tip's two figures after `total` feeds of the day.
    static int32_t LeftTimes(int32_t total);
    static int32_t Crits(int32_t total);
    // The crit multiple of a gain, and the target scale of its text; 0 below a multiple of 2.
    static int32_t CritMultiple(int32_t gain);
    static float CritScale(int32_t multiple);

    std::string_view TypeName() const override { return "DragonUpgradePage"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void Feed(const engine::Weak<engine::UIButton>& pressed, int32_t gold, int32_t itemType);
    void OnFed(int32_t oldXP);
    void PlayXPEffect(int32_t gain);
    void PlayCritEffect(int32_t gain);
    void RefreshFeedButtons();
};
