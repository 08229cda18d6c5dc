#pragma once
#include "core/utils/FlatMap.h"
#include "net/records/CityRecords.h"
#include "net/records/RewardRecords.h"
#include "core/json/JsonCodec.h"
#include "net/transport/ZRServerVO.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The quests' replies: accepting a kingdom quest, and the timed quests' three lists
// (1 alliance, 2 personal, 3 VIP) the server refreshes on a shared schedule.
namespace ZRServer {

// One timed quest of a list; status 0 to do, 1 started, 2 not listed.
struct ApiAllianceTaskVO : ZRServerVO {
    int32_t pos { 0 }, mid { 0 }, status { 0 }, time { 0 };
    std::string reward_list, alliance_reward;
};
BOOST_DESCRIBE_STRUCT(ApiAllianceTaskVO, (ZRServerVO), (pos, mid, status, time, reward_list, alliance_reward))

// A timed quest's static row, sent with the list; limit_help above 0 marks a special quest.
struct GDSAllianceTaskVO : ZRServerVO {
    int32_t id { 0 }, limit_help { 0 }, type { 0 }, main_type { 0 };
};
BOOST_DESCRIBE_STRUCT(GDSAllianceTaskVO, (ZRServerVO), (id, limit_help, type, main_type))

// One list; gds_list runs parallel to list. Either may be left out.
struct GetAllianceTaskListVO : ZRServerVO {
    int32_t refresh { 0 };
    std::optional<std::vector<ApiAllianceTaskVO>> list;
    std::optional<std::vector<GDSAllianceTaskVO>> gds_list;
};
BOOST_DESCRIBE_STRUCT(GetAllianceTaskListVO, (ZRServerVO), (refresh, list, gds_list))

// 16094: every list, keyed by its type as decimal text.
struct GetAllianceTaskDicVO : ZRServerVO {
    std::map<std::string, GetAllianceTaskListVO> mission_dic;
};
BOOST_DESCRIBE_STRUCT(GetAllianceTaskDicVO, (ZRServerVO), (mission_dic))

// 13152: accepting a kingdom quest.
struct AcceptTaskVO : ZRServerVO {
    std::shared_ptr<ApiResourceVO> player_resource;
    std::optional<ZR::IdCounts> inventory;
    std::optional<std::vector<ApiTaskVO>> mission_list;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(AcceptTaskVO, (ZRServerVO), (player_resource, inventory, mission_list, player_config))

// 16092: collecting a finished timed quest.
struct AcceptAllianceTaskVO : ZRServerVO {
    int32_t refresh { 0 };
    std::shared_ptr<AllianceInfoVO> alliance;
    std::optional<std::vector<ApiAllianceTaskVO>> list;
    std::shared_ptr<ApiReceiveRewardsVO> rewards;
    std::shared_ptr<ApiJobVO> job;
};
BOOST_DESCRIBE_STRUCT(AcceptAllianceTaskVO, (ZRServerVO), (refresh, alliance, list, rewards, job))

// 16091: starting a timed quest; job is the city's job that runs it.
struct StartAllianceTaskVO : ZRServerVO {
    int32_t refresh { 0 };
    std::optional<std::vector<ApiAllianceTaskVO>> list;
    std::shared_ptr<ApiJobVO> job;
};
BOOST_DESCRIBE_STRUCT(StartAllianceTaskVO, (ZRServerVO), (refresh, list, job))

// 16093: a list refreshed for gold.
struct RefreshAllianceTaskListVO : ZRServerVO {
    int32_t refresh { 0 };
    std::optional<std::vector<ApiAllianceTaskVO>> list;
    std::optional<std::vector<GDSAllianceTaskVO>> gds_list;
    std::shared_ptr<ApiResourceVO> player_resource;
};
BOOST_DESCRIBE_STRUCT(RefreshAllianceTaskListVO, (ZRServerVO), (refresh, list, gds_list, player_resource))

}

// Their codecs are compiled once, in TaskRecords.cpp.
#define ZR_TASK_RECORDS                                                                                                        \
    ZRServer::ApiAllianceTaskVO, ZRServer::GDSAllianceTaskVO, ZRServer::GetAllianceTaskListVO, ZRServer::GetAllianceTaskDicVO, \
        ZRServer::AcceptTaskVO, ZRServer::AcceptAllianceTaskVO, ZRServer::StartAllianceTaskVO, ZRServer::RefreshAllianceTaskListVO
ZR_JSON_EXTERN_CODECS(ZR_TASK_RECORDS)
