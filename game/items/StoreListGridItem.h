#pragma once
#include "game/items/ItemGridRow.h"
#include "game/items/StoreItem.h"
#include <string_view>

// A row of the store's grid.
class StoreListGridItem final : public ItemGridRow<StoreListGridItem, StoreItem, &ItemProxy::setStoreItem> {
public:
    static constexpr std::string_view TYPE_NAME = "StoreListGridItem";
    std::string_view TypeName() const override { return TYPE_NAME; }
};
