#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// A monster on the map as its static row describes it; made on each ask, never cached.
struct MonsterVO : ZRClientVO {
    int64_t id { 0 };
    int32_t typeId { 0 };
    bool isFogTower { false };
    // Translated; empty without a row.
    std::string name;
    int32_t level { 0 };
};

}
