/*
 * Holds a skill id and level together with the table rows found for them, and answers questions
 * about the skill from those rows. The constructor and Seed both go through setGDS, which looks
 * the rows up; writing id or level directly leaves the earlier rows in place. The two rows are
 * independent, so a known skill at an unknown level still has its name, type and maximum level.
 */
#include "game/property/SkillVO.h"
#include "content/tables/ResearchTables.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "game/property/SkillProxy.h"
#include <utility>

namespace ZRClient {

SkillVO::SkillVO(std::string skillId, int32_t skillLevel) { Seed(std::move(skillId), skillLevel); }

void SkillVO::Seed(std::string skillId, int32_t skillLevel)
{
    id = std::move(skillId);
    level = skillLevel;
    setGDS();
}

void SkillVO::setGDS()
{
    m_skillGDS = SkillProxy::getSkillGDS(id);
    m_skillLevelGDS = SkillProxy::findSkillLevelGDS(id, level);
    // The cached texts belong to the previous row, so they are dropped and translated again on the
    // next read.
    m_name.reset();
    m_desc.reset();
}

int32_t SkillVO::skillType() const { return m_skillGDS ? m_skillGDS->TYPE : 0; }
int32_t SkillVO::maxLevel() const { return m_skillGDS ? m_skillGDS->MAX_LEVEL : 0; }

const std::string& SkillVO::name() const
{
    if (!m_name)
        m_name = m_skillGDS ? ZR::Translate(m_skillGDS->NAME) : std::string();
    return *m_name;
}

const std::string& SkillVO::desc() const
{
    if (!m_desc)
        m_desc = m_skillGDS ? ZR::Translate(m_skillGDS->NAME + ".desc") : std::string();
    return *m_desc;
}

int32_t SkillVO::reqSkill1() const { return m_skillLevelGDS ? m_skillLevelGDS->REQ_SKILL1 : 0; }
int32_t SkillVO::reqSkill1Lv() const { return m_skillLevelGDS ? m_skillLevelGDS->REQ_SKILL_LV1 : 0; }
int32_t SkillVO::reqSkill2() const { return m_skillLevelGDS ? m_skillLevelGDS->REQ_SKILL2 : 0; }
int32_t SkillVO::reqSkill2Lv() const { return m_skillLevelGDS ? m_skillLevelGDS->REQ_REQ_SKILL2_LV : 0; }
int32_t SkillVO::effect1() const { return m_skillLevelGDS ? m_skillLevelGDS->EFFECT_1 : 0; }
float SkillVO::effect1Value() const { return m_skillLevelGDS ? m_skillLevelGDS->EFFECT_1_VALUE : 0.0f; }

std::string SkillVO::getIcoPath() const
{
    // Without a skill row the icon is looked up by the number parsed from the id text, or by 0 if
    // that does not parse.
    return SkillProxy::getIcoPath(m_skillGDS ? m_skillGDS->ID : ParseIdText(id).value_or(0));
}

}
