#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class MapMerchantItemVO;
namespace ZRServer {
struct ApiMerchantItemVO;
}

enum class MapMerchantStatus : int32_t {
    PREPARE = 0,
    OPEN = 1,
    CLOSE = 2,
};

// A travelling merchant or a merchant station on the map, as its cell describes it, and
// its goods.
struct MapMerchantVO {
    using ItemList = std::vector<std::shared_ptr<MapMerchantItemVO>>;
    // Keys in the order they first appear in the merchant table.
    using TabMap = std::vector<std::pair<int32_t, ItemList>>;
    using TypeMap = std::vector<std::pair<int32_t, TabMap>>;

    // The merchant's id (the object's gen_id).
    int32_t id { 0 };
    int32_t coc_id { 0 };
    int64_t obj_id { 0 };
    MapMerchantStatus status { MapMerchantStatus::PREPARE };
    // Cells around the merchant where it trades.
    int32_t buyRadius { 0 };
    int32_t startTime { 0 };
    int32_t endTime { 0 };
    // Goods by the row's TYPE, then by its TAB.
    TypeMap itemDic;

    int32_t LeftTime() const;
    int32_t duration() const;
    // LeftTime over duration.
    float progress() const;
    // The city merchant (a negative object id) describes its shop apart.
    std::string desc() const;
    // None when the type has no goods.
    const TabMap* GetItemTabsByType(int32_t type) const;
    // None unless both keys exist.
    const ItemList* GetItemsByTypeAndTab(int32_t type, int32_t tab) const;
    // The rows of this merchant's type with the server's sale states; goods not yet
    // visible are dropped; a first load (isInit) sorts each tab.
    void Seed(const std::vector<ZRServer::ApiMerchantItemVO>& items, bool isInit);
};
