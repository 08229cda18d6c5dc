#include "game/alliance/AllianceResearchProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "game/property/PropertyProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include <exception>
#include <string>

namespace {

constexpr auto SOURCE = PropertySourceConstants::ALLIANCE_RESEARCH;
constexpr int32_t CITY_DEFENSE = 501001;

// Whether the level's first effect is on the city defence; false without its row.
bool ChangesCityDefense(int32_t id, int32_t level)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return false;
    try {
        for (const auto& row : gds->allianceResearchLevelGDS()) {
            if (!row || row->ID != id || row->LEVEL != level)
                continue;
            const auto effects = row->ParseEffects();
            return !effects.empty() && !effects.front().empty()
                && static_cast<int32_t>(PropertyProxy::GetProperyEnum(static_cast<int32_t>(effects.front().front()))) == CITY_DEFENSE;
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfError("AllianceResearchProxy: effects of research " + std::to_string(id) + ": " + e.what());
    }
    return false;
}

}

int32_t AllianceResearchProxy::getResearchType(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return TYPE_PRODUCTION;
    try {
        for (const auto& row : gds->allianceResearchGDS())
            if (row && row->ID == id)
                return row->TYPE;
    } catch (const std::exception& e) {
        ZRLog::PrintfError("AllianceResearchProxy: the research table: " + std::string(e.what()));
    }
    return TYPE_PRODUCTION;
}

AllianceResearchProxy::Researchs* AllianceResearchProxy::GroupOf(int32_t type)
{
    return type >= TYPE_PRODUCTION && type <= TYPE_OTHER ? &m_groups[static_cast<size_t>(type - 1)] : nullptr;
}

const AllianceResearchProxy::Researchs* AllianceResearchProxy::getResearchsByType(int32_t type) const
{
    return type >= TYPE_PRODUCTION && type <= TYPE_OTHER ? &m_groups[static_cast<size_t>(type - 1)] : nullptr;
}

int32_t AllianceResearchProxy::getAllianceResearchLevel(int32_t id, int32_t type) const
{
    const auto* group = getResearchsByType(type);
    auto it = group ? group->find(id) : Researchs::const_iterator {};
    return group && it != group->end() ? it->second->level : 0;
}

bool AllianceResearchProxy::isRecommend(int32_t id, int32_t type) const
{
    const auto* group = getResearchsByType(type);
    if (!group)
        return false;
    auto it = group->find(id);
    return it != group->end() && it->second->is_recommend == 1;
}

void AllianceResearchProxy::setRecommend(int32_t id, int32_t type, bool flag)
{
    auto* group = GroupOf(type);
    if (!group)
        return;
    if (auto it = group->find(id); it != group->end())
        it->second->is_recommend = flag ? 1 : 0;
}

void AllianceResearchProxy::SeedAllianceResearch(const ZRServer::ApiAllianceResearchVO& research)
{
    const int32_t id = research.type;
    auto* group = GroupOf(getResearchType(id));
    if (!group) {
        ZRLog::PrintfWarning("AllianceResearchProxy: research " + std::to_string(id) + " of no known group, not kept");
        return;
    }
    auto& held = (*group)[id];
    const int32_t oldLevel = held ? held->level : 0;
    held = std::make_shared<ZRServer::ApiAllianceResearchVO>(research);

    const bool was = preRecommendID == id;
    if (research.is_recommend == 1) {
        if (!was)
            setRecommend(preRecommendID, getResearchType(preRecommendID), false);
        preRecommendID = id;
    } else if (was) {
        preRecommendID = 0;
    }

    if (oldLevel == research.level)
        return;
    if (auto properties = PropertyProxy::Instance())
        properties->addUpdateEffect(id, research.level, SOURCE);
    if (ChangesCityDefense(id, research.level))
        DefaultNotication::Send(DefaultNotication::UPDATE_CITY_DEFENSE);
}

void AllianceResearchProxy::ClearAllianceResearchEffects()
{
    auto properties = PropertyProxy::Instance();
    if (!properties)
        return;
    for (const auto& group : m_groups)
        for (const auto& [id, research] : group)
            if (research->level >= 1)
                properties->removeEffect(id, research->level, SOURCE);
}

void AllianceResearchProxy::SeedAllianceResearchs(const std::optional<std::vector<ZRServer::ApiAllianceResearchVO>>& list)
{
    if (!list || list->empty()) {
        ClearAllianceResearchEffects();
        for (auto& group : m_groups)
            group.clear();
    } else {
        for (const auto& research : *list)
            SeedAllianceResearch(research);
    }
    DefaultNotication::Send(DefaultNotication::ALLIANCE_RESEARCH_CHANGE);
}

void AllianceResearchProxy::SeedContribute(const ZRServer::ApiallianceResearchContVO& record)
{
    contribute = std::make_shared<ZRServer::ApiallianceResearchContVO>(record);
}

float AllianceResearchProxy::getAllianceResearchEffectValue(int32_t effectID, float baseValue) const
{
    float sum = 0;
    auto properties = PropertyProxy::Instance();
    if (!properties)
        return sum;
    for (const auto& group : m_groups)
        for (const auto& [id, research] : group)
            sum += properties->getSourceAppointBuff(id, research->level, SOURCE, static_cast<PropertyConstants>(effectID), baseValue);
    return sum;
}

float AllianceResearchProxy::getAllianceTroopMarchSpeedValue(float baseValue) const
{
    return getAllianceResearchEffectValue(static_cast<int32_t>(PropertyConstants::TROOP_MARCH_SPEED), baseValue);
}

float AllianceResearchProxy::getAllianceSourceHelpSpeedValue(float baseValue) const
{
    return getAllianceResearchEffectValue(static_cast<int32_t>(PropertyConstants::ALLIANCE_RESOURCE_HELP_SPEED), baseValue);
}
