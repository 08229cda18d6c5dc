#pragma once
#include "game/items/StoreVO.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/GridItemListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IListItem;

// The store's one grid list, shared by every tab page: the unlocked offers of its tab.
class StoreItemListView final : public GridItemListView {
public:
    // The offers of the view's tab, read again.
    void refill();
    void initData(const std::vector<ZRClient::StorePtr>& list);
    // The offers whose item the castle has unlocked, in catalogue order.
    static std::vector<std::shared_ptr<ZRClientVO>> getItems(const std::vector<ZRClient::StorePtr>& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) { return GridItemListView::GetTotalNum(list); }
    void clickItem(std::string id);
    // The first shown offer of that item; null when none is shown.
    ZRClient::StorePtr getItem(int32_t id) const;

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "StoreItemListView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

// Fills the list of its tab whenever the list is shown, and again on a castle change.
class StoreItemListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "StoreItemListMediator";
    explicit StoreItemListMediator(const std::shared_ptr<StoreItemListView>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
};
