#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>

struct EquipGemGDS;

namespace ZRClient {

// A held gem: its item id, count and gem row (null when the gem table lacks it).
class EquipGemVO final : public ZRClientVO {
public:
    EquipGemVO(int32_t equip_gem_id, int32_t count);

    int32_t ID { 0 };
    int32_t count { 0 };
    std::shared_ptr<EquipGemGDS> gds;
};

using EquipGemPtr = std::shared_ptr<EquipGemVO>;

}
