#pragma once
#include "game/equip/StorageBoxItem.h"
#include "game/items/ItemGridRow.h"
#include <string_view>

// A row of the storage box's grid; the box hands it StorageBoxRecords only.
class StorageBoxListGridItem final : public ItemGridRow<StorageBoxListGridItem, StorageBoxItem, StorageBoxRecord> {
public:
    // The item model's cell, filled with the stored record's own form of setData.
    static ItemProxy::Cell Make(const ItemProxy::Cell& parent, const ItemProxy::Cell& item, const std::shared_ptr<StorageBoxRecord>& record)
    {
        auto object = ItemProxy::getStorageBoxItemObject(parent, item);
        if (auto cell = object ? object->GetComponent<StorageBoxItem>() : nullptr)
            cell->setData(parent, record);
        return object;
    }
    static constexpr std::string_view TYPE_NAME = "StorageBoxListGridItem";
    std::string_view TypeName() const override { return TYPE_NAME; }
};
