#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <vector>

namespace ZRClient {

// One resource of the wishing tree with today's wishes of it.
struct WishingTreeResourceVO {
    int32_t type { 0 };
    int32_t free { 0 };
    int32_t item { 0 };
    int32_t gold { 0 };
    int32_t level { 0 };
    int32_t left_free_times { 0 };
};

// The wishing tree as the server last sent it. Its rows (food, wood, stone, ore, silver)
// are made with it and only updated in place, so views may hold them.
struct WishingTreeVO : ZRClientVO {
    int32_t item_count { 0 };
    int32_t free_count { 0 };
    int32_t last_wish_time { 0 };
    int32_t wish_exp { 0 };
    int32_t wish_level { 0 };
    std::vector<WishingTreeResourceVO> resource_list { { 1 }, { 2 }, { 3 }, { 4 }, { 5 } };
    int32_t reward_rate { 0 };
};

}
