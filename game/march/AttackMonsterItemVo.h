#pragma once
#include "core/records/ZRClientVO.h"
#include "core/reward/RewardParseData.h"
#include <cstdint>
#include <memory>
#include <string>

namespace ZRClient {
class ItemVO;
}

// One entry of a reward strip: an item (icon path) or a resource (sprite name) and its
// amount.
struct AttackMonsterItemVo : ZRClientVO {
    std::shared_ptr<ZRClient::ItemVO> item;
    std::string ico;
    int32_t count { 0 };
    // For other users of the record.
    int32_t sCount { 0 };
    int32_t tCount { 0 };
    std::string desc;
    // RewardType: ITEM or RESOURCE are shown.
    int32_t type { RewardType::ITEM };
};
