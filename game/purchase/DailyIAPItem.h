#pragma once
#include "engine/SceneObject.h"
#include "game/purchase/IapVO.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IAPAdvanceItem;
class IAPRewardItem;

// One page of the daily offers: three pack blocks, each with four reward tiles and a buy
// button that turns into "sold out" once the pack was bought today.
class DailyIAPItem final : public engine::Cloneable<DailyIAPItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "DailyIAPItem";
    static constexpr size_t REWARD_TILES = 4;
    using Page = std::array<ZRClient::IapPtr, 3>;

    engine::Weak<engine::SceneObject> dailyGO;
    engine::Weak<IAPRewardItem> tempItem;
    std::vector<engine::Weak<IAPAdvanceItem>> items;
    Page itemData;

    using ViewListItem::SetData;
    void initUI() override;
    void initData(const Page& page, int depth);
    void setIAPAdvanceItem(ZRClient::IapVO& pack, IAPAdvanceItem& block);
    void setRewardItems(ZRClient::IapVO& pack, IAPAdvanceItem& block);
    ZRClient::IapPtr getIapVO(const std::string& name) const;
    void OnClickItemPaymentBuy(std::any button);
    void OnClickItemPaymentMore(std::any button);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "DailyIAPItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
