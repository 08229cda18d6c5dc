#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

// What the item dialog ("playeritemdialog" / "player_item") is opened with.
struct PlayerItemData {
    enum class ItemDataType : int32_t { SENDGIFT = 0 };

    int32_t type { static_cast<int32_t>(ItemDataType::SENDGIFT) };
    // The count chooser is offered for every item.
    bool isMultiUse { false };
    // Item ids the dialog does not list.
    std::vector<int32_t> hideItems;
    // When set, only these are listed.
    std::optional<std::vector<int32_t>> showItems;
    // The target; for a gift, [player id as decimal text, player name].
    std::any obj;
};
