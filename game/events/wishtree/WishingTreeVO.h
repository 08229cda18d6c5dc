#pragma once
#include "core/records/ZRClientVO.h"
#include <array>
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

    int32_t self_wish_count() const { return free + gold; }
    // The gold price of the next wish: free while free wishes are left, then 2, 4, 6, ...
    int32_t self_glod_count() const;
    // [base yield at this row's level, the increment per paid wish]; {0, 0} without a row.
    std::array<int32_t, 2> gds_value() const;
    // The next wish's yield; silver's base takes the silver-wish bonus first.
    int32_t self_resource_count() const;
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

    // The experience that completes the level; 1 without its row, so a bar never divides by 0.
    int32_t total_exp() const;
    int32_t total_free_count() const { return item_count + free_count; }
    bool isConsumedGold() const;
    // The row of a resource; null for a type outside 1-5.
    const WishingTreeResourceVO* Row(int32_t type) const;
};

}
