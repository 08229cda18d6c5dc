#pragma once
#include <any>
#include <cstdint>
#include <vector>

// What the item dialog ("playeritemdialog" / "player_item") is opened with.
struct PlayerItemData {
    int32_t type { 0 };
    bool isMultiUse { false };
    // Item ids the dialog does not list.
    std::vector<int32_t> hideItems;
    // The target; for a gift, [player id as decimal text, player name].
    std::any obj;
};
