#pragma once
#include "game/events/activity/Activity_PaymentDataVO.h"
#include "game/events/activity/Activity_PaymentRewardViewVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
}
class ActivityCommonRewardItem;
class IListItem;
class ZRListView;

// One rank range of a reward list with its rewards.
class ActivityRewardDisplayItem final : public engine::Cloneable<ActivityRewardDisplayItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ActivityRewardDisplayItem";

    engine::Weak<engine::UILabel> lblRank;
    engine::Weak<engine::UISprite> border, bg;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<ActivityCommonRewardItem> item;

    std::string Type() const override { return std::string(TYPE_NAME); }
    // Takes an Activity_PaymentRewardViewVO; anything else is kept as data only.
    void SetData(const std::any& value) override;
    void SetData(const ZRView::Activity_PaymentRewardViewVO& v);
    float getHeight(const ZRView::Activity_PaymentRewardViewVO& v) const;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityRewardDisplayItem"; }
    bool WantsUpdate() const override { return false; }
};

// The reward list ("activity_payment_reward_content"): every rank range of the best-rank
// or strongest-lord table, or the rewards of one log entry.
class ActivityRewardDisplayView final : public engine::Cloneable<ActivityRewardDisplayView, ZRContent> {
public:
    engine::Weak<engine::UILabel> lblNotice;
    engine::Weak<ZRListView> listView;
    engine::Weak<ActivityRewardDisplayItem> itemTemplate;
    std::vector<ZRView::Activity_PaymentRewardViewVO> list;
    ZRView::PaymentDataPtr vo;

    void UpdateList(const std::vector<ZRView::Activity_PaymentRewardViewVO>& views);
    void UpdateList(const ZRView::PaymentDataPtr& data);
    void SetTest();
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& l, int index);
    int GetTotalNum(ZRListView& l) const;
    float GetHeight(ZRListView& l, int index) const;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ActivityRewardDisplayView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void Reload();
};

class ActivityRewardDisplayViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ActivityRewardDisplayViewMediator";
    explicit ActivityRewardDisplayViewMediator(const std::shared_ptr<ActivityRewardDisplayView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // The page data or a list of reward views; anything else shows an empty list.
    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<ActivityRewardDisplayView> m_view;
};
