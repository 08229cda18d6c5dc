#pragma once
#include "content/tables/PropertyConstants.h"
#include "content/tables/PropertyFormula.h"
#include "core/mvc/Proxy.h"
#include "core/services/IPropertyNames.h"
#include "game/property/PropertySourceConstants.h"
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ZRClient {
class EquipVO;
}

// The property calculator: every bonus of the player by property, source kind and source
// id, rebuilt from the static data of each source its owner registers, and the bonus of
// a property on a base value. Nothing is cached: every query walks its property's maps.
class PropertyProxy final : public ZR::MVC::Proxy, public IPropertyNames {
public:
    static constexpr std::string_view NAME = "PropertyProxy";
    PropertyProxy() : Proxy(NAME) { }
    static std::shared_ptr<PropertyProxy> Instance() { return FindRegistered<PropertyProxy>(NAME); }

    // [0] the level the source registered at, [1] the effect id as listed, [2] the value.
    using EffectEntry = std::array<float, 3>;
    using SourceEntries = std::unordered_map<int64_t, EffectEntry>;
    using PropertyEntries = std::unordered_map<int32_t, SourceEntries>;
    // property id -> source kind -> source id -> entry. Emptied maps stay.
    std::unordered_map<int32_t, PropertyEntries> effectDic;

    static constexpr int32_t MIN_EFFECT_ID = PropertyFormula::MIN_EFFECT_ID;

    void OnRegister() override { effectDic.clear(); }
    void OnRemove() override { effectDic.clear(); }

    // Level 0 changes nothing; otherwise one "effect_update" follows the walk, also when
    // no pair qualified. A source naming two effects of one property keeps the later.
    void addUpdateEffect(int64_t sourceID, int32_t level, PropertySourceConstants source);
    // Withdraws the properties that the source's row at that level names.
    void removeEffect(int64_t sourceID, int32_t level, PropertySourceConstants source);

    // (effect id, value) pairs of one source at a level, in its row's order; only ids of
    // MIN_EFFECT_ID and more with a value other than 0. Rows, cells and records that are
    // missing or unreadable give none.
    using EffectPair = std::array<float, 2>;
    std::vector<EffectPair> getSourceEffects(int64_t sourceID, int32_t level, PropertySourceConstants source) const;
    // Nothing for level 0.
    std::optional<std::vector<EffectPair>> getSourceAllEffects(int32_t sourceID, int32_t level, PropertySourceConstants source) const;
    // What the source's static data give the property at a level, both kinds alike; 0 for
    // NONE or level 0. A building is named by its type id, equipment by its equipment id.
    float getSourceEffectsGDSValue(int32_t sourceID, int32_t level, PropertySourceConstants source, PropertyConstants effectID) const;

    // effect / 10 for effect ids, else -1.
    static PropertyConstants getEffectID(int32_t effect);
    // effect / 10 for effect ids, else the argument (a bare property id passes through).
    static PropertyConstants GetProperyEnum(int32_t effect);
    // 0 a percent bonus, 1 an absolute one.
    static int32_t getPercent(int32_t effect) { return effect % 2; }
    static bool IsReductionProperty(PropertyConstants property) { return PropertyFormula::IsReductionProperty(property); }
    static PropertyConstants getRelevantProperty(PropertyConstants property) { return PropertyFormula::getRelevantProperty(property); }

    std::string GetProperyEnumName(int32_t effectId) override;

    // The value of one entry when its kind is `percent`, else 0 (an ended buff or title too,
    // as in the totals); an equipment entry adds its slot and equipment bonuses. No `level`.
    float getSourceEffectsValue(int64_t sourceID, int32_t level, PropertySourceConstants source, PropertyConstants effectID, int32_t percent) const;
    // 0 for level 0 or a small id; else the entry of the effect's property and kind.
    float getEffectValue(int32_t sourceID, int32_t level, PropertySourceConstants source, int32_t effect) const;
    static float getAppointEffectValue(int32_t effect, float value, float baseValue) { return PropertyFormula::getAppointEffectValue(effect, value, baseValue); }

    // The sum of one kind of entries of a property over every source: percent (0) in percent
    // units, absolute (1) in the property's units.
    float getEffectTotalValue(PropertyConstants effectID, int32_t percent) const;
    static float getPropertyValue(PropertyConstants property, float baseValue, float percent, float value)
    {
        return PropertyFormula::getPropertyValue(property, baseValue, percent, value);
    }
    // The full bonus on baseVal: the property's sums, its related property's, and while
    // VIP is active the privileges of the player's VIP level.
    float GetBuff1(PropertyConstants property, float baseVal) const;
    float GetProperty1(PropertyConstants property, float baseVal) const { return baseVal + GetBuff1(property, baseVal); }
    float GetAbsBuff(PropertyConstants property, float baseVal) const;
    static float getBaseValue(float baseVal) { return baseVal; }
    // The bonus of one source alone (with its gems for equipment); no related property, no VIP.
    float getSourceAppointBuff(int64_t sourceID, int32_t level, PropertySourceConstants source, PropertyConstants effectID, float baseValue) const;

    // What the slot and general equipment bonuses add to one effect of a worn piece; a
    // piece the equipment model does not hold gets the general part alone.
    float getEquipEffectValue(int64_t sourceID, float effectValue) const;
    float getEquipEffectValue(const ZRClient::EquipVO* equipVO, float effectValue) const;

    float getRallyJoinSpeedProperty(float baseVal) const;
    // Ordinary marches do not profit from the alliance research's march speed.
    float getTroopMarchSpeedProperty(float baseVal) const;
    float getAllianceResHelpSpeedProperty(float baseVal) const;

    // The entry of one source for a property, or null.
    const EffectEntry* FindEntry(int32_t property, PropertySourceConstants source, int64_t sourceID) const;

private:
    // Adds the slot and general equipment bonuses to equipment entries; it sums those
    // bonuses once per query.
    class Amplifier;
    // Without an amplifier equipment entries count their plain value, so that slot and
    // general equipment bonuses never feed on themselves.
    float EffectTotal(int32_t property, int32_t percent, Amplifier* amplifier) const;
    float EntryValue(int32_t kind, int64_t sourceID, const EffectEntry& entry, int32_t percent, Amplifier* amplifier) const;
    // [percent, absolute] plain sums of a property in one walk.
    std::array<float, 2> PlainTotals(int32_t property) const;
};
