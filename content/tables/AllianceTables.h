#pragma once
#include "content/tables/CostRecords.h"
#include "core/records/ZRClientVO.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

// GDS_alliance_store, by header. CATALOG_TAB 10 is the store list, 20 and above one
// catalogue tab each.
struct AllianceStoreGDS : ZRClientVO {
    int32_t ID { 0 };
    int32_t ORDER { 0 };
    int32_t LOYALTY_PRICE { 0 };
    int32_t FUNDS_PRICE { 0 };
    int32_t CATALOG_TAB { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceStoreGDS, (), (ID, ORDER, LOYALTY_PRICE, FUNDS_PRICE, CATALOG_TAB))

// GDS_alliance_gift_level, by header; the top gift level is the number of rows.
struct AllianceGiftLevelGDS : ZRClientVO {
    int32_t ALLIANCE_GIFTLV { 0 };
    int32_t START_POINT { 0 };
    int32_t END_POINT { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceGiftLevelGDS, (), (ALLIANCE_GIFTLV, START_POINT, END_POINT))

// GDS_alliance_building, by header: alliance territory buildings.
struct AllianceBuildingGDS {
    int32_t ID { 0 };
    std::string TYPE;
    int32_t LEVEL { 0 };
    int32_t BUILDING_VALUE { 0 };
    std::string EFFECTS;
    std::string DEBUFFS;

    // Effect id to value in cell order; an effect id twice in one cell is an error.
    EffectMap ParseEffects() const;
    EffectMap ParseDebuffs() const;
};
BOOST_DESCRIBE_STRUCT(AllianceBuildingGDS, (), (ID, TYPE, LEVEL, BUILDING_VALUE, EFFECTS, DEBUFFS))

// GDS_alliance_flag_cost, by header: the two prices of the n-th territory flag.
struct AllianceFlagCost {
    int32_t ALLIANCE_FLAG_NUM { 0 };
    int32_t COST_ALLIANCE_LOYALTY { 0 };
    int32_t COST_GOLD { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceFlagCost, (), (ALLIANCE_FLAG_NUM, COST_ALLIANCE_LOYALTY, COST_GOLD))

// GDS_alliance_research_level, by position (12 columns in this order).
struct AllianceResearchLevelGDS {
    int32_t ID { 0 };
    int32_t TYPE { 0 };
    int32_t LEVEL { 0 };
    int32_t RESEARCH_TIME { 0 };
    std::string DONATION_RESOURCE;
    int32_t DONATION_GOLD { 0 };
    int32_t SCHEDULE_UPPER_LIMIT { 0 };
    int32_t SCHEDULE_RESOURCE { 0 };
    int32_t SCHEDULE_GOLD { 0 };
    std::string REWARD_RESOURCE;
    std::string REWARD_GOLD;
    std::string EFFECTS;

    IntArrays ParseDonationResource() const;
    IntArrays ParseRewardResource() const;
    IntArrays ParseRewardGold() const;
    EffectList ParseEffects() const;
};
BOOST_DESCRIBE_STRUCT(AllianceResearchLevelGDS, (),
    (ID, TYPE, LEVEL, RESEARCH_TIME, DONATION_RESOURCE, DONATION_GOLD, SCHEDULE_UPPER_LIMIT, SCHEDULE_RESOURCE, SCHEDULE_GOLD, REWARD_RESOURCE,
        REWARD_GOLD, EFFECTS))
