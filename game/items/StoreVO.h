#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>

struct StoreGDS;

namespace ZRClient {

// One offer of the store: a store row.
class StoreVO final : public ZRClientVO {
public:
    void Seed(std::shared_ptr<StoreGDS> row) { _storeGds = std::move(row); }

    const std::shared_ptr<StoreGDS>& storeGds() const { return _storeGds; }
    // The row's STORE_PRICE and HOT_NUM; 0 without a row.
    int32_t storePrice() const;
    int32_t hotNum() const;

private:
    std::shared_ptr<StoreGDS> _storeGds;
};

using StorePtr = std::shared_ptr<StoreVO>;

}
