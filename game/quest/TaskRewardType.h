#pragma once
#include <cstdint>

// The kind of a quest reward cell; its number picks the resource sprite
// (TaskProxy::getRewardIcoString).
enum class TaskRewardType : int32_t {
    EXP = 0, FOOD = 1, WOOD = 2, STONE = 3, ORE = 4, SILVER = 5, GOLD = 6, CLAN = 7, ITEM = 8, ALLIANCE_GIFT = 9, LOYALTY = 10, FUND = 11,
};
