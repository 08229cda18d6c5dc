#pragma once
#include "content/tables/CostRecords.h"
#include "core/records/ZRClientVO.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

// The research tree: GDS_research by position (4 columns), keyed by the text of its ID
// cell as written; GDS_alliance_research by header.
struct ResearchGDS {
    int32_t ID { 0 };
    int32_t TYPE { 0 };
    std::string NAME;
    int32_t MAX_LEVEL { 0 };
};
BOOST_DESCRIBE_STRUCT(ResearchGDS, (), (ID, TYPE, NAME, MAX_LEVEL))

// GDS_research_levels, by position (24 columns in this order), held as runs of levels
// per research.
struct ResearchLevelGDS {
    int32_t ID { 0 };
    int32_t TYPE { 0 };
    std::string NAME;
    int32_t LEVEL { 0 };
    int32_t INSTANT_BUILD { 0 };
    int32_t COST_TIME { 0 };
    int64_t COST_FOOD { 0 };
    int64_t COST_WOOD { 0 };
    int64_t COST_STONE { 0 };
    int64_t COST_ORE { 0 };
    int32_t REQ_BUILDING1 { 0 };
    int32_t REQ_BUILDING1_LV { 0 };
    int32_t REQ_SCIENCE1 { 0 };
    int32_t REQ_SCIENCE1_LV { 0 };
    int32_t REQ_SCIENCE2 { 0 };
    int32_t REQ_SCIENCE2_LV { 0 };
    int32_t REQ_SCIENCE3 { 0 };
    int32_t REQ_SCIENCE3_LV { 0 };
    int32_t REWARD_XP { 0 };
    int32_t REWARD_POWER { 0 };
    int32_t EFFECT_1 { 0 };
    float EFFECT_1_VALUE { 0 };
    std::string EFFECTS;
    std::string UNLOCK;

    // Time, then the resources in Utils::ResCostOrder; amounts below 1 are left out.
    CostMap64 ParseCost() const;
};
BOOST_DESCRIBE_STRUCT(ResearchLevelGDS, (),
    (ID, TYPE, NAME, LEVEL, INSTANT_BUILD, COST_TIME, COST_FOOD, COST_WOOD, COST_STONE, COST_ORE, REQ_BUILDING1, REQ_BUILDING1_LV,
        REQ_SCIENCE1, REQ_SCIENCE1_LV, REQ_SCIENCE2, REQ_SCIENCE2_LV, REQ_SCIENCE3, REQ_SCIENCE3_LV, REWARD_XP, REWARD_POWER, EFFECT_1,
        EFFECT_1_VALUE, EFFECTS, UNLOCK))

// GDS_skill, by header, keyed by the decimal text of ID.
struct SkillGDS {
    int32_t ID { 0 };
    int32_t TYPE { 0 };
    std::string NAME;
    int32_t MAX_LEVEL { 0 };
};
BOOST_DESCRIBE_STRUCT(SkillGDS, (), (ID, TYPE, NAME, MAX_LEVEL))

// GDS_skill_levels, by position (13 columns in this order), held as runs of levels per
// skill.
struct SkillLevelGDS {
    int32_t ID { 0 };
    int32_t TYPE { 0 };
    std::string NAME;
    int32_t LEVEL { 0 };
    int32_t SKILL_TYPE { 0 };
    int32_t REQ_SKILL1 { 0 };
    int32_t REQ_SKILL_LV1 { 0 };
    int32_t REQ_SKILL2 { 0 };
    int32_t REQ_REQ_SKILL2_LV { 0 };
    int32_t EFFECT_1 { 0 };
    float EFFECT_1_VALUE { 0 };
    std::string EFFECTS;
    std::string UNLOCK;
};
BOOST_DESCRIBE_STRUCT(SkillLevelGDS, (),
    (ID, TYPE, NAME, LEVEL, SKILL_TYPE, REQ_SKILL1, REQ_SKILL_LV1, REQ_SKILL2, REQ_REQ_SKILL2_LV, EFFECT_1, EFFECT_1_VALUE, EFFECTS, UNLOCK))

// GDS_buffs, by header. An effect id of 0 is an empty pair.
struct BuffGDS : ZRClientVO {
    int32_t ID { 0 };
    std::string NAME;
    int32_t TYPE { 0 };
    int32_t SUBTYPE { 0 };
    int32_t LIFETIME { 0 };
    int32_t EFFECT_1 { 0 };
    int32_t EFFECT_1_VALUE { 0 };
    int32_t EFFECT_2 { 0 };
    int32_t EFFECT_2_VALUE { 0 };
    int32_t EFFECT_3 { 0 };
    int32_t EFFECT_3_VALUE { 0 };
    int32_t EFFECT_4 { 0 };
    int32_t EFFECT_4_VALUE { 0 };
    int32_t EFFECT_5 { 0 };
    int32_t EFFECT_5_VALUE { 0 };
    std::string EFFECTS;
};
BOOST_DESCRIBE_STRUCT(BuffGDS, (),
    (ID, NAME, TYPE, SUBTYPE, LIFETIME, EFFECT_1, EFFECT_1_VALUE, EFFECT_2, EFFECT_2_VALUE, EFFECT_3, EFFECT_3_VALUE, EFFECT_4, EFFECT_4_VALUE,
        EFFECT_5, EFFECT_5_VALUE, EFFECTS))

// GDS_vip_service, by header: one row per VIP level with 16 privilege pairs (effect id,
// value; an id of 0 or less is none).
struct VIPServiceGDS {
    int32_t VIP_LV { 0 };
    int32_t VIPLVUP_COUNT { 0 };
    int32_t VIPLVUP_COUNT_END { 0 };
    int32_t VIP_PRIVILEGE_1 { 0 };
    int32_t VIP_PRIVILEGE_2 { 0 };
    int32_t VIP_PRIVILEGE_3 { 0 };
    int32_t VIP_PRIVILEGE_4 { 0 };
    int32_t VIP_PRIVILEGE_5 { 0 };
    int32_t VIP_PRIVILEGE_6 { 0 };
    int32_t VIP_PRIVILEGE_7 { 0 };
    int32_t VIP_PRIVILEGE_8 { 0 };
    int32_t VIP_PRIVILEGE_9 { 0 };
    int32_t VIP_PRIVILEGE_10 { 0 };
    int32_t VIP_PRIVILEGE_11 { 0 };
    int32_t VIP_PRIVILEGE_12 { 0 };
    int32_t VIP_PRIVILEGE_13 { 0 };
    int32_t VIP_PRIVILEGE_14 { 0 };
    int32_t VIP_PRIVILEGE_15 { 0 };
    int32_t VIP_PRIVILEGE_16 { 0 };
    int32_t VIP_PRIVILEGE_NUM_1 { 0 };
    int32_t VIP_PRIVILEGE_NUM_2 { 0 };
    int32_t VIP_PRIVILEGE_NUM_3 { 0 };
    int32_t VIP_PRIVILEGE_NUM_4 { 0 };
    int32_t VIP_PRIVILEGE_NUM_5 { 0 };
    int32_t VIP_PRIVILEGE_NUM_6 { 0 };
    int32_t VIP_PRIVILEGE_NUM_7 { 0 };
    int32_t VIP_PRIVILEGE_NUM_8 { 0 };
    int32_t VIP_PRIVILEGE_NUM_9 { 0 };
    int32_t VIP_PRIVILEGE_NUM_10 { 0 };
    int32_t VIP_PRIVILEGE_NUM_11 { 0 };
    int32_t VIP_PRIVILEGE_NUM_12 { 0 };
    int32_t VIP_PRIVILEGE_NUM_13 { 0 };
    int32_t VIP_PRIVILEGE_NUM_14 { 0 };
    int32_t VIP_PRIVILEGE_NUM_15 { 0 };
    int32_t VIP_PRIVILEGE_NUM_16 { 0 };
};
BOOST_DESCRIBE_STRUCT(VIPServiceGDS, (),
    (VIP_LV, VIPLVUP_COUNT, VIPLVUP_COUNT_END, VIP_PRIVILEGE_1, VIP_PRIVILEGE_2, VIP_PRIVILEGE_3, VIP_PRIVILEGE_4, VIP_PRIVILEGE_5,
        VIP_PRIVILEGE_6, VIP_PRIVILEGE_7, VIP_PRIVILEGE_8, VIP_PRIVILEGE_9, VIP_PRIVILEGE_10, VIP_PRIVILEGE_11, VIP_PRIVILEGE_12,
        VIP_PRIVILEGE_13, VIP_PRIVILEGE_14, VIP_PRIVILEGE_15, VIP_PRIVILEGE_16, VIP_PRIVILEGE_NUM_1, VIP_PRIVILEGE_NUM_2,
        VIP_PRIVILEGE_NUM_3, VIP_PRIVILEGE_NUM_4, VIP_PRIVILEGE_NUM_5, VIP_PRIVILEGE_NUM_6, VIP_PRIVILEGE_NUM_7, VIP_PRIVILEGE_NUM_8,
        VIP_PRIVILEGE_NUM_9, VIP_PRIVILEGE_NUM_10, VIP_PRIVILEGE_NUM_11, VIP_PRIVILEGE_NUM_12, VIP_PRIVILEGE_NUM_13,
        VIP_PRIVILEGE_NUM_14, VIP_PRIVILEGE_NUM_15, VIP_PRIVILEGE_NUM_16))

// GDS_vip_cwlogin_point, by header.
struct VIPLoginPointGDS {
    int32_t CWLOGIN { 0 };
    int32_t CWLOGIN_END { 0 };
    int32_t REWARD { 0 };
};
BOOST_DESCRIBE_STRUCT(VIPLoginPointGDS, (), (CWLOGIN, CWLOGIN_END, REWARD))

// GDS_title, by header, keyed by ID. CLASS 0 benefits the holder; others penalise.
struct TitleGDS {
    int32_t ID { 0 };
    std::string NAME;
    std::string ICON_NAME;
    int32_t BUFF { 0 };
    int32_t CLASS { 0 };
};
BOOST_DESCRIBE_STRUCT(TitleGDS, (), (ID, NAME, ICON_NAME, BUFF, CLASS))
