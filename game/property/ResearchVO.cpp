/*
 * Joins a research id and level to their two table rows and answers reads from them. Seeding
 * stores the pair, looks both rows up and drops the cached cost, name and description, which are
 * rebuilt on the next read. Plain columns of the level row go through one helper that turns a
 * missing row into zero.
 */
#include "game/property/ResearchVO.h"
#include "content/tables/ResearchTables.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "game/property/ResearchProxy.h"
#include <utility>

namespace ZRClient {

ResearchVO::ResearchVO(std::string researchId, int32_t researchLevel) { Seed(std::move(researchId), researchLevel); }

void ResearchVO::Seed(std::string researchId, int32_t researchLevel)
{
    id = std::move(researchId);
    level = researchLevel;
    setGDS();
}

// Must run after id and level are both set. The three caches belong to the old rows: without the
// resets a reseeded object would go on returning the previous research's cost and texts.
// References handed out by cost(), name() and desc() end here too, so none may be held across a
// Seed.
void ResearchVO::setGDS()
{
    m_researchGDS = ResearchProxy::getResearchGDS(id);
    m_researchLevelGDS = ResearchProxy::findResearchLevelGDS(id, level);
    m_cost.reset();
    m_name.reset();
    m_desc.reset();
}

template <typename T>
T ResearchVO::Column(T LevelRow::*column) const
{
    // If the table has no row for level 11, say, costTime() gives 0 while name() still reads the
    // research row.
    return m_researchLevelGDS ? (*m_researchLevelGDS).*column : T {};
}

const CostMap64& ResearchVO::cost() const
{
    if (!m_cost)
        m_cost = m_researchLevelGDS ? m_researchLevelGDS->ParseCost() : CostMap64 {};
    return *m_cost;
}

// 0 stands for a missing row here, whereas ResearchProxy::getResearchType answers 1 for an unknown
// id.
int32_t ResearchVO::researchType() const { return m_researchGDS ? m_researchGDS->TYPE : 0; }
int32_t ResearchVO::maxLevel() const { return m_researchGDS ? m_researchGDS->MAX_LEVEL : 0; }

const std::string& ResearchVO::name() const
{
    if (!m_name)
        m_name = m_researchGDS ? ZR::Translate(m_researchGDS->NAME) : std::string();
    return *m_name;
}

const std::string& ResearchVO::desc() const
{
    // The key is the name's own key plus a suffix, so a NAME of "a.b" looks up "a.b.desc".
    if (!m_desc)
        m_desc = m_researchGDS ? ZR::Translate(m_researchGDS->NAME + ".desc") : std::string();
    return *m_desc;
}

int32_t ResearchVO::instantBuild() const { return Column(&LevelRow::INSTANT_BUILD); }
int32_t ResearchVO::costTime() const { return Column(&LevelRow::COST_TIME); }
int64_t ResearchVO::costFood() const { return Column(&LevelRow::COST_FOOD); }
int64_t ResearchVO::costWood() const { return Column(&LevelRow::COST_WOOD); }
int64_t ResearchVO::costStone() const { return Column(&LevelRow::COST_STONE); }
int64_t ResearchVO::costOre() const { return Column(&LevelRow::COST_ORE); }
int32_t ResearchVO::rewardXP() const { return Column(&LevelRow::REWARD_XP); }
int32_t ResearchVO::rewardPower() const { return Column(&LevelRow::REWARD_POWER); }
int32_t ResearchVO::reqBuilding1() const { return Column(&LevelRow::REQ_BUILDING1); }
int32_t ResearchVO::reqBuilding1LV() const { return Column(&LevelRow::REQ_BUILDING1_LV); }
int32_t ResearchVO::reqScience1() const { return Column(&LevelRow::REQ_SCIENCE1); }
int32_t ResearchVO::reqScience1LV() const { return Column(&LevelRow::REQ_SCIENCE1_LV); }
int32_t ResearchVO::reqScience2() const { return Column(&LevelRow::REQ_SCIENCE2); }
int32_t ResearchVO::reqScience2LV() const { return Column(&LevelRow::REQ_SCIENCE2_LV); }
int32_t ResearchVO::reqScience3() const { return Column(&LevelRow::REQ_SCIENCE3); }
int32_t ResearchVO::reqScience3LV() const { return Column(&LevelRow::REQ_SCIENCE3_LV); }
int32_t ResearchVO::reqEffect1() const { return Column(&LevelRow::EFFECT_1); }
float ResearchVO::reqEffect1Value() const { return Column(&LevelRow::EFFECT_1_VALUE); }

std::string ResearchVO::getIcoPath() const
{
    // Without a row the id text itself is parsed: "205" still asks for the icon of 205, and text
    // that is no number asks for 0.
    return ResearchProxy::getIcoPath(m_researchGDS ? m_researchGDS->ID : ParseIdText(id).value_or(0));
}

}
