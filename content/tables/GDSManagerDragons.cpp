#include "content/tables/GDS.h"
#include "content/tables/TableBuilders.h"

void GDSManager::InitDragonGDS() { m_dragonGDS = LoadHeaderList<DragonGDS>(GDS::GDS_dragon); }
void GDSManager::InitDragonStepGDS() { m_dragonStepGDS = LoadHeaderList<DragonStepGDS>(GDS::GDS_dragon_stage); }
void GDSManager::InitDragonSkillGDS() { m_dragonSkillGDS = LoadHeaderList<DragonSkillGDS>(GDS::GDS_dragon_skill); }
void GDSManager::InitDragonTalentGDS() { m_dragonTalentGDS = LoadHeaderList<DragonTalentGDS>(GDS::GDS_dragon_talent); }
