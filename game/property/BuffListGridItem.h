#pragma once
#include "game/items/ItemGridRow.h"
#include "game/property/BuffItem.h"
#include <string_view>

// A row of the buff grid; its cells are keyed by buff type.
class BuffListGridItem final : public ItemGridRow<BuffListGridItem, BuffItem, &ItemProxy::setBuffItem> {
public:
    static constexpr std::string_view TYPE_NAME = "BuffListGridItem";
    std::shared_ptr<BuffItem> getBuffItem(int32_t type) { return getItem(type); }
    std::string_view TypeName() const override { return TYPE_NAME; }
};
