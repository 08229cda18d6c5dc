#pragma once
#include "game/items/ItemVO.h"
#include <cstdint>
#include <memory>
#include <string>

struct AllianceStoreGDS;

// One item on offer in the alliance store or its catalogue, priced from its row.
struct AllianceStoreItemVO {
    AllianceStoreItemVO() = default;
    // The row's prices and order, in the given section, without a stock count.
    AllianceStoreItemVO(const AllianceStoreGDS& row, int32_t section);

    int32_t order { 0 };
    int32_t loyalty_price { 0 };
    int32_t funds_price { 0 };
    // Pieces in the alliance's stock; -1: always on sale.
    int32_t number { -1 };
    int32_t catalog { 0 };
    // The static item record of the id; null without an item row.
    ItemPtr item;

    int32_t id() const { return _id; }
    // Also fetches the item record.
    void id(int32_t value);

    std::string Ico() const;
    std::string Name() const;
    int32_t UnlockLevel() const;

private:
    int32_t _id { 0 };
};

using AllianceStoreItemPtr = std::shared_ptr<AllianceStoreItemVO>;
