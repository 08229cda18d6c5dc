#pragma once
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include "core/utils/FlatMap.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace ZRClient {

// One allied troop group stationed in the player's city; dragon_type -1: no dragon.
struct EmbassyReinforceVO : ZRClientVO {
    int64_t job_id { 0 };
    int64_t march_id { 0 };
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t player_icon { 0 };
    int32_t march_type { 0 };
    ZR::IdCounts troops;
    int32_t dragon_type { -1 };
    int32_t dragon_level { 0 };
    bool openState { false };

    // The sum of the counts.
    int64_t TroopNums() const
    {
        int64_t total = 0;
        for (const auto& [troop, count] : troops)
            total += count;
        return total;
    }
};

// A troop cell's figures; declared for the cells, not filled.
struct EmbassyReinforceTroopVO : ZRClientVO {
    int32_t troopNum { 0 };
    std::string ico;
};
using EmbassyReinforcePtr = std::shared_ptr<EmbassyReinforceVO>;

}
