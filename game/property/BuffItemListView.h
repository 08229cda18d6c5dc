#pragma once
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/GridItemListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class BuffItem;
class IListItem;
namespace ZRClient {
class BuffVO;
}

// The buff grid, page 1 of the buff dialog: the held item buffs whose type the castle has
// unlocked, with the progress of the running ones counted down every second.
class BuffItemListView final : public GridItemListView {
public:
    static constexpr int32_t LAST_ITEM_BUFF_TYPE = 14;

    bool isInitUI { false };

    // Cleared and filled again from the held buffs.
    void refill();
    void fill();
    // Once per view, the list's row is shorter by half the row template's gap.
    void initListView() override;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) { return GridItemListView::GetTotalNum(list); }
    void updateBuffLeftTime();
    // The visible cell of the type; null when it is not on screen.
    std::shared_ptr<BuffItem> getBuffItem(int32_t type) const;
    void setProgress(const ZRClient::BuffVO& buff);
    void hideProgress(int32_t type);
    void clickItem(std::string id);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "BuffItemListView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class BuffItemListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "BuffItemListMediator";
    explicit BuffItemListMediator(const std::shared_ptr<BuffItemListView>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    std::shared_ptr<BuffItemListView> ActiveView() const;
};
