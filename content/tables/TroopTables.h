#pragma once
#include "content/csv/IndexTableReader.h"
#include "content/tables/CostRecords.h"
#include "content/tables/PropertyConstants.h"
#include <array>
#include "core/records/ZRClientVO.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// GDS_units_levels, by header: one row per troop or trap type (traps have TYPE 10).
struct UnitsGDS {
    int32_t ID { 0 };
    int32_t TYPE { 0 };
    std::string TYPE_NAME;
    int32_t LEVEL { 0 };
    std::string NAME;
    int32_t INSTANT_TRAIN { 0 };
    int32_t INSTANT_HEAL { 0 };
    float ATTACK { 0 };
    float DEFENSE { 0 };
    int32_t HP { 0 };
    int32_t RANGE { 0 };
    float SPEED { 0 };
    float LOAD { 0 };
    float UPKEEP { 0 };
    int32_t REQ_BUILDING { 0 };
    int32_t REQ_BUILDING_LV { 0 };
    std::string REQUIREMENTS;
    int32_t REQ_SCIENCE { 0 };
    int32_t REQ_SCIENCE_LV { 0 };
    int32_t REWARD_XP { 0 };
    int32_t REWARD_POWER { 0 };
    std::string REWARD;
    int32_t COST_TIME { 0 };
    int32_t COST_FOOD { 0 };
    int32_t COST_WOOD { 0 };
    int32_t COST_STONE { 0 };
    int32_t COST_ORE { 0 };
    int32_t COST_TIME_HEAL { 0 };
    int32_t COST_FOOD_HEAL { 0 };
    int32_t COST_WOOD_HEAL { 0 };
    int32_t COST_STONE_HEAL { 0 };
    int32_t COST_ORE_HEAL { 0 };
    std::string COST;
    std::string COST_HEAL;
    std::string COST_TRAINING_STONE;
    std::string COST_TRAINING_STONE_HEAL;
    int32_t SECOND_TYPE { 0 };
    int32_t SECOND_TYPE_LV { 0 };
    float ATTACKSPEED { 0 };
    std::string ADVANTAGE_TYPE_1;
    int32_t ADV_ATK_1 { 0 };
    int32_t ADV_DEF_1 { 0 };
    std::string ADV_SECONDTYPE_2;
    int32_t ADV_ATK_2 { 0 };
    int32_t ADV_DEF_2 { 0 };
    std::string ADV_SECONDTYPE_3;
    int32_t ADV_ATK_3 { 0 };
    int32_t ADV_DEF_3 { 0 };
    float ATK_ALLIANCE_BUILDING_VALUE { 0 };

    // Time and resources for training and healing (each kept when 0 or more), then the
    // stone counts COST_ITEM and COST_ITEM_HEAL, always there (0 without a stone list).
    CostMap32 ParseCost() const;
    // Nothing for an empty cell, else the [item id, count] pairs.
    std::optional<PairList> ParseCostTrainingStone() const;
    std::optional<PairList> ParseCostTrainingStoneHeal() const;
    ZRClient::RequireVO ParseRequire() const;
    RewardMap ParseReward() const;
    // FIRST, SECOND and THIRD always present; a cell not starting with "[" is empty.
    OrderedMap<TroopAdvantageType, IntArray> ParseAdvantage() const;
};
BOOST_DESCRIBE_STRUCT(UnitsGDS, (),
    (ID, TYPE, TYPE_NAME, LEVEL, NAME, INSTANT_TRAIN, INSTANT_HEAL, ATTACK, DEFENSE, HP, RANGE, SPEED, LOAD, UPKEEP, REQ_BUILDING,
        REQ_BUILDING_LV, REQUIREMENTS, REQ_SCIENCE, REQ_SCIENCE_LV, REWARD_XP, REWARD_POWER, REWARD, COST_TIME, COST_FOOD, COST_WOOD,
        COST_STONE, COST_ORE, COST_TIME_HEAL, COST_FOOD_HEAL, COST_WOOD_HEAL, COST_STONE_HEAL, COST_ORE_HEAL, COST, COST_HEAL,
        COST_TRAINING_STONE, COST_TRAINING_STONE_HEAL, SECOND_TYPE, SECOND_TYPE_LV, ATTACKSPEED, ADVANTAGE_TYPE_1, ADV_ATK_1, ADV_DEF_1,
        ADV_SECONDTYPE_2, ADV_ATK_2, ADV_DEF_2, ADV_SECONDTYPE_3, ADV_ATK_3, ADV_DEF_3, ATK_ALLIANCE_BUILDING_VALUE))

// GDS_monster, by position (25 columns in this order), keyed by ID.
struct MonsterGDS {
    int32_t ID { 0 };
    int32_t TYPE { 0 };
    int32_t LEVEL { 0 };
    int32_t AVATAR { 0 };
    std::string NAME;
    int32_t BUY_RADIUS { 0 };
    int32_t HP_MAX { 0 };
    int32_t LIFE_TIME { 0 };
    int32_t DEFENSE { 0 };
    int32_t STAMINA_COST { 0 };
    int32_t HP_PERCENT_H { 0 };
    int32_t HP_PERCENT_L { 0 };
    int32_t EXP_H { 0 };
    int32_t EXP_L { 0 };
    std::string BUILD_COST;
    std::string ITEM_DROP;
    std::string RANDOM_DROP;
    std::string H_NUM_DROP1;
    std::string L_NUM_DROP1;
    int32_t H_PER_DROP1 { 0 };
    int32_t L_PER_DROP1 { 0 };
    int32_t MATERIAL_ID { 0 };
    int32_t MATERIAL_NUM { 0 };
    int32_t MATERIAL_RANDOM { 0 };
    std::string ALLIANCE_GIFT;

    // The resource triples of BUILD_COST in Utils::ResCostOrder, the first triple of
    // each resource only: as [resource id, amount] pairs, or as a cost map.
    void ParseCost(Int64Arrays& cost) const;
    void ParseCost(CostMap64& cost) const;
};
BOOST_DESCRIBE_STRUCT(MonsterGDS, (),
    (ID, TYPE, LEVEL, AVATAR, NAME, BUY_RADIUS, HP_MAX, LIFE_TIME, DEFENSE, STAMINA_COST, HP_PERCENT_H, HP_PERCENT_L, EXP_H, EXP_L,
        BUILD_COST, ITEM_DROP, RANDOM_DROP, H_NUM_DROP1, L_NUM_DROP1, H_PER_DROP1, L_PER_DROP1, MATERIAL_ID, MATERIAL_NUM, MATERIAL_RANDOM,
        ALLIANCE_GIFT))

// GDS_hero, by header: one row per lord level. A reward pair with item id 0 or less
// is empty.
struct HeroGDS {
    int32_t LEVEL { 0 };
    int64_t XP_REQUIRED { 0 };
    int64_t POWER_GAIN { 0 };
    int64_t STAMINA_MAX { 0 };
    int32_t ATTACK_DAMAGE { 0 };
    int32_t CRITICAL_CHANCE { 0 };
    int32_t CRITICAL_MULTIPLIER { 0 };
    int32_t MARCH_SPEED { 0 };
    int32_t SKILL_POINT { 0 };
    int32_t MONSTER_SKILL_POINT { 0 };
    int32_t REWARD_1 { 0 };
    int32_t VALUE1 { 0 };
    int32_t REWARD_2 { 0 };
    int32_t VALUE2 { 0 };
    int32_t REWARD_3 { 0 };
    int32_t VALUE3 { 0 };
    int32_t REWARD_4 { 0 };
    int32_t VALUE4 { 0 };
};
BOOST_DESCRIBE_STRUCT(HeroGDS, (),
    (LEVEL, XP_REQUIRED, POWER_GAIN, STAMINA_MAX, ATTACK_DAMAGE, CRITICAL_CHANCE, CRITICAL_MULTIPLIER, MARCH_SPEED, SKILL_POINT,
        MONSTER_SKILL_POINT, REWARD_1, VALUE1, REWARD_2, VALUE2, REWARD_3, VALUE3, REWARD_4, VALUE4))

// GDS_hero_attack_streak, by header.
struct HeroAttackStreakGDS {
    int32_t ATTACK_STREAK_LEVEL { 0 };
    int32_t ATTACK_BONUS_RATE { 0 };
};
BOOST_DESCRIBE_STRUCT(HeroAttackStreakGDS, (), (ATTACK_STREAK_LEVEL, ATTACK_BONUS_RATE))

// The property calculator's value of a property from a base value; content sits below
// the feature that owns it, so the caller hands it in.
using PropertyCalculator = std::function<float(PropertyConstants property, float baseValue)>;

// GDS_campsite, by position, keyed by ID. Columns 6 and 7 are not read; FIRST_REWARDS
// and CLASS are read only as far as the row has them and they convert.
struct CampsiteGDS {
    int32_t ID { 0 };
    int32_t LEVEL { 0 };
    int32_t ACTION { 0 };
    std::string TROOPS_SET;
    std::string COMMON_REWARDS_CLIENT;
    std::string FIRST_REWARDS;
    int32_t CLASS { 0 };

    static constexpr std::array<csv::IndexColumn, 7> INDEX_COLUMNS { { { 0 }, { 1 }, { 2 }, { 3 }, { 4 }, { 5, csv::IndexRule::Guarded },
        { 8, csv::IndexRule::Guarded } } };

    bool isAllianceCampsite() const { return CLASS == 1; }
    // HERO_ACTION_COST from ACTION as base value, truncated toward zero.
    int32_t ActionCost(const PropertyCalculator& getProperty1) const;
    PairList ParseTroops() const;
    RewardList ParseCommonRewards() const;
    // Nothing for an empty cell.
    std::optional<RewardList> ParseFirstRewards() const;
};
BOOST_DESCRIBE_STRUCT(CampsiteGDS, (), (ID, LEVEL, ACTION, TROOPS_SET, COMMON_REWARDS_CLIENT, FIRST_REWARDS, CLASS))

// One cave monster of the monster game; arrives in a server reply under
// "cfg_monster_game", the field names being the JSON keys.
struct MonsterGameGDS : ZRClientVO {
    int32_t monster_type { 0 };
    int32_t unlock_level { 0 };
    int32_t cost_junior { 0 };
    int32_t cost_advanced { 0 };
    int32_t hp_junior { 0 };
    int32_t hp_advanced { 0 };
    int32_t deduction_junior { 0 };
    int32_t deduction_advanced { 0 };
    std::string rewards_display;
    int32_t rewards_junior { 0 };
    int32_t rewards_advanced { 0 };
    int32_t rewards_end_junior { 0 };
    int32_t rewards_end_advanced { 0 };

    RewardList ParseRewardsDisplay() const;
};
BOOST_DESCRIBE_STRUCT(MonsterGameGDS, (),
    (monster_type, unlock_level, cost_junior, cost_advanced, hp_junior, hp_advanced, deduction_junior, deduction_advanced, rewards_display,
        rewards_junior, rewards_advanced, rewards_end_junior, rewards_end_advanced))
