#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <map>
#include <memory>

namespace ZRClient {

// One level of a rune set, as the rune table lists it, with the bonuses it grants.
struct RuneSet final : ZRClientVO {
    int32_t id { 0 };
    int32_t level { 0 };
    // Effect id -> value, from the row's BUFF cell.
    std::map<int32_t, float> buffDic;
};

using RuneSetPtr = std::shared_ptr<RuneSet>;

}
