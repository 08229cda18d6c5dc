#pragma once
#include "content/tables/ItemTables.h"
#include "game/items/ItemVO.h"
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace ZRServer {
struct ApiMerchantItemVO;
}

// The row's PIC: the promotion badge of a good.
enum class MapMerchantBuyType : int32_t { COMMON = 0, GREAT_VALUE = 1, COUNT_LIMIT = 2 };

// One good of a merchant: a row of the merchant table with its sale state from the server.
// The timed values always read the proxy's current merchant.
class MapMerchantItemVO final {
public:
    static constexpr int32_t UNLIMITED = std::numeric_limits<int32_t>::max();
    // The row's EXCHANGE_TYPE.
    enum class CoinType : int32_t { ITEM = 1, GOLD = 2, RES = 3 };

    // A row whose reward or price cell cannot be read keeps what it could: nothing.
    explicit MapMerchantItemVO(const MerchantGDS& row);

    bool IsInfoStatus { false };
    // The items handed over, for coin type ITEM.
    std::vector<ItemPtr> buyItems;
    MerchantGDS gds;
    // The good; none when the row's first reward is no item.
    ItemPtr item;
    int32_t hasSale { 0 };
    int32_t _price { 0 };
    int32_t resType { 0 }, resCount { 0 };
    bool HasPurchase { false };

    // The server entry with this good's id, when the list holds one.
    void Seed(const std::vector<ZRServer::ApiMerchantItemVO>& items);

    int32_t id() const { return gds.PID; }
    int32_t order() const { return gds.ORDER; }
    MapMerchantBuyType buyType() const { return static_cast<MapMerchantBuyType>(gds.PIC); }
    CoinType coinType() const { return static_cast<CoinType>(gds.EXCHANGE_TYPE); }
    int32_t price() const { return _price; }
    int32_t oriPrice() const { return gds.OLD_PRICE; }
    // Icon of the resource paid, for coin type RES.
    std::string ResName() const;
    // The first item handed over.
    std::string exchangeIco() const;
    int32_t exchangeItemCount() const;
    int32_t itemId() const { return item ? item->id() : 0; }
    int32_t count() const { return item ? item->count : 0; }
    std::string itemName() const;
    std::string desc() const;
    std::string itemIco() const;
    bool HasLimit() const { return gds.LIMIT > 0; }
    // The personal limit applies exactly when there is no global one.
    bool HasPersonLimit() const { return gds.LIMIT < 1; }
    int32_t personTotalLimit() const { return gds.PERSON_LIMIT; }
    int32_t startSaleTime() const;
    int32_t endSaleTime() const;
    // Exactly one of the two is UNLIMITED: the other is what is left under the limit that applies.
    int32_t limitCount() const;
    int32_t personlimitCount() const;
    // Seconds until the good can be bought.
    int32_t LeftTime() const;
    // Not yet visible.
    bool NoStart() const;
};
