#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ZRView {

// One row of a reward list: its rewards and the ranks (or place) they are for.
struct Activity_PaymentRewardViewVO {
    // One integer array a reward.
    std::vector<std::vector<int32_t>> rewards;
    std::string notice;

    // "event.rewardlist.number" with the notice as its number.
    std::string number() const;
};

}
