/*
 * Fits the general grid row to buffs by naming the row, cell and record types and leaving the
 * making of a cell to ItemProxy.
 */
#pragma once
#include "game/items/ItemGridRow.h"
#include "game/property/BuffItem.h"
#include "game/property/BuffVO.h"
#include <string_view>

// A row of the buff grid; its cells are keyed by buff type.
class BuffListGridItem final : public ItemGridRow<BuffListGridItem, BuffItem, ZRClient::BuffVO> {
public:
    static ItemProxy::Cell Make(const ItemProxy::Cell& parent, const ItemProxy::Cell& item, const std::shared_ptr<ZRClient::BuffVO>& record)
    {
        return ItemProxy::setBuffItem(parent, item, record);
    }
    static constexpr std::string_view TYPE_NAME = "BuffListGridItem";
    // Gives the general lookup a name of its own, which BuffItemListView uses to search its
    // visible rows.
    std::shared_ptr<BuffItem> getBuffItem(int32_t type) { return getItem(type); }
    std::string_view TypeName() const override { return TYPE_NAME; }
};
