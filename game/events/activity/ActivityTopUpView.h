/*
 * Declares the top-up event page, the row it repeats for each reward tier, and the mediator that
 * hands it its data. The view owns the list's data and acts as its source, while the rows keep
 * only references to their widgets and are refilled through SetData whenever the list asks for
 * one.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/events/activity/Activity_PaymentDataVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
}
class IListItem;
class RewardListItem;
class StageProgressUI;
class UIHelpContent;
class ZRListView;

// One tier of the top-up event: its gold threshold, rewards, and the buy button until the
// gold bought reaches it.
class ActivityTopUpItem final : public engine::Cloneable<ActivityTopUpItem, ViewListItem> {
public:
    // Doubles as the reuse key: Type() reports it and the view dequeues rows by it, so the two
    // must agree.
    static constexpr std::string_view TYPE_NAME = "ActivityTopUpItem";
    static constexpr float REWARD_SCALE = 0.7f;

    // Template from which SetData builds the reward icons, at REWARD_SCALE.
    engine::Weak<RewardListItem> rewardItemTemp;
    engine::Weak<engine::UILabel> lblTitle, lblBtnText;
    engine::Weak<engine::UIGrid> grid;
    // Shown exactly when btn is hidden; SetData switches both from the same test.
    engine::Weak<engine::SceneObject> cliamed;
    engine::Weak<engine::UIButton> btn;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void SetData(const ZRView::RewardArrays& items, int32_t floor, int32_t gold, int32_t myGold);
    // Both event windows close, then the purchase view opens.
    void OnPurchase();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityTopUpItem"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

// The top-up event ("activity_topup_content"): gold bought during the event, its countdown
// and one row a reward tier.
class ActivityTopUpView final : public engine::Cloneable<ActivityTopUpView, ZRContent> {
public:
    static constexpr int32_t HELP_WIDTH = 1100;
    static constexpr int32_t HELP_HEIGHT = 630;

    engine::Weak<engine::UILabel> lblStartValue, lblPurchasedTxt, lblPurchasedValue;
    engine::Weak<ZRListView> listView;
    // Template for a tier row, used when the list has no row to reuse.
    engine::Weak<ActivityTopUpItem> temp;
    engine::Weak<UIHelpContent> helpContent;
    // A button, despite the prefix; the help callback set in RefreshUI makes it visible again.
    engine::Weak<engine::UIButton> lblHelp;
    engine::Weak<StageProgressUI> m_progress;
    // Null until RefreshUI runs, and shared with the caller rather than copied, so later changes
    // to its info show at the next tick or row request.
    ZRView::PaymentDataPtr activityVO;
    // The view's own copy of the tiers; entry i goes with requirement[i] of the page's info.
    std::vector<ZRView::RewardArrays> rewardList;

    void RefreshUI(const ZRView::PaymentDataPtr& vo);
    void UpdateTime();
    void OnClickHelp();
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotal(ZRListView& list) const;

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityTopUpView"; }
    // No per-frame update is requested; the countdown runs on the repeating UpdateTime call.
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class ActivityTopUpViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ActivityTopUpViewMediator";
    explicit ActivityTopUpViewMediator(const std::shared_ptr<ActivityTopUpView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // Data of another type is logged and leaves the dialog empty.
    void OnCreate(const std::any& data) override;

private:
    // Weak, so this member does not extend the view's life; OnCreate locks it and skips the
    // refresh if the view is gone.
    std::weak_ptr<ActivityTopUpView> m_view;
};
