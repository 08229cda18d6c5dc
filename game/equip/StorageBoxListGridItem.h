#pragma once
#include "game/equip/StorageBoxItem.h"
#include "game/items/ItemGridRow.h"
#include <string_view>

// A row of the storage box's grid.
class StorageBoxListGridItem final : public ItemGridRow<StorageBoxListGridItem, StorageBoxItem, ZRClientVO> {
public:
    static ItemProxy::Cell Make(const ItemProxy::Cell& parent, const ItemProxy::Cell& item, const std::shared_ptr<ZRClientVO>& record)
    {
        return ItemProxy::setStorageBoxItem(parent, item, record);
    }
    static constexpr std::string_view TYPE_NAME = "StorageBoxListGridItem";
    std::string_view TypeName() const override { return TYPE_NAME; }
};
