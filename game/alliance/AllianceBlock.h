#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>

// The kinds of entries of the alliance block list.
enum class BLACK_LIST_SUBCHANNEL : int32_t { NONE = 0, ALLIANCE_PLAYER = 1, ALLIANCE_ALL = 2 };

namespace ZRClient {

// An entry of the alliance block list.
struct AllianceBlock : ZRClientVO { };

}

// The entry a block-list row asks its list to lift.
struct AllianceUnBlock {
    BLACK_LIST_SUBCHANNEL type { BLACK_LIST_SUBCHANNEL::NONE };
    int64_t blockID { 0 };
};
