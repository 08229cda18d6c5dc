#pragma once
#include "core/utils/FlatMap.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The ranking logs of the past runs of an activity.
namespace ZRClient {

// One ranked player of a run; items are reward counts by item id text.
struct Activity_PaymentLogSubVO {
    int32_t order { 0 };
    int64_t p_id { 0 };
    std::string name, tag;
    ZR::IdCounts items;
    int32_t world { 0 };
};

struct Activity_PaymentLogVO {
    int64_t id { 0 };
    int32_t event_date { 0 }, start_time { 0 }, end_time { 0 }, current_order { 0 }, total_count { 0 };
    std::vector<int32_t> world_rank;
    std::vector<Activity_PaymentLogSubVO> leaderboard;
};

// The logs of one activity kind; isLord for the group (lord) ranking.
struct Activity_PaymentLogListVO {
    int32_t type { 0 };
    bool isLord { false };
    std::vector<Activity_PaymentLogVO> logs;
};

using PaymentLogListPtr = std::shared_ptr<Activity_PaymentLogListVO>;

}
