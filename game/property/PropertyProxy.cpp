#include "game/property/PropertyProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/EffectUpdateNotication.h"
#include "game/property/PropertyNames.h"
#include "platform/VIPProxy.h"
#include <cmath>
#include <exception>

namespace {

using Source = PropertySourceConstants;

int32_t Kind(Source source) { return static_cast<int32_t>(source); }

// A stored effect id; ids no int32 holds name no property.
int32_t EffectOf(float f) { return std::isfinite(f) && std::fabs(f) < 2.0e9f ? static_cast<int32_t>(f) : 0; }

// The VIP row of the player's level while VIP runs; null otherwise.
std::shared_ptr<VIPServiceGDS> ActiveVipRow()
{
    if (!VIPProxy::isVipActive())
        return nullptr;
    const auto player = PlayerProxy::Instance();
    const auto gds = GDSManager::Instance();
    if (!player || !gds)
        return nullptr;
    const int32_t level = player->VIP();
    try {
        for (const auto& row : gds->vipServiceGDS())
            if (row && row->VIP_LV == level)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("PropertyProxy: VIP rows: ") + e.what());
    }
    return nullptr;
}

}

void PropertyProxy::addUpdateEffect(int64_t sourceID, int32_t level, PropertySourceConstants source)
{
    if (level == 0)
        return;
    for (const auto& [effectValue, value] : getSourceEffects(sourceID, level, source)) {
        const auto effect = EffectOf(effectValue);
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
        const auto effect = EffectOf(pair[0]);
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

float PropertyProxy::EntryValue(int32_t kind, int64_t sourceID, const EffectEntry& entry, int32_t percent, bool amplify) const
{
    if (EffectOf(entry[1]) % 2 != percent)
        return 0;
    const float value = entry[2];
    if (kind == Kind(Source::EQUITMENT) && amplify)
        return value + getEquipEffectValue(sourceID, value);
    return value;
}

float PropertyProxy::getSourceEffectsValue(int64_t sourceID, int32_t, PropertySourceConstants source, PropertyConstants effectID, int32_t percent) const
{
    const auto* entry = FindEntry(static_cast<int32_t>(effectID), source, sourceID);
    return entry ? EntryValue(Kind(source), sourceID, *entry, percent, true) : 0;
}

float PropertyProxy::getEffectValue(int32_t sourceID, int32_t level, PropertySourceConstants source, int32_t effect) const
{
    if (level == 0 || effect < MIN_EFFECT_ID)
        return 0;
    return getSourceEffectsValue(sourceID, 0, source, static_cast<PropertyConstants>(effect / 10), getPercent(effect));
}

float PropertyProxy::EffectTotal(int32_t property, int32_t percent, bool amplify) const
{
    float sum = 0;
    const auto entries = effectDic.find(property);
    if (entries == effectDic.end())
        return sum;
    for (const auto& [kind, sources] : entries->second)
        for (const auto& [id, entry] : sources)
            sum += EntryValue(kind, id, entry, percent, amplify);
    return sum;
}

float PropertyProxy::getEffectTotalValue(PropertyConstants effectID, int32_t percent) const { return EffectTotal(static_cast<int32_t>(effectID), percent, true); }

float PropertyProxy::GetBuff1(PropertyConstants property, float baseVal) const
{
    float percent = getEffectTotalValue(property, 0);
    float absolute = getEffectTotalValue(property, 1);
    const auto related = getRelevantProperty(property);
    if (const auto row = ActiveVipRow()) {
        const auto own = VIPProxy::getVIPPropertyNum(property, *row);
        percent += own[0];
        absolute += own[1];
        if (related != PropertyConstants::NONE) {
            const auto general = VIPProxy::getVIPPropertyNum(related, *row);
            percent += general[0];
            absolute += general[1];
        }
    }
    if (related != PropertyConstants::NONE) {
        percent += getEffectTotalValue(related, 0);
        absolute += getEffectTotalValue(related, 1);
    }
    return getPropertyValue(property, baseVal, percent, absolute);
}

float PropertyProxy::GetAbsBuff(PropertyConstants property, float baseVal) const { return std::fabs(GetBuff1(property, baseVal)); }

float PropertyProxy::getSourceAppointBuff(int64_t sourceID, int32_t level, PropertySourceConstants source, PropertyConstants effectID, float baseValue) const
{
    if (level == 0 || effectID == PropertyConstants::NONE)
        return 0;
    float result = getPropertyValue(effectID, baseValue, getSourceEffectsValue(sourceID, level, source, effectID, 0),
        getSourceEffectsValue(sourceID, level, source, effectID, 1));
    // The gems inlaid in a piece count with the piece.
    if (source == Source::EQUITMENT)
        result += getPropertyValue(effectID, baseValue, getSourceEffectsValue(sourceID, level, Source::GEM, effectID, 0),
            getSourceEffectsValue(sourceID, level, Source::GEM, effectID, 1));
    return result;
}

float PropertyProxy::getEquipEffectValue(int64_t sourceID, float effectValue) const
{
    const auto equip = EquipProxy::Instance();
    const auto piece = equip ? equip->getPlayerEquipVO(sourceID) : nullptr;
    return getEquipEffectValue(piece.get(), effectValue);
}

float PropertyProxy::getEquipEffectValue(const ZRClient::EquipVO* equipVO, float effectValue) const
{
    constexpr int32_t SLOTS = 602000, GENERAL = static_cast<int32_t>(PropertyConstants::EQUIP_PROPERTY);
    float result = 0;
    if (equipVO && equipVO->equipmentGDS && equipVO->equipmentGDS->EQUIP_TYPE >= 1 && equipVO->equipmentGDS->EQUIP_TYPE <= 6) {
        const int32_t slot = SLOTS + equipVO->equipmentGDS->EQUIP_TYPE;
        result += getPropertyValue(static_cast<PropertyConstants>(slot), effectValue, EffectTotal(slot, 0, false), EffectTotal(slot, 1, false));
    }
    if (equipVO && equipVO->isSpecialEquip())
        return result;
    const float hundredth = 0.01f;
    result += EffectTotal(GENERAL, 1, false) + EffectTotal(GENERAL, 0, false) * effectValue * hundredth;
    return result;
}

float PropertyProxy::getRallyJoinSpeedProperty(float baseVal) const { return baseVal + GetBuff1(PropertyConstants::TROOP_MARCH_SPEED, baseVal); }

float PropertyProxy::getTroopMarchSpeedProperty(float baseVal) const
{
    const auto alliance = AllianceResearchProxy::Instance();
    const float allianceShare = alliance ? alliance->getAllianceTroopMarchSpeedValue(baseVal) : 0;
    return baseVal + GetBuff1(PropertyConstants::TROOP_MARCH_SPEED, baseVal) - allianceShare;
}

float PropertyProxy::getAllianceResHelpSpeedProperty(float baseVal) const
{
    const auto alliance = AllianceResearchProxy::Instance();
    return getTroopMarchSpeedProperty(baseVal) + (alliance ? alliance->getAllianceSourceHelpSpeedValue(baseVal) : 0);
}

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
