#pragma once
#include "core/json/JsonCodec.h"
#include "core/records/ZRClientVO.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

// A quest's definition. Not a table row: the server sends it inside each task record
// under "current_gds", the member names being the JSON keys. mission_type decides what
// type_target and count mean (type 1: a building type and the level to reach).
struct TaskGDS : ZRClientVO {
    int32_t mission_id { 0 };
    int32_t on_off { 0 }, start_lv { 0 }, end_lv { 0 }, classification { 0 }, classification_first { 0 };
    int32_t mission_next { 0 }, cycle { 0 }, mission_time { 0 }, mission_lv { 0 };
    int32_t mission_type { 0 }, type_target { 0 }, count { 0 };
    std::string script, mission_name;
    int32_t reward_exp { 0 }, reward_food { 0 }, reward_wood { 0 }, reward_stone { 0 }, reward_ore { 0 };
    int32_t reward_silver { 0 }, reward_gold { 0 }, reward_clan { 0 };
    int32_t item_id1 { 0 }, item_count1 { 0 }, item_id2 { 0 }, item_count2 { 0 };
    int32_t item_id3 { 0 }, item_count3 { 0 }, item_id4 { 0 }, item_count4 { 0 };
};
BOOST_DESCRIBE_STRUCT(TaskGDS, (),
    (mission_id, on_off, start_lv, end_lv, classification, classification_first, mission_next, cycle, mission_time, mission_lv,
        mission_type, type_target, count, script, mission_name, reward_exp, reward_food, reward_wood, reward_stone, reward_ore,
        reward_silver, reward_gold, reward_clan, item_id1, item_count1, item_id2, item_count2, item_id3, item_count3, item_id4,
        item_count4))

// Their codecs are compiled once, in TaskGDS.cpp.
#define ZR_TASK_GDS_RECORDS TaskGDS
ZR_JSON_EXTERN_CODECS(ZR_TASK_GDS_RECORDS)
