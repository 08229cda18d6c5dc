#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/march/MerchantGoodsList.h"
#include "ui/frame/ZRContentMediator.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UISlider;
}
class IListItem;
class MapMarketListItem;
class MapMerchantItemVO;
struct MapMerchantVO;
class ZRListView;

// The goods of one tab of the merchant's shop with the merchant's phase countdown; it asks
// for the sold counts every 10 s while it stands.
class MapMarketItemListView final : public MerchantGoodsList {
public:
    int32_t type { -1 };
    int32_t tab { -1 };
    engine::Weak<MapMarketListItem> itemTemplate;

    void SetData();

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MapMarketItemListView"; }
    bool WantsUpdate() const override { return false; }

private:
    // A closed merchant closes the shop.
    void OnMerchantClosed() override;
    std::shared_ptr<IListItem> RowFor(ZRListView& list) override;
    void Bind(IListItem& row, int index) override;
};

// Buys with the current merchant's object id; re-binds on "update_merchant_items" and asks
// again on "update_merchant_data".
class MapMarketItemListViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MapMarketItemListViewMediator";
    explicit MapMarketItemListViewMediator(const std::shared_ptr<MapMarketItemListView>& view) : ZRContentMediator(NAME, view) { }

    void OnCreate(const std::any& data) override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    static void ExchangeHandler(const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 position);

private:
    std::shared_ptr<MapMarketItemListView> View() const { return std::dynamic_pointer_cast<MapMarketItemListView>(Page()); }
    std::optional<uint64_t> m_exchangeId;
};
