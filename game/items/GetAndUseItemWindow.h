#pragma once
#include "game/items/GetAndUseItemData.h"
#include "core/logging/ZRLog.h"
#include "engine/SceneObject.h"
#include "game/items/ItemVO.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class UIButton;
class UIInput;
class UILabel;
class UISlider;
class UIToggle;
}
class GetAndUseItem;

// The window that spends one item out of a few candidates ("getanduse_item_content", in the
// quick window): it lists the candidates that may be offered, picks one, and offers use for
// a held item or buy-and-use at its store price; the use itself is the item proxy's. It
// closes by the picked item's type and follows the inventory while it is open. The base
// of the speed-up window and the rename window.
class GetAndUseItemWindow : public BaseListView {
public:
    enum POSITION_INDEX : int32_t { SLIDER = 0, INPUT = 1, TITLE = 2, USE = 3, GET_USE = 4 };
    using Positions = std::array<std::pair<int32_t, int32_t>, 5>;
    using SliderGeometry = std::array<int32_t, 4>;

    static constexpr Positions THREE_MORE_ITEMS_POS { { { 615, -130 }, { 888, -130 }, { 409, -24 }, { 839, -59 }, { 839, -59 } } };
    static constexpr Positions TWO_ITEMS_POS { { { 498, -130 }, { 787, -130 }, { 279, -38 }, { 839, -59 }, { 839, -59 } } };
    static constexpr Positions ONE_ITEMS_POS { { { 372, -130 }, { 666, -130 }, { 153, -38 }, { 839, -97 }, { 839, -97 } } };
    static constexpr int32_t THREE_MORE_TITLE_WIDTH = 321;
    static constexpr int32_t TWO_ITEMS_TITLE_WIDTH = 450;
    static constexpr int32_t ONE_ITEMS_TITLE_WIDTH = 558;
    // Background width, foreground width, x of the plus and of the minus button.
    static constexpr SliderGeometry ONE_ITEM_SLIDER { 274, 249, 194, -194 };
    static constexpr SliderGeometry TWO_ITEM_SLIDER { 274, 249, 194, -194 };
    static constexpr SliderGeometry THREE_ITEM_SLIDER { 254, 229, 180, -180 };
    // Above three rows the title is narrower by this and moves right by it.
    static constexpr int32_t MANY_ROWS_SHIFT = 24;
    // The use buttons' y when the extra button shows.
    static constexpr int32_t OTHER_BUTTONS_Y = -144;
    // The item of the portrait change.
    static constexpr int32_t CHANGE_AVATAR_ITEM = 40102;
    static constexpr std::string_view DESTROY_SPRITE = "common_red_btn";

    engine::Weak<engine::UILabel> titleText;
    engine::Weak<engine::UIButton> use;
    engine::Weak<engine::UILabel> useText;
    engine::Weak<engine::UIButton> getUse;
    engine::Weak<engine::UILabel> getUseText;
    engine::Weak<engine::UIButton> _get;
    engine::Weak<engine::UILabel> _getText;
    // The price block of the buy-and-use button and its text.
    engine::Weak<engine::SceneObject> gold;
    engine::Weak<engine::UILabel> goldNumber;
    engine::Weak<engine::UISlider> countSlider;
    engine::Weak<engine::UIInput> countInput;
    engine::Weak<engine::SceneObject> checkboxObject;
    engine::Weak<engine::UIToggle> checkbox1;
    engine::Weak<engine::UILabel> checkbox1Text;
    engine::Weak<engine::UIToggle> checkbox2;
    engine::Weak<engine::UILabel> checkbox2Text;
    engine::Weak<engine::UIButton> other;
    engine::Weak<engine::UILabel> otherText;

    bool thisInitUI { false };
    int32_t currCount { 1 };
    // Never set by this window: every use asks for one item.
    int32_t totalCount { 0 };
    std::any obj;
    int32_t currentItemID { -1 };
    int32_t preItemID { -1 };
    bool isDrag { false };
    int32_t storePrice { 0 };
    // 0, or REMOVE (4401) when a gem removal item is listed.
    int32_t otherType { 0 };
    std::shared_ptr<GetAndUseItemData> itemData;

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;

    virtual void initData(const std::shared_ptr<GetAndUseItemData>& data);
    virtual void updateUI();
    virtual void onSliderChange();
    virtual void onInputReturn();
    virtual void onClickUse();
    virtual void onClickGetUse();
    virtual void OnClickGet();
    virtual void onClickOther();
    virtual void setPosition();
    virtual void setItemID(int32_t id);
    virtual void selected();
    virtual void setGetAndUsehaveItem(const ItemPtr& record);
    virtual void setGetAndUseNoItem(const ItemPtr& record);

    void clickItem(std::string id);
    void onClickSub();
    void onClickAdd();
    // The inventory changed for id; the count is read again from the inventory.
    void ChangePlayerItem(int32_t id, int32_t count);
    // Hides the quick window or keeps it open, by the picked item's type.
    void setWindowHide();
    // The first requested id; 0 without data.
    int32_t FirstId() const;
    // The quick window hides with the window in it.
    void Close();
    // The record of the picked item: held, else the table's; null for neither.
    ItemPtr PickedRecord() const;
    // The visible row showing id; null when it is not on screen.
    std::shared_ptr<GetAndUseItem> VisibleRow(int32_t id) const;

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "GetAndUseItemWindow"; }
    bool WantsUpdate() const override { return false; }

protected:
    // The first row picked again after the rows changed.
    void Restart();
    // The count, input, slider and price after the count changed.
    void ShowCount();
    // Disables button, runs send with the reply callbacks that re-enable it.
    void Request(const engine::Weak<engine::UIButton>& button, bool buy, int32_t count);
    size_t Rows() const { return datas.size(); }

private:
    // The two choices of a rally-slot unlock, handed to the unlock record as toggles.
    void ShowRallyChoices(engine::SceneObject& block);
};

// Hands the window its request and closes it when the target job or march ends.
// What the item windows' mediators share: the window while it shows, and the item data it
// opens with.
template <typename Window>
class ItemWindowMediator : public ZRContentMediator {
public:
    using ZRContentMediator::ZRContentMediator;
    void OnCreate(const std::any& data) override
    {
        const auto* itemData = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&data);
        if (!itemData || !*itemData) {
            ZRLog::PrintfWarning(MediatorName() + ": the dialog data is no item data");
            return;
        }
        if (auto view = std::dynamic_pointer_cast<Window>(Page()))
            view->initData(*itemData);
    }

protected:
    // Null unless the window is open and shown.
    std::shared_ptr<Window> ShownWindow() const
    {
        auto window = std::dynamic_pointer_cast<Window>(Page());
        if (!window || !window->Object() || !window->Object()->ActiveInHierarchy())
            return nullptr;
        return window;
    }
};

class GetAndUseItemWindowMediator final : public ItemWindowMediator<GetAndUseItemWindow> {
public:
    static constexpr std::string_view NAME = "GetAndUseItemWindowMediator";
    explicit GetAndUseItemWindowMediator(const std::shared_ptr<GetAndUseItemWindow>& view) : ItemWindowMediator(NAME, view) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
};
