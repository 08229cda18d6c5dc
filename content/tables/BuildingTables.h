#pragma once
#include "content/tables/CostRecords.h"
#include <array>
#include "core/records/ZRClientVO.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>

// GDS_buildings, by header: one row per building type.
struct BuildingGDS {
    int32_t ID { 0 };
    std::string TYPE;
    int32_t LOCATION { 0 };
    int32_t ORDER { 0 };
    int32_t MAX_AMOUNT { 0 };
    int32_t MAX_LEVEL { 0 };
};
BOOST_DESCRIBE_STRUCT(BuildingGDS, (), (ID, TYPE, LOCATION, ORDER, MAX_AMOUNT, MAX_LEVEL))

// GDS_building_levels, by position (29 columns in this order): the levels of one type
// are one consecutive run from level 1 up.
struct BuildingLevelGDS {
    int32_t ID { 0 };
    std::string TYPE;
    int32_t LEVEL { 0 };
    int32_t INSTANT_BUILD { 0 };
    int32_t COST_TIME { 0 };
    int64_t COST_FOOD { 0 };
    int64_t COST_WOOD { 0 };
    int64_t COST_STONE { 0 };
    int64_t COST_ORE { 0 };
    int32_t COST_ITEM { 0 };
    int32_t COST_ITEM_CNT { 0 };
    int32_t REQ_BUILDING1 { 0 };
    int32_t REQ_BUILDING1_LV { 0 };
    int32_t REQ_BUILDING2 { 0 };
    int32_t REQ_BUILDING2_LV { 0 };
    int32_t REWARD_XP { 0 };
    int32_t REWARD_POWER { 0 };
    int32_t EFFECT_1 { 0 };
    int32_t EFFECT_1_VALUE { 0 };
    int32_t EFFECT_2 { 0 };
    int32_t EFFECT_2_VALUE { 0 };
    int32_t EFFECT_3 { 0 };
    int32_t EFFECT_3_VALUE { 0 };
    int32_t EFFECT_4 { 0 };
    int32_t EFFECT_4_VALUE { 0 };
    std::string EFFECTS;
    std::string UNLOCK;
    int32_t COST_ITEM_2 { 0 };
    int32_t COST_ITEM_CNT_2 { 0 };

    // Item counts, time, then the resources in Utils::ResCostOrder; amounts below 1
    // are left out.
    CostMap64 ParseCost() const;
    ZRClient::RequireVO ParseRequire() const;
    RewardMap ParseReward() const;
    EffectMap ParseEffect() const;
};
BOOST_DESCRIBE_STRUCT(BuildingLevelGDS, (),
    (ID, TYPE, LEVEL, INSTANT_BUILD, COST_TIME, COST_FOOD, COST_WOOD, COST_STONE, COST_ORE, COST_ITEM, COST_ITEM_CNT, REQ_BUILDING1,
        REQ_BUILDING1_LV, REQ_BUILDING2, REQ_BUILDING2_LV, REWARD_XP, REWARD_POWER, EFFECT_1, EFFECT_1_VALUE, EFFECT_2, EFFECT_2_VALUE,
        EFFECT_3, EFFECT_3_VALUE, EFFECT_4, EFFECT_4_VALUE, EFFECTS, UNLOCK, COST_ITEM_2, COST_ITEM_CNT_2))

// GDS_field_building, by header: buildings standing on the world map, keyed by the map
// object type of their cell.
struct FieldBuildingGDS : ZRClientVO {
    int32_t FIELD_BUILDING_ID { 0 };
    int32_t BUILDING_TYPE { 0 };
    int32_t TARGET_TYPE { 0 };
    int32_t TARGET_PARAM1 { 0 };
    std::string TARGET_BONUS;
    int32_t BUILDING_VIEW { 0 };

    // The first [effect id, value] pair of TARGET_BONUS, read once.
    int32_t EFFECT_1() const { return Bonus()[0]; }
    int32_t EFFECT_1_VALUE() const { return Bonus()[1]; }

private:
    const std::array<int32_t, 2>& Bonus() const;
    mutable std::optional<std::array<int32_t, 2>> m_bonus;
};
BOOST_DESCRIBE_STRUCT(FieldBuildingGDS, (), (FIELD_BUILDING_ID, BUILDING_TYPE, TARGET_TYPE, TARGET_PARAM1, TARGET_BONUS, BUILDING_VIEW))

// GDS_resources, by header.
struct ResourcesGDS {
    int32_t ID { 0 };
    std::string NAME;
    int32_t UNLOCK_LEVEL { 0 };
    int32_t WEIGHT { 0 };
    int32_t BASE_HOURLY_GETHERING_SPEED { 0 };
};
BOOST_DESCRIBE_STRUCT(ResourcesGDS, (), (ID, NAME, UNLOCK_LEVEL, WEIGHT, BASE_HOURLY_GETHERING_SPEED))

// GDS_resource_levels, by header: resource tiles by kind and level. The tile's map
// object type is ID + 3.
struct ResourcesLevelGDS {
    int32_t ID { 0 };
    std::string TYPE;
    int32_t RESOURCE_TYPE { 0 };
    int32_t LEVEL { 0 };
    int32_t AMOUNT { 0 };
    int32_t RESOURCE_VALUE { 0 };
    std::string ITEMID;
    std::string RATE;
    std::string ITEMNUMMIN;
    std::string ITEMNUMMAX;
    int32_t MONSTER_ID { 0 };

    // ITEMID holds the ids without their brackets; read once.
    const IntArray& itemIds() const;

private:
    mutable std::optional<IntArray> m_itemIds;
};
BOOST_DESCRIBE_STRUCT(ResourcesLevelGDS, (), (ID, TYPE, RESOURCE_TYPE, LEVEL, AMOUNT, RESOURCE_VALUE, ITEMID, RATE, ITEMNUMMIN, ITEMNUMMAX, MONSTER_ID))

// GDS_time_reso_begold, by header: the gold value of one unit (of time, one second).
struct TimeResGoldGDS : ZRClientVO {
    static constexpr const char* WOOD = "Wood";
    static constexpr const char* FOOD = "Food";
    static constexpr const char* STONE = "Stone";
    static constexpr const char* ORE = "Ore";
    static constexpr const char* SILVER = "Silver";
    static constexpr const char* GOLD = "Gold";
    static constexpr const char* TIME = "Time";

    int32_t ID { 0 };
    std::string NAME;
    int32_t COUNT { 0 };
    float BEGOLD { 0 };
};
BOOST_DESCRIBE_STRUCT(TimeResGoldGDS, (), (ID, NAME, COUNT, BEGOLD))

// GDS_scoutCost, by header: the food price of scouting a target of a level.
struct ScoutCostGDS {
    int32_t LEVEL { 0 };
    int32_t FOOD { 0 };
};
BOOST_DESCRIBE_STRUCT(ScoutCostGDS, (), (LEVEL, FOOD))

// GDS_view_config, by header: view radii of the city, towers and exploration.
struct ViewConfigGDS {
    int32_t ID { 0 };
    std::string TYPE;
    int32_t LEVEL { 0 };
    std::string NAME;
    int32_t OWNER_TYPE { 0 };
    std::string OWNER_ID;
    int32_t VIEW { 0 };
    int32_t ENDING { 0 };
    int32_t STRENGTH { 0 };
};
BOOST_DESCRIBE_STRUCT(ViewConfigGDS, (), (ID, TYPE, LEVEL, NAME, OWNER_TYPE, OWNER_ID, VIEW, ENDING, STRENGTH))
