#pragma once
#include "content/tables/PropertyConstants.h"
#include "core/mvc/Proxy.h"
#include "core/services/IPropertyNames.h"
#include "game/property/PropertySourceConstants.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The property calculator: every bonus of the player by property, source kind and source
// id. So far it holds the effect table with its registration, the effect id helpers and
// the plain bonus of a property; VIP privileges, related properties, reductions and the
// equipment amplification come with the features that ask them.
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

    // Effect ids below this name no property.
    static constexpr int32_t MIN_EFFECT_ID = 1000000;

    void OnRegister() override { effectDic.clear(); }
    void OnRemove() override { effectDic.clear(); }

    // Level 0 changes nothing; otherwise one "effect_update" follows the walk.
    void addUpdateEffect(int64_t sourceID, int32_t level, PropertySourceConstants source);
    void removeEffect(int64_t sourceID, int32_t level, PropertySourceConstants source);

    // (effect id, value) pairs of one source at a level, in its row's order; only ids of
    // MIN_EFFECT_ID and more with a value other than 0.
    using EffectPair = std::array<float, 2>;
    std::vector<EffectPair> getSourceEffects(int64_t sourceID, int32_t level, PropertySourceConstants source) const;

    // effect / 10 for effect ids, else -1.
    static PropertyConstants getEffectID(int32_t effect);
    // effect / 10 for effect ids, else the argument (a bare property id passes through).
    static PropertyConstants GetProperyEnum(int32_t effect);
    // 0 a percent bonus, 1 an absolute one.
    static int32_t getPercent(int32_t effect) { return effect % 2; }

    std::string GetProperyEnumName(int32_t effectId) override;

    // The sum of one kind of entries of a property over every source: percent (0) in percent
    // units, absolute (1) in the property's units.
    float getEffectTotalValue(PropertyConstants effectID, int32_t percent) const;
    // baseValue x percent x 0.01 + value, in single precision.
    static float getPropertyValue(float baseValue, float percent, float value);
    // What the player's effects add to baseVal for the property.
    float GetBuff1(PropertyConstants property, float baseVal) const;
    float GetAbsBuff(PropertyConstants property, float baseVal) const;

    // The entry of one source for a property, or null.
    const EffectEntry* FindEntry(int32_t property, PropertySourceConstants source, int64_t sourceID) const;
};
