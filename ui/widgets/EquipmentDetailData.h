#pragma once
#include <any>
#include <cstdint>

// What the equipment detail dialog opens on: a piece of equipment or an item (a gem),
// as the equipment and item models hand out their records; an empty one is none.
// The type picks the look: a piece just made, a reward preview of a piece or of a gem,
// else (0) an owned piece with its actions.
struct EquipmentDetailData final {
    static constexpr int32_t TYPE_NEW_EQUIP = 1;
    // The kinds the reward row opens the dialog with.
    static constexpr int32_t TYPE_REWARD_EQUIP = 2;
    static constexpr int32_t TYPE_REWARD_GEM = 3;

    EquipmentDetailData() = default;

    std::any equipVO;
    std::any itemVO;
    int32_t type { 0 };
};
