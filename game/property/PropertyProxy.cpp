/*
 * Registers the effects of bonus sources in effectDic and answers queries by summing them.
 * addUpdateEffect and removeEffect both derive the touched properties from getSourceEffects and
 * then announce the change. Queries pick percent or absolute entries by the parity of the stored
 * effect id, skip ended buffs and titles, and let an Amplifier raise equipment entries. GetBuff1
 * joins these sums with the related property and the VIP privileges before applying the formula
 * once; the march speed methods build on it.
 */
#include "game/property/PropertyProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/EffectUpdateNotication.h"
#include "game/property/PropertyNames.h"
#include "game/purchase/VIPProxy.h"
#include "content/tables/EquipTables.h"
#include <array>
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
    // A failure while reading the rows is logged and then counts as no VIP row, so the bonus query
    // still returns.
    try {
        for (const auto& row : gds->vipServiceGDS())
            if (row && row->VIP_LV == level)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("PropertyProxy: VIP rows: ") + e.what());
    }
    return nullptr;
}

// A buff or title whose time ran out counts no more, although its effects stay registered
// until the server's next record of its type.
bool Ended(int32_t kind, int64_t sourceID)
{
    if (kind != Kind(Source::BUFF) && kind != Kind(Source::TITLE))
        return false;
    const auto buffs = BuffProxy::Instance();
    if (!buffs)
        return false;
    // The first record with this id decides. A source without a record counts as still running, so
    // its registered effects stay in the totals.
    for (const auto& held : buffs->playBuffs)
        if (held && held->ApiBuffVO() && held->ApiBuffVO()->buff_id == sourceID)
            return held->LeftTime() <= 0;
    return false;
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
        // Parity carries the kind and the remaining digits the property: 6020010 files under
        // 602001 as percent, 6020011 under 602001 as absolute. Registering the same source again
        // overwrites its entry instead of adding to it.
        effectDic[effect / 10][Kind(source)][sourceID] = { static_cast<float>(level), effectValue, value };
    }
    // Sent after the whole walk, so a listener that queries from its handler sees all effects of
    // this source.
    SendNotification(std::make_shared<EffectUpdateNotication>());
}

void PropertyProxy::removeEffect(int64_t sourceID, int32_t level, PropertySourceConstants source)
{
    if (level == 0)
        return;
    // The row is read again to learn which properties to clear, so pass the level the source was
    // registered at: entries of properties that this level's row does not name stay. The stored
    // level and value are not compared.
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

// Lives for one query and holds a reference to the proxy, so it must not outlive it. The sums are
// taken at the first equipment entry, which spares queries that meet none.
class PropertyProxy::Amplifier final {
public:
    explicit Amplifier(const PropertyProxy& proxy) : m_proxy(proxy) { }

    float Extra(int64_t sourceID, float effectValue)
    {
        Ready();
        const auto piece = m_equip ? m_equip->getPlayerEquipVO(sourceID) : nullptr;
        return Extra(piece.get(), effectValue);
    }

    float Extra(const ZRClient::EquipVO* piece, float effectValue)
    {
        Ready();
        float result = 0;
        // EQUIP_TYPE 1 to 6 picks property 602001 to 602006, whose sums sit at index 0 to 5. A
        // missing piece, missing static data or another type skips the slot part.
        if (piece && piece->equipmentGDS && piece->equipmentGDS->EQUIP_TYPE >= 1 && piece->equipmentGDS->EQUIP_TYPE <= SLOTS) {
            const int32_t slot = piece->equipmentGDS->EQUIP_TYPE;
            const auto& [percent, absolute] = m_sums[static_cast<size_t>(slot - 1)];
            // The effect's own value is the base here, so the slot bonus scales the piece's effect
            // and not the player's base value.
            result += getPropertyValue(static_cast<PropertyConstants>(SLOT_BASE + slot), effectValue, percent, absolute);
        }
        // Special equipment takes the slot bonus but not the general one.
        if (piece && piece->isSpecialEquip())
            return result;
        const float hundredth = 0.01f;
        const auto& [percent, absolute] = m_sums[SLOTS];
        // With a general bonus of 20 percent and 3 absolute, an effect of 50 gains 3 + 20 * 50 *
        // 0.01 = 13.
        result += absolute + percent * effectValue * hundredth;
        return result;
    }

private:
    // WEAPONS_PROPERTY .. ACCESSORIES_PROPERTY, then EQUIP_PROPERTY.
    static constexpr int32_t SLOT_BASE = 602000, SLOTS = 6;

    void Ready()
    {
        if (m_ready)
            return;
        m_ready = true;
        m_equip = EquipProxy::Instance();
        // Seven sums: the six slots, then the general property 602007 at index SLOTS. PlainTotals
        // uses no amplifier; going through amplified totals here would lead back into this class.
        for (int32_t i = 0; i <= SLOTS; ++i)
            m_sums[static_cast<size_t>(i)] = m_proxy.PlainTotals(SLOT_BASE + i + 1);
    }

    const PropertyProxy& m_proxy;
    bool m_ready { false };
    std::shared_ptr<EquipProxy> m_equip;
    // [percent, absolute] per slot and general.
    std::array<std::array<float, 2>, SLOTS + 1> m_sums {};
};

float PropertyProxy::EntryValue(int32_t kind, int64_t sourceID, const EffectEntry& entry, int32_t percent, Amplifier* amplifier) const
{
    // `percent` selects a kind and is no amount: 0 takes even effect ids, 1 odd ones. An entry of
    // the other kind adds 0, so callers can sum without filtering.
    if (EffectOf(entry[1]) % 2 != percent)
        return 0;
    const float value = entry[2];
    if (kind == Kind(Source::EQUITMENT) && amplifier)
        return value + amplifier->Extra(sourceID, value);
    return value;
}

float PropertyProxy::getSourceEffectsValue(int64_t sourceID, int32_t, PropertySourceConstants source, PropertyConstants effectID, int32_t percent) const
{
    // An ended buff or title counts for its source as it counts in the totals: not at all.
    const auto* entry = FindEntry(static_cast<int32_t>(effectID), source, sourceID);
    if (!entry || Ended(Kind(source), sourceID))
        return 0;
    Amplifier amplifier(*this);
    return EntryValue(Kind(source), sourceID, *entry, percent, &amplifier);
}

float PropertyProxy::getEffectValue(int32_t sourceID, int32_t level, PropertySourceConstants source, int32_t effect) const
{
    if (level == 0 || effect < MIN_EFFECT_ID)
        return 0;
    // The level only gates the call above, so 0 is passed on for the parameter that is ignored.
    // Effect 6020011 asks for property 602001 with kind 1.
    return getSourceEffectsValue(sourceID, 0, source, static_cast<PropertyConstants>(effect / 10), getPercent(effect));
}

float PropertyProxy::EffectTotal(int32_t property, int32_t percent, Amplifier* amplifier) const
{
    float sum = 0;
    const auto entries = effectDic.find(property);
    if (entries == effectDic.end())
        return sum;
    for (const auto& [kind, sources] : entries->second)
        for (const auto& [id, entry] : sources)
            if (!Ended(kind, id))
                sum += EntryValue(kind, id, entry, percent, amplifier);
    return sum;
}

std::array<float, 2> PropertyProxy::PlainTotals(int32_t property) const
{
    std::array<float, 2> sums { 0, 0 };
    const auto entries = effectDic.find(property);
    if (entries == effectDic.end())
        return sums;
    for (const auto& [kind, sources] : entries->second)
        for (const auto& [id, entry] : sources)
            if (const int32_t parity = EffectOf(entry[1]) % 2; (parity == 0 || parity == 1) && !Ended(kind, id))
                sums[static_cast<size_t>(parity)] += entry[2];
    return sums;
}

float PropertyProxy::getEffectTotalValue(PropertyConstants effectID, int32_t percent) const
{
    Amplifier amplifier(*this);
    return EffectTotal(static_cast<int32_t>(effectID), percent, &amplifier);
}

float PropertyProxy::GetBuff1(PropertyConstants property, float baseVal) const
{
    // One amplifier serves all the totals below, so the slot and general sums are taken at most
    // once per call.
    Amplifier amplifier(*this);
    const auto total = [&](PropertyConstants p, int32_t percent) { return EffectTotal(static_cast<int32_t>(p), percent, &amplifier); };
    float percent = total(property, 0);
    float absolute = total(property, 1);
    const auto related = getRelevantProperty(property);
    // VIP privileges come from the static row and are not read from effectDic. They cover the
    // property itself and, if there is one, its related property.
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
        percent += total(related, 0);
        absolute += total(related, 1);
    }
    // Shares are added before the formula runs, so they do not compound: 10 percent from sources
    // and 5 from VIP enter as 15.
    return getPropertyValue(property, baseVal, percent, absolute);
}

float PropertyProxy::GetAbsBuff(PropertyConstants property, float baseVal) const { return std::fabs(GetBuff1(property, baseVal)); }

float PropertyProxy::getSourceAppointBuff(int64_t sourceID, int32_t level, PropertySourceConstants source, PropertyConstants effectID, float baseValue) const
{
    if (level == 0 || effectID == PropertyConstants::NONE)
        return 0;
    // The level was only a gate; the values come from the registered entry, whatever level that
    // has. Both kinds are fetched separately because one call returns only one of them.
    float result = getPropertyValue(effectID, baseValue, getSourceEffectsValue(sourceID, level, source, effectID, 0),
        getSourceEffectsValue(sourceID, level, source, effectID, 1));
    // The gems inlaid in a piece count with the piece.
    if (source == Source::EQUITMENT)
        result += getPropertyValue(effectID, baseValue, getSourceEffectsValue(sourceID, level, Source::GEM, effectID, 0),
            getSourceEffectsValue(sourceID, level, Source::GEM, effectID, 1));
    return result;
}

// The temporary amplifier sums the slot and general bonuses anew on each call.
float PropertyProxy::getEquipEffectValue(int64_t sourceID, float effectValue) const { return Amplifier(*this).Extra(sourceID, effectValue); }

float PropertyProxy::getEquipEffectValue(const ZRClient::EquipVO* equipVO, float effectValue) const { return Amplifier(*this).Extra(equipVO, effectValue); }

float PropertyProxy::getRallyJoinSpeedProperty(float baseVal) const { return baseVal + GetBuff1(PropertyConstants::TROOP_MARCH_SPEED, baseVal); }

float PropertyProxy::getTroopMarchSpeedProperty(float baseVal) const
{
    const auto alliance = AllianceResearchProxy::Instance();
    const float allianceShare = alliance ? alliance->getAllianceTroopMarchSpeedValue(baseVal) : 0;
    // GetBuff1 gives only the bonus, so the base is added here. With base 100, bonus 30 and an
    // alliance share of 10 the speed is 120; without the alliance proxy nothing is taken off.
    return baseVal + GetBuff1(PropertyConstants::TROOP_MARCH_SPEED, baseVal) - allianceShare;
}

float PropertyProxy::getAllianceResHelpSpeedProperty(float baseVal) const
{
    const auto alliance = AllianceResearchProxy::Instance();
    // Starts from the speed without the alliance march share and adds the help share instead: 120
    // and a help share of 5 give 125.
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
    // GetProperyEnum rather than getEffectID, because the latter would turn a bare property id
    // into -1 and lose its name.
    return PropertyConstantsName(static_cast<int32_t>(GetProperyEnum(effectId)));
}
