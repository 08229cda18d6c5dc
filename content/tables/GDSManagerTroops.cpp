#include "content/tables/GDS.h"
#include "content/tables/TableBuilders.h"

namespace {
template <typename Row>
int32_t RowId(const Row& row, const std::vector<std::string_view>&)
{
    return row.ID;
}
}

void GDSManager::InitUnitsLevels() { m_unitsGDS = LoadHeaderList<UnitsGDS>(GDS::GDS_units_levels); }
void GDSManager::InitHeroGDS() { m_heroGDS = LoadHeaderList<HeroGDS>(GDS::GDS_hero); }
void GDSManager::InitHeroAttackStreakGDS() { m_heroAttackStreakGDS = LoadHeaderList<HeroAttackStreakGDS>(GDS::GDS_hero_attack_streak); }
void GDSManager::InitMonsterGDS() { LoadIndexTable<MonsterGDS>(GDS::GDS_monster, m_monsterGDS, tables::InsertByKey { &RowId<MonsterGDS> }); }
void GDSManager::InitCampsiteGDS() { LoadIndexTable<CampsiteGDS>(GDS::GDS_campsite, m_campsiteGDS, tables::InsertByKey { &RowId<CampsiteGDS> }); }
