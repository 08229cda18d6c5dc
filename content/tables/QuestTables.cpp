/*
 * Reads a level achievement's REWARD cell as a list of integer triples.
 */
#include "content/tables/QuestTables.h"

RewardList LevelAchievementGDS::ParseReward() const
{
    return csv::ReadIntArrays(REWARD, "REWARD", 3);
}
