#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// One research at one level as the research views show it; the proxy caches one per
// research and level.
struct AllianceResearchVO : ZRClientVO {
    AllianceResearchVO(int32_t id, int32_t level);

    int32_t id { 0 };
    int32_t level { 0 };
    // The row's NAME translated; its key without a row.
    std::string Name;
    // The row's TYPE; 0 without a row.
    int32_t Type { 0 };

    bool isRecommend() const;
};

}
