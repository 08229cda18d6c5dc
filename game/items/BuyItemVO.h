#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// What the buy item window asks about, filled by its opener: the item, the price of one,
// the largest count allowed, the currency's icon and who buys.
struct BuyItemVO {
    int32_t itemId { 0 };
    // 1: buy and use a single item (no count controls); any other value: a plain buy.
    int32_t use { 0 };
    int32_t price { 0 };
    // The window allows at least 1 whatever this says.
    int32_t total { 0 };
    // The buyer's funds in the currency; the window shows nothing of them.
    int32_t totalCoin { 0 };
    std::string icoSign;
    // The line under the description; empty leaves it empty.
    std::string warning;
    // Item id and count, when the player confirms.
    std::function<void(int32_t itemId, int32_t count)> BuyItemHandler;
};

using BuyItemPtr = std::shared_ptr<BuyItemVO>;
