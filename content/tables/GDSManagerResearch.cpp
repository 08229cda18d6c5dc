#include "content/tables/GDS.h"
#include "content/tables/TableBuilders.h"

// The research tree is keyed by its ID cell as written, so "01001" is not "1001".
void GDSManager::InitResearchGDS()
{
    LoadIndexTable<ResearchGDS>(GDS::GDS_research, m_researchGDS,
        tables::InsertByKey { [](const ResearchGDS&, const std::vector<std::string_view>& fields) { return std::string(fields[0]); } });
}

void GDSManager::InitResearchLevelGDS() { LoadLevelRuns<ResearchLevelGDS>(GDS::GDS_research_levels, m_researchLevelGDS); }
void GDSManager::InitSkillLevelGDS() { LoadLevelRuns<SkillLevelGDS>(GDS::GDS_skill_levels, m_skillLevelGDS); }
void GDSManager::InitBuffGDS() { m_buffGDS = LoadHeaderList<BuffGDS>(GDS::GDS_buffs); }
void GDSManager::InitVIPServiceGDS() { m_vipServiceGDS = LoadHeaderList<VIPServiceGDS>(GDS::GDS_vip_service); }
void GDSManager::InitVIPLoginPointGDS() { m_vipLoginPointGDS = LoadHeaderList<VIPLoginPointGDS>(GDS::GDS_vip_cwlogin_point); }

void GDSManager::InitSkillGDS()
{
    auto rows = LoadHeaderList<SkillGDS>(GDS::GDS_skill);
    FillMap(GDS::GDS_skill, m_skillGDS.emplace(), rows, [](const SkillGDS& row) { return std::to_string(row.ID); });
}

void GDSManager::InitTitleGDS()
{
    auto rows = LoadHeaderList<TitleGDS>(GDS::GDS_title);
    FillMap(GDS::GDS_title, m_titleGDS.emplace(), rows, [](const TitleGDS& row) { return row.ID; });
}

std::shared_ptr<TitleGDS> GDSManager::GetTitleGDS(int32_t title)
{
    if (!m_titleGDS)
        InitTitleGDS();
    const auto* row = m_titleGDS->Find(title);
    return row ? *row : nullptr;
}
