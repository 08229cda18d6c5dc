#pragma once
#include "game/items/ItemVO.h"
#include "game/items/PlayerItemData.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/GridItemListView.h"
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIInput;
class UILabel;
class UISlider;
class UITexture;
}
class IListItem;

// The item bag: a grid of the held items beside the description of the selected one with
// a use count chooser and a use button. With a gift record it sends the item to another
// player instead. Opening it marks the items seen, which clears their "new" marks.
class PlayerItemListView final : public GridItemListView {
public:
    // The child of the template moved to height 0 outside the item dialog.
    static constexpr std::string_view INNER_CONTAINER = "container";

    engine::Weak<engine::UILabel> label_name;
    engine::Weak<engine::UILabel> label_useCount;
    engine::Weak<engine::UISlider> slider_use;
    engine::Weak<engine::UILabel> label_desc;
    engine::Weak<engine::UILabel> label_use;
    engine::Weak<engine::UITexture> texture_ico;
    engine::Weak<engine::UIButton> btn_use;
    engine::Weak<engine::UIInput> countInput;
    engine::Weak<engine::UILabel> label_type_desc;
    // The description panel beside the grid.
    engine::Weak<engine::SceneObject> descPanel;
    int32_t useCount { 1 };
    int32_t totalCount { 0 };
    // Item id -> the count at which it was seen.
    std::map<int32_t, int32_t> sawItems;
    std::shared_ptr<PlayerItemData> playerItemData;

    void initData(const std::map<int32_t, ItemPtr>& items, const std::shared_ptr<PlayerItemData>& data);
    // Sorted by id, without the items the record leaves out.
    static std::vector<std::shared_ptr<ZRClientVO>> getItems(const std::map<int32_t, ItemPtr>& items, const std::shared_ptr<PlayerItemData>& data);
    void resetListView(const std::map<int32_t, ItemPtr>& items);
    void setChangeItem();
    // The first shown record of that item; null when it is not shown.
    ItemPtr getItem(int32_t id) const;
    void setItemDesc(const ItemPtr& item);
    // Whether a visible cell of the item was found.
    bool setSelcet(int64_t itemId, bool selected);
    void showDesc();
    void hideDesc();
    void showCount(const ItemPtr& item);
    void hideCount(const ItemPtr& item);
    void removeNewItemsFlag();
    void saveSawItems(int rowIndex);
    void setLocalPosition();
    void setPlayerItemData();
    bool isSendGift() const;
    void ChangePlayerItem(const ItemPtr& item);
    void updateButton();

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) { return GridItemListView::GetTotalNum(list); }
    void clickItem(std::string id);
    void clickItemUse();
    void onSliderChange();
    void onInputReturn();
    void onClickSubCount();
    void onClickAddCount();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "PlayerItemListView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowChooser();
    void SelectFirst();
    // The gift's receiver: the first text of the record's target as a decimal id.
    std::optional<int32_t> Receiver() const;
};

class PlayerItemListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "PlayerItemListMediator";
    explicit PlayerItemListMediator(const std::shared_ptr<PlayerItemListView>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    std::shared_ptr<PlayerItemListView> ActiveView() const;
};
