#include "content/tables/GDS.h"
#include "content/tables/TableBuilders.h"

void GDSManager::InitWishingGDS() { m_wishingGDS = LoadHeaderList<WishingTreeGDS>(GDS::GDS_wishtree); }
void GDSManager::InitLevelAchievementGDS() { m_levelAchievementGDS = LoadHeaderList<LevelAchievementGDS>(GDS::GDS_level_achievement); }
void GDSManager::InitAdviserGDS() { m_adviserGDS = LoadHeaderList<AdviserGDS>(GDS::GDS_adviser); }
