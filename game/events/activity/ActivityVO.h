#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZRServer {
struct ActivityServerVO;
}

namespace ZRClient {

// One timed activity (event) of the server's list. Times are server times; id is the
// instance key the page and log requests send (0 for a record without progress).
class ActivityVO final : public ZRClientVO {
public:
    ActivityVO() = default;
    // The server's status is not kept; without ext the progress stays 0 and empty.
    explicit ActivityVO(const ZRServer::ActivityServerVO& server);

    int32_t event_type { 0 }, event_floor { 0 }, event_group { 0 }, event_id { 0 };
    std::string asset_name;
    int32_t event_date { 0 }, show_time { 0 }, start_time { 0 }, end_time { 0 }, show_end_time { 0 }, label { 0 }, access_leadboard { 0 };
    int64_t id { 0 };
    int32_t event_point { 0 }, self_point { 0 }, order { 0 }, origin_level { 0 };
    // Ascending stage thresholds.
    std::vector<int32_t> requirement;
    int32_t doubles { 0 }, difficullty { 0 }, cur_order { 0 }, event_count { 0 };

    // Against the server clock on each read; negative once the moment has passed.
    int64_t end_left_time() const;
    int64_t start_left_time() const;
    int64_t start_show_time() const;
    int64_t end_show_time() const;
    bool isStarted() const { return start_left_time() < 0; }
    // Ended, and still listed.
    bool isSettlement() const { return end_left_time() < 0 && end_show_time() > 0; }
    int64_t total_point() const;
    // The seen flag: the device's preference under id in decimal; non-zero is seen.
    int32_t tips_state() const;
    std::string activity_title() const;
    std::string activity_name() const;
    std::string activity_desc() const;
    bool isGroupActivity() const { return event_count > 0; }
    bool isTopUp() const;
    bool isCross() const { return event_type == CROSS_TYPE; }

    static constexpr int32_t CROSS_TYPE = 3;
};

using ActivityPtr = std::shared_ptr<ActivityVO>;

}
