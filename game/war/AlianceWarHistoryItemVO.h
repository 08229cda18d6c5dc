#pragma once
#include "core/records/ZRViewVO.h"
#include <cstdint>
#include <string>

// One battle of the alliance's war history as its row shows it: the attacker and the
// defender each with the word of how it ended over the name.
struct AlianceWarHistoryItemVO : ZRViewVO {
    int64_t his_id { 0 };
    int32_t war_type { 0 };
    std::string attacker;
    std::string defender;
    int32_t time { 0 };
};
