/*
 * Parses the list cells of dragon rows on demand, effects as floats and item costs and skill
 * effects as whole numbers.
 */
#include "content/tables/DragonTables.h"

EffectList DragonGDS::ParseEffects() const
{
    return csv::ReadFloatArrays(EFFECT, "EFFECT", 2);
}

std::optional<PairList> DragonStepGDS::ParseCostItem() const
{
    // Lets callers tell a cell that holds no list from a list that was read.
    if (!csv::IsListCell(COST_ITEM))
        return std::nullopt;
    return csv::ReadIntArrays(COST_ITEM, "COST_ITEM", 2);
}

EffectList DragonStepGDS::ParseEffects() const
{
    return csv::ReadFloatArrays(EFFECT, "EFFECT", 2);
}

PairList DragonSkillGDS::ParseNeedSkillStone() const
{
    return csv::ReadIntArrays(NEED_SKILL_STONE, "NEED_SKILL_STONE", 2);
}

PairList DragonSkillGDS::ParseSkillEffect() const
{
    return csv::ReadIntArrays(SKILL_EFFECT, "SKILL_EFFECT", 2);
}
