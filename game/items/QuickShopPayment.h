#pragma once
#include "game/catalogue/NetProxy.h"
#include "game/items/QuickShopVO.h"
#include <cstdint>

// What a request pays for the quick shop's shortfall: the four resources' differences, the
// gold and the item's missing count, in the order the requests send them.
NetProxy::ResourcesPtr QuickShopPayment(const ZRView::QuickShopVO& shop, int32_t gold, int32_t itemId);
