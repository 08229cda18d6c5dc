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
class CityBlackMarketItem;
class IListItem;
class MapMerchantItemVO;
struct MapMerchantVO;
class ZRListView;

// The elite shop of the city market: the visiting merchant's goods of one type, exchanged
// for items the player holds, with the merchant's time bar. It asks for the goods each
// time its tab opens, then redraws every second and asks again every 10 s.
class CityBlackMarket final : public MerchantGoodsList {
public:
    static constexpr std::string_view CONTENT_ID = "city_black_market_content";
    int32_t type { 0 };
    int32_t tab { 0 };
    engine::Weak<CityBlackMarketItem> itemTemplate;
    engine::Weak<engine::SceneObject> empty;
    engine::Weak<engine::UILabel> lblEmpty;
    engine::Weak<engine::SceneObject> indicator;

    // The empty view; the no-goods text only with showEmptyText; held goods dropped.
    void initUI(bool showEmptyText);
    void SetData();

    std::string_view TypeName() const override { return "CityBlackMarket"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    // A closed merchant empties the page, with the no-goods text.
    void OnMerchantClosed() override { initUI(true); }
    std::shared_ptr<IListItem> RowFor(ZRListView& list) override;
    void Bind(IListItem& row, int index) override;
};

class CityBlackMarketMediator final : public ZRContentMediator, public std::enable_shared_from_this<CityBlackMarketMediator> {
public:
    static constexpr std::string_view NAME = "CityBlackMarketMediator";
    explicit CityBlackMarketMediator(const std::shared_ptr<CityBlackMarket>& page) : ZRContentMediator(NAME, page) { }

    // Each time the tab opens: the city merchant's goods, with the busy indicator.
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRemove() override;
    void ExchangeHandler(const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 position);

private:
    std::shared_ptr<CityBlackMarket> View() const { return std::dynamic_pointer_cast<CityBlackMarket>(Page()); }
    void UpdateItemList();
    void RefreshData();
    std::optional<uint64_t> m_exchangeId;
};
