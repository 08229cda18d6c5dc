#pragma once
#include "core/mvc/Proxy.h"
#include "game/items/StoreVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The gold store's catalogue, made from the store table: the offers of each tab in their
// order, the hot tab by hot rank, and the price of any item.
class StoreProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "StoreProxy";
    static constexpr int32_t HOT_TAB = 0;
    StoreProxy() : Proxy(NAME) { }
    static std::shared_ptr<StoreProxy> Instance() { return FindRegistered<StoreProxy>(NAME); }

    using Catalogue = std::map<int32_t, std::vector<ZRClient::StorePtr>>;

    // Tab -> its offers; built by SeedStore on the first read and kept.
    const Catalogue& storeMap();
    // Sorts the store table's shared rows by tab, then order, and lists them: the hot
    // items by hot rank under HOT_TAB (only when there are some), then each tab. A hot
    // item is on both lists, as two records.
    void SeedStore();

    // The first row of the item in the table's current order; null when not sold.
    static std::shared_ptr<StoreGDS> getStoreGds(int32_t id);
    // Of that row; 0 when the store does not sell the item.
    static int32_t getStorePrice(int32_t id);
    static int32_t getHotNum(int32_t id);
    // The tab's translated name ("common." + the lower-case tab name; the digits for a
    // value that is no tab).
    static std::string getTabName(int32_t tab);

private:
    std::optional<Catalogue> _stores;
};
