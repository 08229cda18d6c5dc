#pragma once
#include "content/tables/CostRecords.h"
#include <array>

namespace Utils {

// The order in which every cost map built from resource columns lists its resources:
// wood before food.
inline constexpr std::array<CostConstants, 4> ResCostOrder { CostConstants::COST_WOOD, CostConstants::COST_FOOD, CostConstants::COST_STONE,
    CostConstants::COST_ORE };

}

// The resource column of a cost row (COST_FOOD ... COST_ORE) under its cost key.
template <typename Row>
auto ResourceCostColumn(const Row& row, CostConstants key) -> decltype(row.COST_FOOD)
{
    switch (key) {
    case CostConstants::COST_FOOD: return row.COST_FOOD;
    case CostConstants::COST_WOOD: return row.COST_WOOD;
    case CostConstants::COST_STONE: return row.COST_STONE;
    case CostConstants::COST_ORE: return row.COST_ORE;
    default: return 0;
    }
}
