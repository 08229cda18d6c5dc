#pragma once
#include "core/text/OutsideText.h"
#include "game/events/activity/ActivityVO.h"
#include "game/events/activity/Activity_PaymentRewardViewVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZRServer {
struct Activity_PaymentDataServerVO;
}

// The page of one point activity and its rows, as the activity views read them.
namespace ZRView {

struct Activity_PaymentDemandVO {
    int32_t type { 0 }, id { 0 }, count { 0 }, point { 0 }, cur_point { 0 }, max_point { 0 };

    // "event.demande." + type, its placeholders filled from id and count.
    std::string desc() const;
};

struct Activity_PaymentAlliancePointVO {
    int32_t order { 0 }, player_id { 0 };
    ZR::OutsideText player_name;
    int32_t point { 0 };
    // The reply has none: always empty.
    ZR::OutsideText alliance_tag;
    int32_t avatar { 0 };
};

struct Activity_kvkVO {
    int32_t id { 0 }, flag { 0 };
    ZR::OutsideText king_name, alliance_tag;
    int32_t event_point { 0 };
};

// Per reward, one {kind, id, amount} array each.
using RewardArrays = std::vector<std::vector<int32_t>>;

struct Activity_PaymentDataVO final {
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
    // The leaderboard rewards shown are the group (lord) part's.
    bool isShowLordReward { false };

    int64_t left_time() const;
    // The thresholds reached by the points.
    int32_t phase() const;

    // Parsed from their texts on first read and kept (never rebuilt): one entry a text,
    // empty for a text that does not parse.
    const std::vector<RewardArrays>& rewardGDSList() const;
    const std::vector<RewardArrays>& orderRewardGDSList() const;
    const std::vector<RewardArrays>& lordRewardGDSList() const;
    const std::vector<std::vector<int32_t>>& order_range() const;
    const std::vector<std::vector<int32_t>>& group_range() const;

    // A new list on each read: the lord or the order rewards with their rank notices.
    std::vector<Activity_PaymentRewardViewVO> order_view_rewards() const;

private:
    mutable std::optional<std::vector<RewardArrays>> _rewardGDSList, _order_rewardGDSList, _lord_rewardGDSList;
    mutable std::optional<std::vector<std::vector<int32_t>>> _order_reward_range, _event_group_reward_range;
};

using PaymentDataPtr = std::shared_ptr<Activity_PaymentDataVO>;

}
