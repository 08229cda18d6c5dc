#pragma once
#include "net/records/TaskGDS.h"
#include "content/tables/CostRecords.h"
#include "core/records/ZRClientVO.h"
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

// TaskGDS, a quest's definition, arrives from the server inside task records; it is
// declared with the reply records (net/records/TaskGDS.h), included above.
