/*
 * Carries item changes to listeners in one of three payloads, chosen by the constructor: one
 * stack, a list or an id-to-count map. The other two fields stay empty, so a listener has to know
 * from the name which one to read.
 */
#pragma once
#include "core/mvc/Notification.h"
#include "core/utils/FlatMap.h"
#include "game/items/ItemVO.h"
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Item changes: a changed stack, a list of differences or an inventory map.
class ItemNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view PLAYER_ITEM_CHANGE = "player_item_change";
    static constexpr std::string_view PLAYER_ITEM_NEW_POINT_CHANGE = "player_item_new_point_change";
    static constexpr std::string_view MATERIAL_COMBINE_UPDATE = "material_combine_update";
    static constexpr std::string_view MATERIAL_DECOMPOSE_UPADTE = "material_decompose_update";
    static constexpr std::string_view GEM_COMBINE_UPDATE = "gem_combine_update";

    ItemNotication(std::string_view name, ItemPtr changed) : Notification(name), item(std::move(changed)) { }
    ItemNotication(std::vector<ItemPtr> list, std::string_view name) : Notification(name), _itemList(std::move(list)) { }
    ItemNotication(std::string_view name, ZR::IdCounts items, int32_t) : Notification(name), inventory(std::move(items)) { }

    // For player_item_change from ItemProxy this is the stack with its new count; 0 means it was
    // just removed.
    ItemPtr item;
    std::vector<ItemPtr> _itemList;
    ZR::IdCounts inventory;
};
