#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "net/records/MapRecords.h"
#include "net/transport/ZRServerVO.h"
#include <boost/json/value.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The timed activities (events): the list, one point activity's page, the ranking logs;
// and the player's fog view points (13402).
namespace ZRServer {

// The player's progress in one activity; req_point are the stages' thresholds.
struct ActivityExtServerVO : ZRServerVO {
    int32_t point { 0 }, self_point { 0 };
    int64_t key_id { 0 };
    std::vector<int32_t> req_point;
    int32_t origin_level { 0 }, difficulty { 0 }, doubles { 0 }, order_id { 0 }, event_count { 0 };
};
BOOST_DESCRIBE_STRUCT(ActivityExtServerVO, (ZRServerVO), (point, self_point, key_id, req_point, origin_level, difficulty, doubles, order_id, event_count))

// One activity; times are server times, asset_name keys its texts and pictures.
struct ActivityServerVO : ZRServerVO {
    int32_t event_type { 0 }, event_floor { 0 }, event_group { 0 }, event_id { 0 };
    std::string asset_name;
    int32_t event_order { 0 }, event_date { 0 }, show_time { 0 }, show_end_time { 0 }, start_time { 0 }, end_time { 0 };
    int32_t status { 0 }, label { 0 }, access_leadboard { 0 };
    std::shared_ptr<ActivityExtServerVO> ext;
};
BOOST_DESCRIBE_STRUCT(ActivityServerVO, (ZRServerVO),
    (event_type, event_floor, event_group, event_id, asset_name, event_order, event_date, show_time, show_end_time, start_time, end_time,
        status, label, access_leadboard, ext))

struct ActivityListServerVO : ZRServerVO {
    std::optional<std::vector<ActivityServerVO>> list;
};
BOOST_DESCRIBE_STRUCT(ActivityListServerVO, (ZRServerVO), (list))

// One way to earn points.
struct Activity_PaymentDemandeServerVO : ZRServerVO {
    int32_t type { 0 }, id { 0 }, count { 0 }, point { 0 }, current_point { 0 }, max_point { 0 };
};
BOOST_DESCRIBE_STRUCT(Activity_PaymentDemandeServerVO, (ZRServerVO), (type, id, count, point, current_point, max_point))

// One entry of the alliance ranking.
struct Activity_PaymentAlliancePointServerVO {
    int32_t order { 0 }, player_id { 0 };
    ZR::OutsideText player_name;
    int32_t point { 0 }, avatar { 0 };
};
BOOST_DESCRIBE_STRUCT(Activity_PaymentAlliancePointServerVO, (), (order, player_id, player_name, point, avatar))

// One kingdom of a cross-kingdom ranking.
struct Activity_kvk_info : ZRServerVO {
    int32_t id { 0 }, flag { 0 };
    ZR::OutsideText king_name, alliance_tag;
    int32_t point { 0 };
};
BOOST_DESCRIBE_STRUCT(Activity_kvk_info, (ZRServerVO), (id, flag, king_name, alliance_tag, point))

// The page of one point activity.
struct Activity_PaymentDataServerVO : ZRServerVO {
    std::vector<Activity_PaymentDemandeServerVO> demande;
    std::vector<std::string> reward_content, order_reward_content;
    int64_t id { 0 };
    std::vector<Activity_PaymentAlliancePointServerVO> alliance_list;
    int32_t event_group_point { 0 };
    std::vector<std::string> event_group_reward_content;
    int32_t event_group_access_point { 0 };
    std::vector<std::string> order_reward_range, event_group_reward_range;
    std::vector<Activity_kvk_info> world_rank_info;
};
BOOST_DESCRIBE_STRUCT(Activity_PaymentDataServerVO, (ZRServerVO),
    (demande, reward_content, order_reward_content, id, alliance_list, event_group_point, event_group_reward_content, event_group_access_point,
        order_reward_range, event_group_reward_range, world_rank_info))

// One ranked player of a past run; items are reward counts by item id text, kept as
// sent: their order is the order they are shown in.
struct Activity_PaymentPlayerServerVO : ZRServerVO {
    int32_t order { 0 };
    int64_t p_id { 0 };
    ZR::OutsideText name, tag;
    boost::json::value items;
    int32_t world { 0 };
};
BOOST_DESCRIBE_STRUCT(Activity_PaymentPlayerServerVO, (ZRServerVO), (order, p_id, name, tag, items, world))

// One past run of an activity.
struct Activity_PaymentLogServerVO : ZRServerVO {
    int64_t id { 0 };
    int32_t event_date { 0 }, start_time { 0 }, end_time { 0 }, current_order { 0 }, total_count { 0 };
    std::vector<int32_t> world_rank;
    std::optional<std::vector<Activity_PaymentPlayerServerVO>> leaderboard;
};
BOOST_DESCRIBE_STRUCT(Activity_PaymentLogServerVO, (ZRServerVO),
    (id, event_date, start_time, end_time, current_order, total_count, world_rank, leaderboard))

struct Activity_PaymentListLogVO : ZRServerVO {
    std::optional<std::vector<Activity_PaymentLogServerVO>> list;
};
BOOST_DESCRIBE_STRUCT(Activity_PaymentListLogVO, (ZRServerVO), (list))

struct MapViewPointVO : ZRServerVO {
    std::optional<std::vector<ApiMapViewPoint>> views;
};
BOOST_DESCRIBE_STRUCT(MapViewPointVO, (ZRServerVO), (views))

}

// Their codecs are compiled once, in ActivityRecords.cpp.
#define ZR_ACTIVITY_RECORDS \
    ZRServer::ActivityExtServerVO, ZRServer::ActivityServerVO, ZRServer::ActivityListServerVO, ZRServer::Activity_PaymentDemandeServerVO, \
    ZRServer::Activity_PaymentAlliancePointServerVO, ZRServer::Activity_kvk_info, ZRServer::Activity_PaymentDataServerVO, \
    ZRServer::Activity_PaymentPlayerServerVO, ZRServer::Activity_PaymentLogServerVO, ZRServer::Activity_PaymentListLogVO, ZRServer::MapViewPointVO
ZR_JSON_EXTERN_CODECS(ZR_ACTIVITY_RECORDS)
