/*
 * Gathers the flat columns of building rows into cost, requirement, reward and effect maps, and
 * parses list cells of field buildings and resource tiles. The map builders work afresh on each
 * call, while the two list cells are kept in the row after the first read.
 */
#include "content/tables/BuildingTables.h"
#include "content/tables/ResCostOrder.h"

CostMap64 BuildingLevelGDS::ParseCost() const
{
    CostMap64 cost;
    // Both id and count must be at least 1: item 700 with count 0 adds no cost.
    if (COST_ITEM >= 1 && COST_ITEM_CNT >= 1)
        cost.Set(CostConstants::COST_ITEM, COST_ITEM_CNT);
    if (COST_ITEM_2 >= 1 && COST_ITEM_CNT_2 >= 1)
        cost.Set(CostConstants::COST_ITEM_2, COST_ITEM_CNT_2);
    if (COST_TIME >= 1)
        cost.Set(CostConstants::COST_TIME, COST_TIME);
    for (CostConstants key : Utils::ResCostOrder) {
        if (int64_t amount = ResourceCostColumn(*this, key); amount >= 1)
            cost.Set(key, amount);
    }
    return cost;
}

ZRClient::RequireVO BuildingLevelGDS::ParseRequire() const
{
    ZRClient::RequireVO require;
    if (REQ_BUILDING1 >= 1 && REQ_BUILDING1_LV >= 1)
        require.buildings.Set(REQ_BUILDING1, REQ_BUILDING1_LV);
    if (REQ_BUILDING2 >= 1 && REQ_BUILDING2_LV >= 1)
        require.buildings.Set(REQ_BUILDING2, REQ_BUILDING2_LV);
    return require;
}

RewardMap BuildingLevelGDS::ParseReward() const
{
    return RewardColumns(*this);
}

EffectMap BuildingLevelGDS::ParseEffect() const
{
    EffectMap effects;
    const std::array<std::pair<int32_t, int32_t>, 4> pairs { { { EFFECT_1, EFFECT_1_VALUE }, { EFFECT_2, EFFECT_2_VALUE }, { EFFECT_3, EFFECT_3_VALUE },
        { EFFECT_4, EFFECT_4_VALUE } } };
    for (const auto& [id, value] : pairs) {
        // Only the id decides whether a slot is used, so a value of 0 or below is kept.
        if (id > 0)
            effects.Set(id, value);
    }
    return effects;
}

const std::array<int32_t, 2>& FieldBuildingGDS::Bonus() const
{
    if (!m_bonus) {
        PairList pairs = csv::ReadIntArrays(TARGET_BONUS, "TARGET_BONUS", 2);
        // Thrown before m_bonus is filled, so a later call parses and throws again.
        if (pairs.empty())
            throw GDSError("GDS field building " + std::to_string(FIELD_BUILDING_ID) + ": TARGET_BONUS holds no pair");
        // Only the first pair counts: [[12,5],[13,8]] gives 12 and 5.
        m_bonus = std::array<int32_t, 2> { pairs[0][0], pairs[0][1] };
    }
    return *m_bonus;
}

const IntArray& ResourcesLevelGDS::itemIds() const
{
    // The brackets make the cell a JSON array: "101,102" is read as [101,102], and an empty cell
    // as [].
    if (!m_itemIds)
        m_itemIds = csv::ReadJsonIntArray("[" + ITEMID + "]", "ITEMID");
    return *m_itemIds;
}
