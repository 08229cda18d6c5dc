#pragma once
#include "core/json/JsonCodec.h"
#include "core/utils/FlatMap.h"
#include "net/records/CityRecords.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Replies of the requests that features send themselves at start-up and in the tutorial.
namespace ZRServer {

// 13008 (and the reward collections that answer with the inventory alone): item counts
// by item id.
struct ReceiveInitItemVO : ZRServerVO {
    ZR::IdCounts inventory;
};
BOOST_DESCRIBE_STRUCT(ReceiveInitItemVO, (ZRServerVO), (inventory))

// 13090: the initial buffs.
struct ReceiveInitBuffVO : ZRServerVO {
    std::vector<ApiBuffVO> buff_list;
};
BOOST_DESCRIBE_STRUCT(ReceiveInitBuffVO, (ZRServerVO), (buff_list))

// 13110: skill levels by skill id.
struct ReceiveInitSkillVO : ZRServerVO {
    ZR::IdCounts skills;
};
BOOST_DESCRIBE_STRUCT(ReceiveInitSkillVO, (ZRServerVO), (skills))

// 13120: research levels by research id.
struct ReceiveInitResearchVO : ZRServerVO {
    ZR::IdCounts techs;
};
BOOST_DESCRIBE_STRUCT(ReceiveInitResearchVO, (ZRServerVO), (techs))

// 13151: the task list.
struct ReceiveInitTaskVO : ZRServerVO {
    std::vector<ApiTaskVO> mission_list;
};
BOOST_DESCRIBE_STRUCT(ReceiveInitTaskVO, (ZRServerVO), (mission_list))

// 13107, the first-time tutorial completed (13108 is answered with ApiPlayerConfig).
struct FTEServerVO : ZRServerVO {
    ZR::IdCounts inventory;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(FTEServerVO, (ZRServerVO), (inventory, player_config))

}

// Their codecs are compiled once, in InitRecords.cpp.
#define ZR_INIT_RECORDS \
    ZRServer::ReceiveInitItemVO, ZRServer::ReceiveInitBuffVO, ZRServer::ReceiveInitSkillVO, ZRServer::ReceiveInitResearchVO, \
    ZRServer::ReceiveInitTaskVO, ZRServer::FTEServerVO
ZR_JSON_EXTERN_CODECS(ZR_INIT_RECORDS)
