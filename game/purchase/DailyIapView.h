/*
 * Declares a paged dialog that holds the daily packs in fixed groups of three, and the mediator
 * that fills it. The page list is the one source for both the row count and the page points, so a
 * refill has to replace it as a whole.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/purchase/DailyIAPItem.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/PagedListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UIPanel;
}

// The daily offers ("daily_iap_view"): the daily packs three to a page, with page points,
// arrows and a tip line.
class DailyIapView final : public PagedListView {
public:
    // Show, hide and refresh all use this one key, so that hiding finds the indicator that showing
    // put up.
    static constexpr std::string_view INDICATOR = "DAILYIAP_INDICATOR";
    // An upper bound for the page loop: 100 pages of three, so packs from index 300 on are not
    // shown.
    static constexpr size_t MAX_PAGES = 100;

    engine::Weak<engine::SceneObject> indicator;
    engine::Weak<engine::UILabel> tip;
    std::vector<DailyIAPItem::Page> itemDataList;
    engine::Weak<engine::UIPanel> pagePointsPanel;

    void initData();
    void clearData() override;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override;
    void updateStatus();
    void RefreshIapList();
    void ShowDialogIndicator();
    void HideDialogIndicator();
    void OnClickPaymentBuy(std::any pack);
    void OnClickPaymentMore(std::any pack);

    std::string_view TypeName() const override { return "DailyIapView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    // The base class takes its page count from here, and GetTotalNum reports the same size while
    // the list view exists.
    int32_t PageCount() const override { return static_cast<int32_t>(itemDataList.size()); }
};

class DailyIapViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DailyIapViewMediator";
    explicit DailyIapViewMediator(const std::shared_ptr<DailyIapView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void UpdateIapList();
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRemove() override;

private:
    // Weak, so the mediator does not prolong the view's life; each use locks it first.
    std::weak_ptr<DailyIapView> m_view;
};
