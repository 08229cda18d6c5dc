#pragma once
#include "game/events/activity/Activity_PaymentDataVO.h"
#include <cstdint>
#include <vector>

// Rewards by castle level; nothing of the events makes or fills one.
struct ActivityRewardGDSVO final {
    int32_t REWARD_ID { 0 };
    ZRView::RewardArrays ALLIANCE_GIFT;
    // One reward table a castle level, level 1 first.
    std::vector<ZRView::RewardArrays> REWARD_LIST;

    // The table of the city's castle level; empty without a castle or a table.
    ZRView::RewardArrays getRewardList() const;
    // Entry level - 1; empty for a level without a table.
    ZRView::RewardArrays getRewardList(int32_t level) const;
};
