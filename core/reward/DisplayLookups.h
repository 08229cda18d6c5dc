#pragma once
#include "engine/Math.h"
#include <cstdint>
#include <string>

// Small lookups from game codes to translated names, icons, numerals and colours.
namespace Utils {

// The translation of "effect." + the property's lower-case name, with a "_debuff" or
// "_received" ending written ".debuff" or ".received". The key "effect." + the effect id
// when no property calculator is registered.
std::string getPropertyName(int32_t effectName);
// The translation of "effect." + the lower-case name + ".desc".
std::string getPropertyDesc(int32_t effectName);
// The translation of "common." + the lower-case ResourceConstants name + ".name"; the
// decimal digits in place of the name outside the enumeration.
std::string getResourceTypeName(int32_t typeID);
// Map-cell resource kinds FOOD 4 .. GOLD 8 to resource types 1 .. 5.
int32_t MapT2ResourceT(int32_t typeID);
// The icon sprite of a map-cell kind; the empty text for kinds without one.
std::string getResourceSpriteName(int32_t type);
// "I" to "X" for levels 1 to 10; "I" for any other.
std::string getTroopLevel(int32_t level);
// Roman numerals by greedy subtraction; the empty text for 0 and below.
std::string intToRoman(int32_t number);
// The colour of an item quality 1 to 6; white for any other.
engine::Color getQualityColor(int32_t quality);

}
