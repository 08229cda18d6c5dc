#pragma once
#include "core/records/ZRClientVO.h"
#include "core/time/Settings.h"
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
    explicit ActivityVO(const ZRServer::ActivityServerVO& server);

    int32_t event_type { 0 }, event_floor { 0 }, event_group { 0 }, event_id { 0 };
    std::string asset_name;
    int32_t event_date { 0 }, show_time { 0 }, start_time { 0 }, end_time { 0 }, show_end_time { 0 }, label { 0 }, access_leadboard { 0 };
    int64_t id { 0 };
    int32_t event_point { 0 }, self_point { 0 }, order { 0 }, origin_level { 0 };
    std::vector<int32_t> requirement;
    int32_t doubles { 0 }, difficullty { 0 }, cur_order { 0 }, event_count { 0 };

    // Negative once the activity has ended.
    int64_t end_left_time() const { return int64_t { end_time } - Settings::ServerTime(); }
    bool isTopUp() const;
};

using ActivityPtr = std::shared_ptr<ActivityVO>;

}
