#pragma once
#include "engine/SceneObject.h"
#include "game/purchase/DailyIAPItem.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UIPanel;
}

// The daily offers ("daily_iap_view"): the daily packs three to a page, with page points,
// arrows and a tip line.
class DailyIapView final : public BaseListView {
public:
    static constexpr std::string_view INDICATOR = "DAILYIAP_INDICATOR";
    static constexpr int32_t MOVE_TYPE_LEFT = 0, MOVE_TYPE_RIGHT = 1, MOVE_TYPE_DRAG = 3;
    static constexpr float PAGE_POINT_GAP = 38;
    static constexpr size_t MAX_PAGES = 100;

    engine::Weak<engine::SceneObject> pagePointTemp;
    engine::Weak<engine::SceneObject> pagePointsParent;
    engine::Weak<engine::SceneObject> leftArrow;
    engine::Weak<engine::SceneObject> rightArrow;
    engine::Weak<engine::SceneObject> indicator;
    engine::Weak<engine::UILabel> tip;
    std::vector<DailyIAPItem::Page> itemDataList;
    float pagePointCenterX { 0 };
    float pagePointY { 0 };
    int32_t currentIndex { -1 };
    bool isPageMoving { false };
    engine::Weak<engine::UIPanel> pagePointsPanel;
    std::recursive_mutex lockObject;

    void initData();
    void clearData() override;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override;
    void initPagePoints();
    void setPageUI();
    void setArrows(int32_t index);
    void hideArrows();
    void changePage(int32_t moveKind, const std::shared_ptr<engine::SceneObject>& pagePoint = nullptr);
    void OnClickLeftArrow() { changePage(MOVE_TYPE_LEFT); }
    void OnClickRightArrow() { changePage(MOVE_TYPE_RIGHT); }
    void onDragBegin() { changePage(MOVE_TYPE_DRAG); }
    void OnClickPagePoint() { }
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
    bool PointsShown() const;
    void Point(int32_t index, bool on);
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
    std::weak_ptr<DailyIapView> m_view;
};
