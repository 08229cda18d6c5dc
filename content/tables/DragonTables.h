#pragma once
#include "content/tables/CostRecords.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>

// GDS_dragon, by header: one row per dragon type and level.
struct DragonGDS {
    int32_t DRAGON_LEVEL { 0 };
    int32_t DRAGON_TYPE { 0 };
    int32_t DRAGON_EXP { 0 };
    int32_t LEVEL_UNLOCK_SKILL { 0 };
    int32_t DRAGON_STAGE { 0 };
    int32_t CLOSE_VALUE { 0 };
    int32_t TOUCH_ADD_CLOSE { 0 };
    int32_t DIALOG_ADD_CLOSE { 0 };
    int32_t POWER { 0 };
    int32_t FOOD_FEED_TIMES { 0 };
    int32_t LEADERSHIP { 0 };
    std::string EFFECT;

    EffectList ParseEffects() const;
};
BOOST_DESCRIBE_STRUCT(DragonGDS, (),
    (DRAGON_LEVEL, DRAGON_TYPE, DRAGON_EXP, LEVEL_UNLOCK_SKILL, DRAGON_STAGE, CLOSE_VALUE, TOUCH_ADD_CLOSE, DIALOG_ADD_CLOSE, POWER,
        FOOD_FEED_TIMES, LEADERSHIP, EFFECT))

// GDS_dragon_stage, by header: one row per dragon type, stage and step.
struct DragonStepGDS {
    int32_t DRAGON_TYPE { 0 };
    int32_t STAGE { 0 };
    int32_t STEP { 0 };
    std::string COST_ITEM;
    int32_t COST_TIME { 0 };
    std::string EFFECT;
    int32_t UNLOCK_TALENT { 0 };
    int32_t LEADERSHIP { 0 };

    // [item id, count] pairs; nothing unless the cell starts with "[".
    std::optional<PairList> ParseCostItem() const;
    EffectList ParseEffects() const;
};
BOOST_DESCRIBE_STRUCT(DragonStepGDS, (), (DRAGON_TYPE, STAGE, STEP, COST_ITEM, COST_TIME, EFFECT, UNLOCK_TALENT, LEADERSHIP))

// GDS_dragon_skill, by header: one row per skill and star.
struct DragonSkillGDS {
    int32_t ID { 0 };
    int32_t DRAGON_TYPE { 0 };
    int32_t DRAGON_SKILL_ID { 0 };
    int32_t DRAGON_SKILL_STAR { 0 };
    std::string NEED_SKILL_STONE;
    std::string SKILL_EFFECT;

    // [stone item id, count] pairs.
    PairList ParseNeedSkillStone() const;
    // [effect id, value] pairs of whole numbers.
    PairList ParseSkillEffect() const;
};
BOOST_DESCRIBE_STRUCT(DragonSkillGDS, (), (ID, DRAGON_TYPE, DRAGON_SKILL_ID, DRAGON_SKILL_STAR, NEED_SKILL_STONE, SKILL_EFFECT))

// GDS_dragon_talent, by header.
struct DragonTalentGDS {
    int32_t DRAGON_TALENT_ID { 0 };
    int32_t TALENT_TYPE { 0 };
    int32_t USE_COOL_DOWN { 0 };
    int32_t EFFECT_TIME { 0 };
    int32_t BUFF_ID { 0 };
};
BOOST_DESCRIBE_STRUCT(DragonTalentGDS, (), (DRAGON_TALENT_ID, TALENT_TYPE, USE_COOL_DOWN, EFFECT_TIME, BUFF_ID))
