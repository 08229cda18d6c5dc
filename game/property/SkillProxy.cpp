#include "game/property/SkillProxy.h"
#include "content/GDSManager.h"
#include "core/mvc/DefaultNotication.h"
#include "core/logging/ZRLog.h"
#include "core/utils/IdText.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>
#include <limits>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

int32_t Sum(const SkillProxy::SkillLevels& levels)
{
    int64_t sum = 0;
    for (const auto& [id, level] : levels)
        sum += level;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}

int32_t SkillProxy::getSkillType(const std::string& id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return SKILLTYPE_NORMAL;
    try {
        if (const auto* row = gds->skillGDS().Find(id); row && *row)
            return (*row)->TYPE;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("SkillProxy: skill ") + id + ": " + e.what());
    }
    return SKILLTYPE_NORMAL;
}

void SkillProxy::SeedPlayerSkills(const SkillLevels& skills)
{
    if (skills.empty()) {
        // The calculator keeps what these skills registered.
        m_playerNormalSkills.clear();
        m_playerMonsterSkills.clear();
    } else {
        for (const auto& [id, level] : skills)
            SeedPlayerSkill(id, level);
    }
    RecountPoints();
    DefaultNotication::Send(DefaultNotication::PLAYER_SKILL_CHANGE);
}

void SkillProxy::ResetPlayerSkills(const SkillLevels& skills)
{
    std::vector<std::string> dropped;
    for (const SkillLevels* tree : { &m_playerNormalSkills, &m_playerMonsterSkills })
        for (const auto& [id, level] : *tree)
            if (!skills.count(id))
                dropped.push_back(id);
    for (const auto& id : dropped)
        SeedPlayerSkill(id, 0);
    for (const auto& [id, level] : skills)
        SeedPlayerSkill(id, level);
    RecountPoints();
    DefaultNotication::Send(DefaultNotication::PLAYER_SKILL_CHANGE);
}

void SkillProxy::SeedPlayerSkill(const std::string& id, int32_t level)
{
    const int32_t type = getSkillType(id);
    SkillLevels* tree = type == SKILLTYPE_MONSTER ? &m_playerMonsterSkills : type == SKILLTYPE_NORMAL ? &m_playerNormalSkills : nullptr;
    if (!tree) {
        ZRLog::PrintfWarning("SkillProxy: skill " + id + " has type " + std::to_string(type) + ", in neither tree");
        return;
    }
    const auto held = tree->find(id);
    const int32_t old = held == tree->end() ? 0 : held->second;
    if (level != 0)
        (*tree)[id] = level;
    else if (held != tree->end())
        tree->erase(held);
    if (level == old)
        return;
    const auto sourceID = ParseIdText<int64_t>(id);
    auto properties = PropertyProxy::Instance();
    if (!sourceID || !properties) {
        if (!sourceID)
            ZRLog::PrintfWarning("SkillProxy: skill id \"" + id + "\" is no number, its effects are left out");
        return;
    }
    if (level != 0)
        properties->addUpdateEffect(*sourceID, level, PropertySourceConstants::SKILL);
    else
        properties->removeEffect(*sourceID, old, PropertySourceConstants::SKILL);
}

void SkillProxy::RecountPoints()
{
    normalSkillPoints = Sum(m_playerNormalSkills);
    monsterSkillPoints = Sum(m_playerMonsterSkills);
}
