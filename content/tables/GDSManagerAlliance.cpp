#include "content/tables/GDS.h"
#include "content/tables/TableBuilders.h"

void GDSManager::InitAllianceStoreGDS() { m_allianceStoreGDS = LoadHeaderList<AllianceStoreGDS>(GDS::GDS_alliance_store); }
void GDSManager::InitAllianceGiftLevelGDS() { m_allianceGiftLevelGDS = LoadHeaderList<AllianceGiftLevelGDS>(GDS::GDS_alliance_gift_level); }
void GDSManager::InitAllianceBuildingGDS() { m_allianceBuildingGDS = LoadHeaderList<AllianceBuildingGDS>(GDS::GDS_alliance_building); }
void GDSManager::InitAllianceFlagCostGDS() { m_allianceFlagCostGDS = LoadHeaderList<AllianceFlagCost>(GDS::GDS_alliance_flag_cost); }
void GDSManager::InitAllianceResearchGDS() { m_allianceResearchGDS = LoadHeaderList<ResearchGDS>(GDS::GDS_alliance_research); }

void GDSManager::InitAllianceResearchLevelGDS()
{
    LoadIndexTable<AllianceResearchLevelGDS>(GDS::GDS_alliance_research_level, m_allianceResearchLevelGDS, tables::AppendRow {});
}
