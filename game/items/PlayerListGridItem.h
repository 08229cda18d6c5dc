/*
 * Fits the generic grid row to the item bag: building a cell is handed straight to
 * ItemProxy::setPlayerItem, and the class adds no state of its own to the base.
 */
#pragma once
#include "game/items/ItemGridRow.h"
#include "game/items/PlayerItem.h"
#include <string_view>

// A row of the item bag's grid.
class PlayerListGridItem final : public ItemGridRow<PlayerListGridItem, PlayerItem, ZRClient::ItemVO> {
public:
    static ItemProxy::Cell Make(const ItemProxy::Cell& parent, const ItemProxy::Cell& item, const std::shared_ptr<ZRClient::ItemVO>& record)
    {
        return ItemProxy::setPlayerItem(parent, item, record);
    }
    static constexpr std::string_view TYPE_NAME = "PlayerListGridItem";
    std::string_view TypeName() const override { return TYPE_NAME; }
};
