/*
 * Declares a page that shows talents and the mediator that gives its presses a meaning. The page
 * refers to its scene parts weakly and knows nothing of the proxy in its interface; a press leaves
 * it through two replaceable handlers. The mediator installs those handlers and asks for a refresh
 * through UpdateData when dragon data changes.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
}
class DragonTalentVO;
class DragonTalentViewItem;
class ZRListViewShadow;

// The dragon talent page, the buff dialog's second tab: the talents of every dragon in a
// grid, to use or to go to their dragon.
class DragonTalentView final : public engine::Cloneable<DragonTalentView, ZRContent> {
public:
    using TalentHandler = std::function<void(const std::shared_ptr<DragonTalentVO>&)>;

    int32_t tab { 2 };
    // Both handlers are empty until the mediator registers; a press before that is dropped.
    TalentHandler OnUseTalentHandler;
    TalentHandler OnGotoTalentHandler;
    engine::Weak<engine::UILabel> helperDesc;
    engine::Weak<engine::UIGrid> grid;
    // Shown in place of the grid while there are no talents.
    engine::Weak<engine::SceneObject> unlockGroup;
    engine::Weak<engine::UILabel> lblUnlockDesc;
    engine::Weak<ZRListViewShadow> shadow;
    // Copied by UpdateData for a talent without a live cell; if it is missing, no new cells
    // appear.
    engine::Weak<DragonTalentViewItem> talentItemPrefab;
    // Talent i is shown by itemList[i], so the two lists have to keep the same order.
    std::vector<std::shared_ptr<DragonTalentVO>> talentList;
    std::vector<engine::Weak<DragonTalentViewItem>> itemList;

    void UpdateData();
    void UpdateUI();
    void ShowEmpty();
    void ShowContent();
    void UseDragonTalent(const std::shared_ptr<DragonTalentVO>& talent);
    void GotoDragonTalent(const std::shared_ptr<DragonTalentVO>& talent);
    // The width of the grid's columns; 0 with no cells a line.
    float ShadowWidth() const;

    std::string_view TypeName() const override { return "DragonTalentView"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    float FirstChildX() const;
};

class DragonTalentViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonTalentViewMediator";
    explicit DragonTalentViewMediator(const std::shared_ptr<DragonTalentView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void UseTalentHandler(const std::shared_ptr<DragonTalentVO>& talent);
    void GotoTalentHander(const std::shared_ptr<DragonTalentVO>& talent);
    void GotoDragonBuilding();

private:
    // The view with its own type, held weakly so that the mediator does not keep it alive. Lock
    // and test it at each use.
    std::weak_ptr<DragonTalentView> m_view;
};
