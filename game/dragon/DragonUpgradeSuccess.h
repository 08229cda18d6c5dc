/*
 * Declares the view and the mediator of the dialog that reports a dragon's new level. The mediator
 * passes one dragon to the view's SetData; the view keeps it together with a list of its skills,
 * from which the list callbacks answer.
 */
#pragma once
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UITexture;
class TweenColor;
class TweenScale;
}
class DragonSkillVO;
class DragonVO;

// What a new level brought: the leadership and property gains and the skills, the one
// the level unlocks with its lock falling off ("dragon_upgrade_success").
class DragonUpgradeSuccess final : public BaseListView {
public:
    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UILabel> lblToLevel;
    engine::Weak<engine::UILabel> lblGridTitle;
    // Parallel rows, row 0 for the leadership.
    std::vector<engine::Weak<engine::UILabel>> buffName;
    // From row 1 on, rows past the shorter of the two lists are left untouched.
    std::vector<engine::Weak<engine::UILabel>> buffValue;
    // A single star serves the whole list; it is moved to the icon of the row being unlocked.
    engine::Weak<engine::SceneObject> effectStar;
    engine::Weak<engine::UILabel> effectValue;
    engine::Weak<engine::SceneObject> effectIcon;
    engine::Weak<engine::TweenColor> effectTitle;
    engine::Weak<engine::SceneObject> effectBack;
    engine::Weak<engine::TweenScale> effectArrow;
    std::shared_ptr<DragonVO> dragon;
    // Filled by SetData. The row count and the row contents both come from here, so they agree
    // until the next call.
    std::vector<std::shared_ptr<DragonSkillVO>> skillList;

    void SetData(const std::shared_ptr<DragonVO>& dragonVO);
    void hideEffectValue();
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override { return static_cast<int>(skillList.size()); }

    std::string_view TypeName() const override { return "DragonUpgradeSuccess"; }
    const engine::MethodTable& Methods() const override;
    // Timing is left to the coroutines, so no per-frame call is needed.
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void PlayEffects();
    // Takes a data index, not a row, because the row is looked up after a wait.
    engine::Routine UnlockRow(int index);
    engine::Routine DelayedEffects();
};

class DragonUpgradeSuccessMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonUpgradeSuccessMediator";
    explicit DragonUpgradeSuccessMediator(const std::shared_ptr<DragonUpgradeSuccess>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    // This reference does not keep the view alive, so OnCreate has to lock it and check the
    // result.
    std::weak_ptr<DragonUpgradeSuccess> m_view;
};
