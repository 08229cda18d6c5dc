#pragma once
#include "content/tables/CostRecords.h"
#include "core/ZRClientVO.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

// GDS_wishtree, by header: one row per tree level. Wishes for resource kinds 1 to 5
// yield WISH_FOOD, WISH_WOOD, WISH_STONE, WISH_ORE, WISH_SILVER.
struct WishingTreeGDS {
    int32_t LEVEL { 0 };
    int32_t XP_REQUIRED { 0 };
    int32_t FREE { 0 };
    int32_t WISH_FOOD { 0 };
    int32_t WISH_WOOD { 0 };
    int32_t WISH_STONE { 0 };
    int32_t WISH_ORE { 0 };
    int32_t WISH_SILVER { 0 };
};
BOOST_DESCRIBE_STRUCT(WishingTreeGDS, (), (LEVEL, XP_REQUIRED, FREE, WISH_FOOD, WISH_WOOD, WISH_STONE, WISH_ORE, WISH_SILVER))

// GDS_level_achievement, by header: COUNT is the castle level to reach.
struct LevelAchievementGDS {
    int32_t ID { 0 };
    int32_t C_LEVEL { 0 };
    int32_t LOCATION { 0 };
    int32_t MISSION_TYPE { 0 };
    int32_t TYPE_TARGET { 0 };
    int32_t COUNT { 0 };
    std::string REWARD;

    RewardList ParseReward() const;
};
BOOST_DESCRIBE_STRUCT(LevelAchievementGDS, (), (ID, C_LEVEL, LOCATION, MISSION_TYPE, TYPE_TARGET, COUNT, REWARD))

// GDS_adviser, by header: one row per tip; tips apply from LEVEL_BEGIN up to, not
// including, LEVEL_OVER, lower PRIORITY first.
struct AdviserGDS {
    int32_t ID { 0 };
    int32_t LEVEL_BEGIN { 0 };
    int32_t LEVEL_OVER { 0 };
    int32_t TYPE { 0 };
    int32_t BUILDING_TYPE { 0 };
    int32_t PRIORITY { 0 };
    int32_t TIME { 0 };
    std::string KEY;
    int32_t HELPER_VO_TYPE { 0 };
};
BOOST_DESCRIBE_STRUCT(AdviserGDS, (), (ID, LEVEL_BEGIN, LEVEL_OVER, TYPE, BUILDING_TYPE, PRIORITY, TIME, KEY, HELPER_VO_TYPE))

// A quest's definition; arrives inside each task record under "current_gds", the
// field names being the JSON keys.
struct TaskGDS : ZRClientVO {
    int32_t mission_id { 0 };
    int32_t on_off { 0 };
    int32_t start_lv { 0 };
    int32_t end_lv { 0 };
    int32_t classification { 0 };
    int32_t classification_first { 0 };
    int32_t mission_next { 0 };
    int32_t cycle { 0 };
    int32_t mission_time { 0 };
    int32_t mission_lv { 0 };
    int32_t mission_type { 0 };
    int32_t type_target { 0 };
    int32_t count { 0 };
    std::string script;
    std::string mission_name;
    int32_t reward_exp { 0 };
    int32_t reward_food { 0 };
    int32_t reward_wood { 0 };
    int32_t reward_stone { 0 };
    int32_t reward_ore { 0 };
    int32_t reward_silver { 0 };
    int32_t reward_gold { 0 };
    int32_t reward_clan { 0 };
    int32_t item_id1 { 0 };
    int32_t item_count1 { 0 };
    int32_t item_id2 { 0 };
    int32_t item_count2 { 0 };
    int32_t item_id3 { 0 };
    int32_t item_count3 { 0 };
    int32_t item_id4 { 0 };
    int32_t item_count4 { 0 };
};
BOOST_DESCRIBE_STRUCT(TaskGDS, (),
    (mission_id, on_off, start_lv, end_lv, classification, classification_first, mission_next, cycle, mission_time, mission_lv, mission_type,
        type_target, count, script, mission_name, reward_exp, reward_food, reward_wood, reward_stone, reward_ore, reward_silver, reward_gold,
        reward_clan, item_id1, item_count1, item_id2, item_count2, item_id3, item_count3, item_id4, item_count4))
