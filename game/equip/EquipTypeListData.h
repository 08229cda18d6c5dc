#pragma once
#include <cstdint>

// The main kinds of the equipment lists.
struct EquipMainTypeConstants {
    static constexpr int32_t NORMAL = 0;
    static constexpr int32_t PLAYER = 3;
};

// Data of the equipment lists: "player_equip_list_content", "equip_type_list_content"
// and "equip_activity_board_content".
struct EquipTypeListData {
    int32_t equipType { 0 };
    int32_t viewType { EquipMainTypeConstants::NORMAL };
};
