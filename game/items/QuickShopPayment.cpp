/*
 * Builds a keyed request payload from a quick shop record; the shortfall is measured against the
 * holdings at the moment of the call, so a payload kept for later would carry old amounts.
 */
#include "game/items/QuickShopPayment.h"
#include <memory>

NetProxy::ResourcesPtr QuickShopPayment(const ZRView::QuickShopVO& shop, int32_t gold, int32_t itemId)
{
    auto resources = std::make_shared<NetProxy::Resources>();
    resources->Set("food", shop.DiffFood());
    resources->Set("wood", shop.DiffWood());
    resources->Set("stone", shop.DiffStore());
    resources->Set("ore", shop.DiffOre());
    resources->Set("gold", gold);
    resources->Set("item_id", itemId);
    resources->Set("item_count", shop.DiffItemCount());
    return resources;
}
