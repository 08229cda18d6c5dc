#include "game/property/PropertyProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "game/city/CityProxy.h"
#include "game/property/EffectUpdateNotication.h"
#include "game/property/PropertyNames.h"
#include <cmath>
#include <exception>

namespace {

int32_t Kind(PropertySourceConstants source) { return static_cast<int32_t>(source); }

void AddIfQualifies(std::vector<PropertyProxy::EffectPair>& pairs, float effect, float value)
{
    if (static_cast<int32_t>(effect) >= PropertyProxy::MIN_EFFECT_ID && value != 0)
        pairs.push_back({ effect, value });
}

template <typename Row>
std::shared_ptr<Row> LevelRow(const GDSLevelRuns<Row>& runs, int64_t id, int32_t level)
{
    const auto* run = runs.Find(std::to_string(id));
    if (!run)
        return nullptr;
    const auto* row = run->Find(level);
    return row ? *row : nullptr;
}

void AddBuffPairs(std::vector<PropertyProxy::EffectPair>& pairs, GDSManager& gds, int64_t id)
{
    for (const auto& row : gds.buffGDS()) {
        if (!row || row->ID != id)
            continue;
        const int32_t effects[][2] = {
            { row->EFFECT_1, row->EFFECT_1_VALUE },
            { row->EFFECT_2, row->EFFECT_2_VALUE },
            { row->EFFECT_3, row->EFFECT_3_VALUE },
            { row->EFFECT_4, row->EFFECT_4_VALUE },
            { row->EFFECT_5, row->EFFECT_5_VALUE },
        };
        for (const auto& [effect, value] : effects)
            AddIfQualifies(pairs, static_cast<float>(effect), static_cast<float>(value));
        return;
    }
}

// The city's building of that id gives the type whose level row is read.
void AddBuildingPairs(std::vector<PropertyProxy::EffectPair>& pairs, GDSManager& gds, int64_t buildingId, int32_t level)
{
    auto city = CityProxy::Instance();
    const auto building = city ? city->City.FindBuildingById(buildingId) : nullptr;
    if (!building)
        return;
    for (const auto& row : gds.buildingLevelGDS()) {
        if (!row || row->ID != building->type_id || row->LEVEL != level)
            continue;
        const int32_t effects[][2] = {
            { row->EFFECT_1, row->EFFECT_1_VALUE },
            { row->EFFECT_2, row->EFFECT_2_VALUE },
            { row->EFFECT_3, row->EFFECT_3_VALUE },
            { row->EFFECT_4, row->EFFECT_4_VALUE },
        };
        for (const auto& [effect, value] : effects)
            AddIfQualifies(pairs, static_cast<float>(effect), static_cast<float>(value));
        return;
    }
}

}

std::vector<PropertyProxy::EffectPair> PropertyProxy::getSourceEffects(int64_t sourceID, int32_t level, PropertySourceConstants source) const
{
    std::vector<EffectPair> pairs;
    auto gds = GDSManager::Instance();
    if (!gds)
        return pairs;
    try {
        switch (source) {
        case PropertySourceConstants::BUILDING:
            AddBuildingPairs(pairs, *gds, sourceID, level);
            break;
        case PropertySourceConstants::RESEARCH:
            if (auto row = LevelRow(gds->researchLevelGDS(), sourceID, level))
                AddIfQualifies(pairs, static_cast<float>(row->EFFECT_1), row->EFFECT_1_VALUE);
            break;
        case PropertySourceConstants::SKILL:
            if (auto row = LevelRow(gds->skillLevelGDS(), sourceID, level))
                AddIfQualifies(pairs, static_cast<float>(row->EFFECT_1), row->EFFECT_1_VALUE);
            break;
        case PropertySourceConstants::BUFF:
        case PropertySourceConstants::TITLE:
            AddBuffPairs(pairs, *gds, sourceID);
            break;
        case PropertySourceConstants::ALLIANCE_RESEARCH:
            for (const auto& row : gds->allianceResearchLevelGDS()) {
                if (!row || row->ID != sourceID || row->LEVEL != level)
                    continue;
                for (const auto& pair : row->ParseEffects())
                    if (pair.size() >= 2)
                        AddIfQualifies(pairs, pair[0], pair[1]);
                break;
            }
            break;
        default:
            // Buildings, equipment, runes and dragons register once their owners seed them;
            // VIP and alliance cities have no rows.
            break;
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("PropertyProxy: effects of source ") + std::to_string(sourceID) + ": " + e.what());
        pairs.clear();
    }
    return pairs;
}

void PropertyProxy::addUpdateEffect(int64_t sourceID, int32_t level, PropertySourceConstants source)
{
    if (level == 0)
        return;
    for (const auto& [effectValue, value] : getSourceEffects(sourceID, level, source)) {
        const auto effect = static_cast<int32_t>(effectValue);
        if (effect < MIN_EFFECT_ID)
            continue;
        effectDic[effect / 10][Kind(source)][sourceID] = { static_cast<float>(level), effectValue, value };
    }
    SendNotification(std::make_shared<EffectUpdateNotication>());
}

void PropertyProxy::removeEffect(int64_t sourceID, int32_t level, PropertySourceConstants source)
{
    if (level == 0)
        return;
    for (const auto& pair : getSourceEffects(sourceID, level, source)) {
        const auto effect = static_cast<int32_t>(pair[0]);
        if (effect < MIN_EFFECT_ID)
            continue;
        auto property = effectDic.find(effect / 10);
        if (property == effectDic.end())
            continue;
        if (auto kind = property->second.find(Kind(source)); kind != property->second.end())
            kind->second.erase(sourceID);
    }
    SendNotification(std::make_shared<EffectUpdateNotication>());
}

const PropertyProxy::EffectEntry* PropertyProxy::FindEntry(int32_t property, PropertySourceConstants source, int64_t sourceID) const
{
    auto p = effectDic.find(property);
    if (p == effectDic.end())
        return nullptr;
    auto k = p->second.find(Kind(source));
    if (k == p->second.end())
        return nullptr;
    auto e = k->second.find(sourceID);
    return e == k->second.end() ? nullptr : &e->second;
}

float PropertyProxy::getEffectTotalValue(PropertyConstants effectID, int32_t percent) const
{
    float sum = 0;
    const auto property = effectDic.find(static_cast<int32_t>(effectID));
    if (property == effectDic.end())
        return sum;
    for (const auto& [kind, sources] : property->second)
        for (const auto& [id, entry] : sources)
            if (getPercent(static_cast<int32_t>(entry[1])) == percent)
                sum += entry[2];
    return sum;
}

float PropertyProxy::getPropertyValue(float baseValue, float percent, float value)
{
    const float hundredth = 0.01f;
    return baseValue * percent * hundredth + value;
}

float PropertyProxy::GetBuff1(PropertyConstants property, float baseVal) const
{
    return getPropertyValue(baseVal, getEffectTotalValue(property, 0), getEffectTotalValue(property, 1));
}

float PropertyProxy::GetAbsBuff(PropertyConstants property, float baseVal) const { return std::fabs(GetBuff1(property, baseVal)); }

PropertyConstants PropertyProxy::getEffectID(int32_t effect)
{
    return static_cast<PropertyConstants>(effect >= MIN_EFFECT_ID ? effect / 10 : -1);
}

PropertyConstants PropertyProxy::GetProperyEnum(int32_t effect)
{
    return static_cast<PropertyConstants>(effect >= MIN_EFFECT_ID ? effect / 10 : effect);
}

std::string PropertyProxy::GetProperyEnumName(int32_t effectId)
{
    return PropertyConstantsName(static_cast<int32_t>(GetProperyEnum(effectId)));
}
