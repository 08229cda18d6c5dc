#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

namespace ZRClient {

// One material spent on a craft: its slot (0..3), the material item and how many.
struct CraftMaterial {
    int32_t pos { 0 };
    int32_t m_id { 0 };
    int32_t count { 0 };
};
BOOST_DESCRIBE_STRUCT(CraftMaterial, (), (pos, m_id, count))

// The payload of a crafting job. equip_type is the equipment class being made;
// sub_equip_gds_id the lower piece spent, 0 for none.
struct EquipWorker {
    int32_t equip_type { 0 };
    std::vector<CraftMaterial> material_list;
    int32_t sub_equip_gds_id { 0 };
};
BOOST_DESCRIBE_STRUCT(EquipWorker, (), (equip_type, material_list, sub_equip_gds_id))

}
