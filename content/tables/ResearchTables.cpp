/*
 * Turns a research level's cost columns into a map, time first and then wood, food, stone and ore.
 */
#include "content/tables/ResearchTables.h"
#include "content/tables/ResCostOrder.h"

CostMap64 ResearchLevelGDS::ParseCost() const
{
    CostMap64 cost;
    if (COST_TIME >= 1)
        cost.Set(CostConstants::COST_TIME, COST_TIME);
    for (CostConstants key : Utils::ResCostOrder) {
        const int64_t amount = ResourceCostColumn(*this, key);
        if (amount >= 1)
            cost.Set(key, amount);
    }
    return cost;
}
