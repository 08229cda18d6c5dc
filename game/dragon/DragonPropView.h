/*
 * Declares the dragon view and the mediator that feeds it. The view holds weak references to its
 * scene parts and fills them in SetData, which may be called repeatedly for the same or another
 * dragon. The mediator keeps the dragon and tab between those calls and turns notifications into
 * calls on the view.
 */
#pragma once
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/dragon/DragonVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UIPanel;
}
class DepthAdjust;
class DragonSkillPage;
class DragonTalentPage;
class DragonUpgradePage;
class SimpleWater;
class TabPanel;
class WorkerSpeedAndCancelBar;

// The dragon's model, level, power and love over the upgrade, skill and evolve pages
// ("dragon_prop_content" of "dragon_dialog"); it follows the dragon's evolution job.
class DragonPropView final : public engine::Cloneable<DragonPropView, ZRContent> {
public:
    static constexpr std::string_view UPGRADE_PAGE = "upgrade";
    static constexpr std::string_view SKILL_PAGE = "skill";
    static constexpr std::string_view TALENT_PAGE = "talent";

    // Null until SetData is given a dragon, and null again after a SetData without one.
    std::shared_ptr<DragonVO> dragon;
    // Type of the model loaded or being loaded; -1 forces a load on the first SetData.
    int32_t preDragonType { -1 };
    bool initTabPage { false };
    // True while the last UpdateWorker saw a running job; the change to no job triggers a reload.
    bool hasWorker { false };
    // Set and cleared by the mediator; called with the index after each tab change.
    std::function<void(int32_t)> selectTabIndex;

    engine::Weak<TabPanel> tabPage;
    engine::Weak<DragonUpgradePage> upgradePage;
    engine::Weak<DragonSkillPage> skillPage;
    engine::Weak<DragonTalentPage> talentPage;
    engine::Weak<engine::UILabel> lblLevel, lblPower, lblLoveTitle, lblLoveValue;
    engine::Weak<SimpleWater> water;
    engine::Weak<engine::UIPanel> waterPanel;
    engine::Weak<WorkerSpeedAndCancelBar> speedBar;
    engine::Weak<engine::SceneObject> effectLevelUp, effectStageUpgrade, effectStageUpgrading;
    engine::Weak<engine::UIPanel> dragonPanel;
    engine::Weak<engine::SceneObject> dragonPrefab;
    engine::Weak<DepthAdjust> depth;
    engine::Weak<engine::SceneObject> indictor;

    void SetData(const std::shared_ptr<DragonVO>& vo, int32_t tab);
    void Tab_ToggleSelected(int index, const std::optional<std::string>& id = std::nullopt);
    void ShowDragonInfo();
    void UpdateWorker();
    void updatetime();
    void playEffectLevelUpgrade();
    void hideEffectLevelUpgrade();
    void playEffectStageUpgrade(const std::shared_ptr<DragonVO>& vo, int32_t gold);
    void hideEffectStageUpgrading();
    // The page that shows; -1 before any.
    int32_t CurrentTab() const;

    std::string_view TypeName() const override { return "DragonPropView"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnModel(const std::shared_ptr<engine::Template>& model);
    engine::Routine StageUpgradeAfter(std::shared_ptr<DragonVO> vo, int32_t gold);
    // Subscription to the tab bar's toggle event; 0 stands for none.
    int m_toggleToken { 0 };
};

class DragonPropViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonPropViewMediator";
    explicit DragonPropViewMediator(const std::shared_ptr<DragonPropView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    std::shared_ptr<DragonVO> dragon;
    // Last tab chosen or requested: 0 upgrade, 1 skill, 2 evolve.
    int32_t tab { 0 };

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void PopStaging();

private:
    // Weak, so the mediator does not keep the view alive; every use has to lock it and check.
    std::weak_ptr<DragonPropView> m_view;
};
