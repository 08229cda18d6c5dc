#pragma once
#include "engine/SceneObject.h"
#include "game/purchase/IAPItemData.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/PagedListView.h"
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UIPanel;
class UISprite;
}

// The pack store ("iapview"): the packs of one view type as pages of one list row each,
// with page points, arrows and the name of the page's pack as title.
class IAPView final : public PagedListView {
public:
    static constexpr std::string_view INDICATOR = "IAPVIEW_INDICATOR";

    engine::Weak<engine::SceneObject> indicator;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UISprite> spTitle;
    std::vector<IAPItemData> itemDataList;
    engine::Weak<engine::UIPanel> pagePointsPanel;
    // Pack id to its purchases left when the pages were last built.
    std::map<int32_t, int32_t> preIDList;
    int32_t type { 0 };
    int32_t iapClass { 0 };

    void initData(int32_t viewType, int32_t packClass);
    void setType(int32_t viewType, int32_t packClass);
    void clearData() override;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override;
    // Nothing without pages; the focused page's pack names the title.
    void setPageUI() override;
    void setIAPTitle(const std::string& name);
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
    int32_t PageCount() const override { return static_cast<int32_t>(itemDataList.size()); }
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
