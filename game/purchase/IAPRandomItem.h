#pragma once
#include "engine/SceneObject.h"
#include "game/purchase/IAPItemData.h"
#include "game/purchase/PackPicture.h"
#include "game/purchase/IapVO.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
}
class IAPRandomGridItem;
class IAPSpecialItem;
class IListItem;
class ZRListView;

// The random pack's one block: the large pack block with its picture and limit badge, the
// rewards in a grid of three a row, and buy, more and refresh buttons.
class IAPRandomItem final : public engine::Cloneable<IAPRandomItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "IAPRandomItem";
    static constexpr size_t PER_ROW = 3;

    engine::Weak<engine::SceneObject> specialGO;
    // Its parent is the refresh button.
    engine::Weak<engine::UILabel> RefreshLabel;
    engine::Weak<IAPSpecialItem> specialItem;
    engine::Weak<ZRListView> zrList;
    engine::Weak<IAPRandomGridItem> itemTemplate;
    IAPItemData itemData;
    ZRClient::IapPtr iapVO;

    using ViewListItem::SetData;
    void initUI() override;
    void initData(const IAPItemData& page);
    void setIAPAdvanceItem(ZRClient::IapVO& pack, IAPSpecialItem& block);
    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    int getTotal(ZRListView& list);
    // Shows the view's shared seconds until the next draw.
    void refreshToNextHourTime();
    // Always the page's first pack.
    ZRClient::IapPtr getIapVO(const std::string& name) const;
    void OnClickItemPaymentBuy(std::any button);
    void OnClickItemPaymentMore(std::any button);
    // Only with a button object.
    void OnClickItemPaymentRefresh(std::any button);
    // The refresh button's tap, handing its own object on.
    void OnClickRefresh();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "IAPRandomItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    // The large picture this block asked for, released with the block.
    PackPicture m_picture;
};
