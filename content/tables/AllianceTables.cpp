/*
 * Turns the text list cells of alliance rows into typed lists and maps through the csv readers.
 * The cells are parsed anew on each call, and the column name is passed along to identify the
 * cell.
 */
#include "content/tables/AllianceTables.h"

namespace {
EffectMap UniqueEffects(const std::string& cell, std::string_view column)
{
    EffectMap effects;
    for (const auto& pair : csv::ReadIntArrays(cell, column, 2)) {
        // A repeated id is refused rather than merged: [[5,10],[5,20]] throws at the second pair,
        // naming column, id and cell.
        if (!effects.TryAdd(pair[0], pair[1]))
            throw GDSError("GDS list cell " + std::string(column) + ": effect " + std::to_string(pair[0]) + " twice in \"" + cell + "\"");
    }
    return effects;
}
}

EffectMap AllianceBuildingGDS::ParseEffects() const
{
    return UniqueEffects(EFFECTS, "EFFECTS");
}

EffectMap AllianceBuildingGDS::ParseDebuffs() const
{
    return UniqueEffects(DEBUFFS, "DEBUFFS");
}

IntArrays AllianceResearchLevelGDS::ParseDonationResource() const
{
    return csv::ReadIntArrays(DONATION_RESOURCE, "DONATION_RESOURCE");
}

IntArrays AllianceResearchLevelGDS::ParseRewardResource() const
{
    return csv::ReadIntArrays(REWARD_RESOURCE, "REWARD_RESOURCE");
}

IntArrays AllianceResearchLevelGDS::ParseRewardGold() const
{
    return csv::ReadIntArrays(REWARD_GOLD, "REWARD_GOLD");
}

EffectList AllianceResearchLevelGDS::ParseEffects() const
{
    return csv::ReadFloatArrays(EFFECTS, "EFFECTS", 2);
}
