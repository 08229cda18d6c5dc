#pragma once
#include "core/time/ExpiryRefresh.h"
#include "engine/SceneObject.h"
#include "game/purchase/IAPItemData.h"
#include "game/purchase/PackPicture.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class IAPAdvanceItem;
class IAPGold;
class IAPNormalItem;
class IAPRewardItem;
class IAPSpecialItem;

// One page of the pack store: one large picture pack, two side-by-side packs or up to six
// gold packs. The option button it handles itself; buy, more and the end of a sale go up
// the hierarchy as "OnClickPaymentBuy", "OnClickPaymentMore" and "delayTimeRefreshIapList".
class IAPItem final : public engine::Cloneable<IAPItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "IAPItem";
    static constexpr size_t ADVANCE_BLOCKS = 2;
    static constexpr size_t NORMAL_BLOCKS = 6;
    static constexpr size_t REWARD_TILES = 5;

    engine::Weak<engine::SceneObject> specialGO;
    engine::Weak<engine::SceneObject> advanceGO;
    engine::Weak<engine::SceneObject> normalGO;
    engine::Weak<engine::SceneObject> indicator;
    engine::Weak<IAPRewardItem> tempItem;
    engine::Weak<IAPSpecialItem> specialItem;
    std::vector<engine::Weak<IAPAdvanceItem>> advanceItems;
    std::vector<engine::Weak<IAPNormalItem>> normalItems;
    std::vector<engine::Weak<IAPGold>> iapGolds;
    IAPItemData itemData;
    int32_t type { 0 };

    using ViewListItem::SetData;
    void initUI() override;
    void initData(const IAPItemData& page, int depth, int32_t viewType);
    void setIAPAdvanceItem(ZRClient::IapVO& pack, IAPAdvanceItem& block, int depth);
    void setIAPNormalItem(ZRClient::IapVO& pack, IAPNormalItem& block, IAPGold* gold);
    static void setGoldIcoSpriteName(IAPGold& gold, int32_t amount);
    // The picture index of a gold amount in a row of `pictures` pictures.
    static int32_t GoldPictureIndex(int32_t amount, size_t pictures);
    void setOptions(ZRClient::IapVO& pack, IAPAdvanceItem& block);
    void setRewardItems(ZRClient::IapVO& pack, IAPAdvanceItem& block);
    void setRewardItem(int index, int count, std::span<const int32_t> reward, IAPRewardItem* tile, bool isOption);
    void refreshToNextHourTime();
    // The pack a button of that name belongs to; null for none.
    ZRClient::IapPtr getIapVO(const std::string& name) const;
    void OnClickItemPaymentBuy(std::any button);
    void OnClickItemPaymentMore(std::any button);
    void OnClickItemPaymentOption(std::any button);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "IAPItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    bool SpecialPage() const { return itemData.type == 1 || itemData.type == 11 || itemData.type == 99; }
    bool PicturePage() const { return itemData.type == 1 || itemData.type == 11; }
    void StartCountdown();
    // The page's first pack as the newest list holds it; null for none.
    ZRClient::IapPtr CurrentPack() const;
    ExpiryRefresh m_listRefresh;
    // The large picture this row asked for, released with the row.
    PackPicture m_picture;
};
