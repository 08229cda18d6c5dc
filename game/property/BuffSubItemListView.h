#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISlider;
}
namespace ZRClient {
class BuffVO;
}
class BuffSubItem;
class IListItem;

// The buff-type dialog ("player_buff_sub", in the quick window): the items that grant one
// buff type, the running buff's progress, and use or buy-and-use of the selected item.
class BuffSubItemListView final : public BaseListView {
public:
    // Description width and x, left to right and right to left, by rows retained (1, 2, more).
    struct DescPlace {
        int32_t width;
        float x;
        float rtlX;
    };
    static constexpr std::array<DescPlace, 3> DESC_PLACES { { { 565, 165, 452 }, { 445, 286, 508 }, { 321, 411, 569 } } };
    static constexpr size_t DRAG_ABOVE_ROWS = 3;

    engine::Weak<engine::UISlider> buffPercent;
    engine::Weak<engine::UILabel> buffTime;
    engine::Weak<engine::UILabel> buffDesc;
    engine::Weak<engine::UILabel> buffTitle;
    engine::Weak<engine::SceneObject> lockGO;
    engine::Weak<engine::UIButton> use;
    engine::Weak<engine::UILabel> useText;
    engine::Weak<engine::UIButton> getUse;
    engine::Weak<engine::UILabel> getUseText;
    engine::Weak<engine::SceneObject> gold;
    engine::Weak<engine::UILabel> goldNumber;
    int32_t type { 0 };
    int32_t currentItemID { -1 };
    int32_t preItemID { -1 };
    int32_t storePrice { 0 };
    int32_t currCount { 1 };
    bool isDrag { false };
    std::shared_ptr<ZRClient::BuffVO> showPercentBuff;

    void clearData() override;
    void fill(int32_t buffType);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    void clickItem(std::string id);
    void setItemID(int32_t id);
    // Marks, texts, price and buttons of the selected item.
    void updateSelection();
    void setTexts();
    void lookupRunningBuff();
    void updateBuffLeftTime();
    void showProgressState();
    void showDescState();
    bool isProgressShown() const;
    // The visible row of the item; null when it is not on screen.
    std::shared_ptr<BuffSubItem> VisibleRow(int32_t id) const;
    void ChangePlayerItem(int32_t id);
    void BuffChanged();
    void onClickUse();
    void onClickGetUse();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "BuffSubItemListView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    bool Retained(int32_t id) const;
};

class BuffSubItemListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "BuffSubItemListMediator";
    explicit BuffSubItemListMediator(const std::shared_ptr<BuffSubItemListView>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    std::shared_ptr<BuffSubItemListView> ActiveView() const;
};
