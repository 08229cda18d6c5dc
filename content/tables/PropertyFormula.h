#pragma once
#include "content/tables/PropertyConstants.h"
#include <cstdint>

// The arithmetic of bonuses, shared by the property calculator and the VIP privileges:
// what a percent and an absolute sum of a property add to a base value.
namespace PropertyFormula {

// Effect ids below this name no property.
inline constexpr int32_t MIN_EFFECT_ID = 1000000;

// The ten properties whose base is a duration that their bonus shortens.
bool IsReductionProperty(PropertyConstants property);
// The general property whose bonuses a specific one also collects; NONE for the rest.
PropertyConstants getRelevantProperty(PropertyConstants property);
// Reductions: base / (percent x 0.01 + 1) - base - value (0 when the divisor is not
// above 0, logged once per property); the rest: base x percent x 0.01 + value. Single
// precision, in that order.
float getPropertyValue(PropertyConstants property, float baseValue, float percent, float value);
// The bonus one effect id with its value gives on a base; 0 for ids below MIN_EFFECT_ID.
float getAppointEffectValue(int32_t effect, float value, float baseValue);

}
