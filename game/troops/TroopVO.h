#pragma once
#include "content/tables/CostRecords.h"
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace ZRClient {

// The city's troops (or traps) of one type.
struct TroopVO : ZRClientVO {
    int32_t type_id { 0 };
    int32_t count { 0 };
    // The training cost of one troop.
    std::map<CostConstants, int32_t> cost;

    // The translation of "troops." + type_id + ".name".
    std::string name() const;
};

using TroopPtr = std::shared_ptr<TroopVO>;

}
