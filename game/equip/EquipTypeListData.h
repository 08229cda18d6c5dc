#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct EquipClassGDS;

// The main kinds of the equipment lists.
struct EquipMainTypeConstants {
    static constexpr int32_t NORMAL = 0;
    static constexpr int32_t ACTIVITY = 1;
    static constexpr int32_t SUIT = 2;
    static constexpr int32_t PLAYER = 3;
};

// Data of the equipment lists: "player_equip_list_content", "equip_type_list_content"
// and "equip_activity_board_content". playerEquipmentID carries the set number in the
// set view; equips the class rows of an event group or a set.
struct EquipTypeListData {
    EquipTypeListData() = default;
    EquipTypeListData(int32_t type, int32_t view, int64_t id, std::vector<std::shared_ptr<EquipClassGDS>> rows)
        : equipType(type), viewType(view), playerEquipmentID(id), equips(std::move(rows)) { }

    int32_t equipType { 0 };
    int32_t viewType { EquipMainTypeConstants::NORMAL };
    int64_t playerEquipmentID { 0 };
    std::vector<std::shared_ptr<EquipClassGDS>> equips;
};
