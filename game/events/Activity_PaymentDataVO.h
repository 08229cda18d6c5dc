#pragma once
#include "game/events/ActivityVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZRServer {
struct Activity_PaymentDataServerVO;
}

// The page of one point activity and its rows, as the activity views read them.
namespace ZRView {

struct Activity_PaymentDemandVO {
    int32_t type { 0 }, id { 0 }, count { 0 }, point { 0 }, cur_point { 0 }, max_point { 0 };
};

struct Activity_PaymentAlliancePointVO {
    int32_t order { 0 }, player_id { 0 };
    std::string player_name;
    int32_t point { 0 };
    std::string alliance_tag;
    int32_t avatar { 0 };
};

struct Activity_kvkVO {
    int32_t id { 0 }, flag { 0 };
    std::string king_name, alliance_tag;
    int32_t event_point { 0 };
};

struct Activity_PaymentDataVO {
    Activity_PaymentDataVO() = default;
    explicit Activity_PaymentDataVO(const ZRServer::Activity_PaymentDataServerVO& server);

    // The activity the page belongs to: an empty one until the receiver puts it here.
    ZRClient::ActivityPtr info { std::make_shared<ZRClient::ActivityVO>() };
    std::vector<Activity_PaymentDemandVO> demande;
    // By order, ascending.
    std::vector<Activity_PaymentAlliancePointVO> alliance_points;
    int32_t event_group_point { 0 }, event_group_access_point { 0 };
    int64_t id { 0 };
    std::vector<std::string> reward_content, order_reward_content, event_group_reward_content, order_reward_range, event_group_reward_range;
    std::vector<Activity_kvkVO> kvklist;
    bool isShowLordReward { false };
};

using PaymentDataPtr = std::shared_ptr<Activity_PaymentDataVO>;

}
