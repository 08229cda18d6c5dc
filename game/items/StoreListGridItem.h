/*
 * Adapts the generic grid row to the store by passing each request for a cell, with its parent,
 * item and offer, to ItemProxy::setStoreItem.
 */
#pragma once
#include "game/items/ItemGridRow.h"
#include "game/items/StoreItem.h"
#include "game/items/StoreVO.h"
#include <string_view>

// A row of the store's grid.
class StoreListGridItem final : public ItemGridRow<StoreListGridItem, StoreItem, ZRClient::StoreVO> {
public:
    static ItemProxy::Cell Make(const ItemProxy::Cell& parent, const ItemProxy::Cell& item, const std::shared_ptr<ZRClient::StoreVO>& record)
    {
        return ItemProxy::setStoreItem(parent, item, record);
    }
    // A constant next to the virtual method, so the name can be read without a row object.
    static constexpr std::string_view TYPE_NAME = "StoreListGridItem";
    std::string_view TypeName() const override { return TYPE_NAME; }
};
