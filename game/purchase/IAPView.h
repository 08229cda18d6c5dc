#pragma once
#include "engine/SceneObject.h"
#include "game/purchase/IAPItemData.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UIPanel;
class UISprite;
}

// The pack store ("iapview"): the packs of one view type as pages of one list row each,
// with page points, arrows and the name of the page's pack as title.
class IAPView final : public BaseListView {
public:
    static constexpr std::string_view INDICATOR = "IAPVIEW_INDICATOR";
    static constexpr int32_t MOVE_TYPE_LEFT = 0, MOVE_TYPE_RIGHT = 1, MOVE_TYPE_DRAG = 3;
    static constexpr float PAGE_POINT_GAP = 38;

    engine::Weak<engine::SceneObject> pagePointTemp;
    engine::Weak<engine::SceneObject> pagePointsParent;
    engine::Weak<engine::SceneObject> leftArrow;
    engine::Weak<engine::SceneObject> rightArrow;
    engine::Weak<engine::SceneObject> indicator;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UISprite> spTitle;
    std::vector<IAPItemData> itemDataList;
    float pagePointCenterX { 0 };
    float pagePointY { 0 };
    int32_t currentIndex { -1 };
    bool isPageMoving { false };
    engine::Weak<engine::UIPanel> pagePointsPanel;
    std::recursive_mutex lockObject;
    // Pack id to its purchases left when the pages were last built.
    std::map<int32_t, int32_t> preIDList;
    int32_t type { 0 };
    int32_t iapClass { 0 };

    void initData(int32_t viewType, int32_t packClass);
    void setType(int32_t viewType, int32_t packClass);
    void clearData() override;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override;
    void initPagePoints();
    void setPageUI();
    void setArrows(int32_t index);
    void hideArrows();
    void setIAPTitle(const std::string& name);
    void changePage(int32_t moveKind, const std::shared_ptr<engine::SceneObject>& pagePoint = nullptr);
    void OnClickLeftArrow() { changePage(MOVE_TYPE_LEFT); }
    void OnClickRightArrow() { changePage(MOVE_TYPE_RIGHT); }
    void onDragBegin() { changePage(MOVE_TYPE_DRAG); }
    // Page points take no taps.
    void OnClickPagePoint() { }
    void ShowDialogIndicator();
    void HideDialogIndicator();
    void timeRefreshIapList();
    void delayTimeRefreshIapList();
    void OnClickPaymentBuy(std::any pack);
    void OnClickPaymentMore(std::any pack);
    // Whether the catalogue differs from the pages built: count, ids or purchases left.
    bool Differs(const std::vector<ZRClient::IapPtr>& catalogue) const;

    std::string_view TypeName() const override { return "IAPView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void Point(int32_t index, bool on);
};

class IAPViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "IAPViewMediator";
    explicit IAPViewMediator(const std::shared_ptr<IAPView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    int32_t type { 0 };
    int32_t iapClass { 0 };

    // data: {view type, pack class} as an int32 vector.
    void OnCreate(const std::any& data) override;
    bool HasData() const;
    void UpdateIapList();
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    void IapListLoaded();
    void IapInitialized();
    std::weak_ptr<IAPView> m_view;
};
