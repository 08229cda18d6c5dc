#pragma once
#include "content/csv/ListCell.h"
#include "content/tables/OrderedMap.h"
#include "core/records/ZRClientVO.h"
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

// The keys of cost maps. The resource ids 1 to 4 of ResourceConstants equal
// COST_FOOD to COST_ORE, so a resource id from a cell is a cost key as it stands.
enum class CostConstants : int32_t {
    COST_TIME = 0,
    COST_FOOD = 1,
    COST_WOOD = 2,
    COST_STONE = 3,
    COST_ORE = 4,
    COST_TIME_HEAL = 5,
    COST_FOOD_HEAL = 6,
    COST_WOOD_HEAL = 7,
    COST_STONE_HEAL = 8,
    COST_ORE_HEAL = 9,
    COST_ITEM = 10,
    COST_ITEM_2 = 11,
    COST_ITEM_HEAL = 12,
    COST_ITEM_2_HEAL = 13,
};
BOOST_DESCRIBE_ENUM(CostConstants, COST_TIME, COST_FOOD, COST_WOOD, COST_STONE, COST_ORE, COST_TIME_HEAL, COST_FOOD_HEAL, COST_WOOD_HEAL,
    COST_STONE_HEAL, COST_ORE_HEAL, COST_ITEM, COST_ITEM_2, COST_ITEM_HEAL, COST_ITEM_2_HEAL)

enum class ResourceConstants : int32_t {
    ANY = 0,
    FOOD = 1,
    WOOD = 2,
    STONE = 3,
    ORE = 4,
    SLIVER = 5,
    GOLD = 6,
};
BOOST_DESCRIBE_ENUM(ResourceConstants, ANY, FOOD, WOOD, STONE, ORE, SLIVER, GOLD)

enum class RewardConstatns : int32_t {
    REWARD_XP = 0,
    REWARD_POWER = 1,
};
BOOST_DESCRIBE_ENUM(RewardConstatns, REWARD_XP, REWARD_POWER)

// The kind of a [kind, id, count] reward entry.
enum class RewardTypeConstants : int32_t {
    ITEM = 1,
    RESOURCE = 2,
    ALLIANCE = 3,
    PLAYER = 4,
    TROOP = 5,
    EQUIP = 6,
};
BOOST_DESCRIBE_ENUM(RewardTypeConstants, ITEM, RESOURCE, ALLIANCE, PLAYER, TROOP, EQUIP)

enum class TroopAdvantageType : int32_t {
    FIRST = 1,
    SECOND = 2,
    THIRD = 3,
};
BOOST_DESCRIBE_ENUM(TroopAdvantageType, FIRST, SECOND, THIRD)

// Cost maps in insertion order: resources follow Utils::ResCostOrder. COST_ITEM holds
// the number of items; the item id stays on the row.
using CostMap64 = OrderedMap<CostConstants, int64_t>;
using CostMap32 = OrderedMap<CostConstants, int32_t>;
// Experience and power granted on completion.
using RewardMap = OrderedMap<RewardConstatns, int32_t>;
// Effect id (encoded as the property calculator reads it) to value.
using EffectMap = OrderedMap<int32_t, int32_t>;

// The list cell shapes: [id, count] pairs, [kind, id, count] rewards (kind from
// RewardTypeConstants), [effect id, value] effects read as floats.
using PairList = IntArrays;
using RewardList = IntArrays;
using EffectList = FloatArrays;

// REWARD_XP, then REWARD_POWER, each when above 0 (building levels and troops alike).
template <typename Row>
RewardMap RewardColumns(const Row& row)
{
    RewardMap reward;
    if (row.REWARD_XP > 0)
        reward.Set(RewardConstatns::REWARD_XP, row.REWARD_XP);
    if (row.REWARD_POWER > 0)
        reward.Set(RewardConstatns::REWARD_POWER, row.REWARD_POWER);
    return reward;
}

namespace ZRClient {

// What must be had first. Static data fills only buildings (type to minimum level),
// met when some building of that type has at least that level.
struct RequireVO : ZRClientVO {
    OrderedMap<int32_t, int32_t> resources;
    OrderedMap<int32_t, int32_t> items;
    OrderedMap<int32_t, int32_t> buildings;
    OrderedMap<int32_t, int32_t> research;
};

}
