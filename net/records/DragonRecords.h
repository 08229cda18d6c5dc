/*
 * Models a dragon's full state once, in DragonInfoApi, and reuses it in each reply: by pointer
 * where one dragon comes, by value where a list does. DragonVO is the only type here that derives
 * from ZRServerVO, so the others do not carry that base's fields. All of them are plain data that
 * the JSON codecs fill through the description lines.
 */
#pragma once
#include "core/json/JsonCodec.h"
#include "core/utils/FlatMap.h"
#include "net/records/CityRecords.h"
#include "net/records/RewardRecords.h"
#include <boost/json/value.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZRServer {

// The dragon. travel_reward, talent and skill are arrays of arrays.
struct DragonInfoApi {
    int32_t travel_reward_status { 0 };
    // Rows can differ in length, so check the size of the outer and the inner vector before
    // indexing.
    std::vector<std::vector<int32_t>> travel_reward;
    int32_t touch_cd_end_time { 0 }, talk_cd_end_time { 0 };
    // The inner numbers are 64-bit here, unlike those of travel_reward and skill; copying them
    // into int32_t could cut them off.
    std::vector<std::vector<int64_t>> talent;
    int32_t state { 0 }, stage_status { 0 };
    int64_t stage_jw_id { 0 };
    int32_t stage { 0 }, stage_step { 0 };
    std::vector<std::vector<int32_t>> skill;
    int32_t power { 0 };
    std::string name;
    int32_t max_friendship { 0 }, level { 0 }, job_start_time { 0 }, job_end_time { 0 }, have_summon_rewards { 0 }, friendship { 0 };
    // Starts at -1 so that a record never filled in does not pass for type 0.
    int32_t dragon_type { -1 };
    int64_t dragon_id { 0 };
    int32_t exp { 0 };
    std::map<std::string, boost::json::value> talent_apply_effects;
    int32_t march_status { 0 }, feed_daily_count { 0 }, feed_gold_daily_count { 0 }, feed_item_daily_count { 0 };
    std::vector<int32_t> summon_rewards_status;
};
BOOST_DESCRIBE_STRUCT(DragonInfoApi, (),
    (travel_reward_status, travel_reward, touch_cd_end_time, talk_cd_end_time, talent, state, stage_status, stage_jw_id, stage,
        stage_step, skill, power, name, max_friendship, level, job_start_time, job_end_time, have_summon_rewards, friendship,
        dragon_type, dragon_id, exp, talent_apply_effects, march_status, feed_daily_count, feed_gold_daily_count,
        feed_item_daily_count, summon_rewards_status))

// The end time of the warehouse protection.
struct ApiWareHouseVO {
    int32_t end_time { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiWareHouseVO, (), (end_time))

// The reply of dragon changes (13409).
struct DragonVO : ZRServerVO {
    std::shared_ptr<DragonInfoApi> player_dragon;
    std::shared_ptr<ApiReceiveRewardsVO> rewards;
    // Not optional, so a map left out and an empty one look alike; treat empty as nothing to
    // update.
    ZR::IdCounts item;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiBuffVO> player_buff;
    std::shared_ptr<ApiWareHouseVO> warehouse_protect;
};
BOOST_DESCRIBE_STRUCT(DragonVO, (ZRServerVO), (player_dragon, rewards, item, player_resource, player_buff, warehouse_protect))

// The two forms of the reply of 13408: one dragon, or all of them (dragon_type -1).
struct DragonInfo {
    // Null when no dragon was filled in. The name differs from the list form's player_dragons by
    // one letter, and each form has only its own field.
    std::shared_ptr<DragonInfoApi> player_dragon;
};
BOOST_DESCRIBE_STRUCT(DragonInfo, (), (player_dragon))

struct DragonInfoList {
    std::vector<DragonInfoApi> player_dragons;
};
BOOST_DESCRIBE_STRUCT(DragonInfoList, (), (player_dragons))

}

// Their codecs are compiled once, in DragonRecords.cpp.
#define ZR_DRAGON_RECORDS \
    ZRServer::DragonInfoApi, ZRServer::ApiWareHouseVO, ZRServer::DragonVO, ZRServer::DragonInfo, \
    ZRServer::DragonInfoList
ZR_JSON_EXTERN_CODECS(ZR_DRAGON_RECORDS)
