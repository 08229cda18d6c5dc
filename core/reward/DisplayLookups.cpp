/*
 * Turns numeric game codes into what the interface shows: translated names, sprite names, numerals
 * and colours. The name functions build a key from a lower-case word, or from the decimal code
 * when no word is found, and pass it to ZR::Translate. Nothing here keeps state; the tables are
 * compile-time constants, and a code outside its table gets a default rather than an error.
 */
#include "core/reward/DisplayLookups.h"
#include "core/constants/ColorConstants.h"
#include "core/services/IPropertyNames.h"
#include "core/utils/Translate.h"
#include <algorithm>
#include <array>
#include <utility>

namespace Utils {

namespace {

std::string Lower(std::string s)
{
    // Only A to Z change, whatever the locale; the unsigned char parameter keeps bytes above 127
    // from turning negative.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return s;
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to)
{
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again. from must not be empty, or the loop would never end.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

bool EndsWith(std::string_view s, std::string_view end)
{
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string PropertyLowerName(int32_t effectId)
{
    const auto properties = IPropertyNames::Instance();
    return properties ? Lower(properties->GetProperyEnumName(effectId)) : std::to_string(effectId);
}

// ResourceConstants in declaration order, from ANY 0.
constexpr std::array<std::string_view, 7> kResourceNames { "any", "food", "wood", "stone", "ore", "sliver", "gold" };

// MapTypeConstants kinds with an icon; ALLIANCE_BUILDING is 13.
constexpr std::pair<int32_t, std::string_view> kResourceSprites[] = {
    { 4, "ico_food" },
    { 5, "ico_wood" },
    { 6, "ico_stone" },
    { 7, "ico_ore" },
    { 8, "ico_gold" },
    { 13, "ico_alliancecity_defense" },
};

constexpr std::array<std::string_view, 10> kTroopLevels { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X" };

// The values must stay in descending order with the subtractive pairs in between, because
// intToRoman takes the first one that fits; without the 900 row, 900 would come out as "DCD".
constexpr std::pair<int32_t, std::string_view> kRoman[] = {
    { 1000, "M" },
    { 900, "CM" },
    { 500, "D" },
    { 400, "CD" },
    { 100, "C" },
    { 90, "XC" },
    { 50, "L" },
    { 40, "XL" },
    { 10, "X" },
    { 9, "IX" },
    { 5, "V" },
    { 4, "IV" },
    { 1, "I" },
};

constexpr engine::Color kQualityColors[] = {
    RgbColor(0xF3F3F3), RgbColor(0x54D82F), RgbColor(0x457BFD), RgbColor(0xEB60FF), RgbColor(0xFD4745), RgbColor(0xFDAB45),
};

}

std::string getPropertyName(int32_t effectName)
{
    std::string name = PropertyLowerName(effectName);
    // The ending decides whether anything changes, but ReplaceAll then rewrites each occurrence of
    // the marker in the name, not just the last.
    if (EndsWith(name, "_debuff"))
        ReplaceAll(name, "_debuff", ".debuff");
    else if (EndsWith(name, "_received"))
        ReplaceAll(name, "_received", ".received");
    return ZR::Translate("effect." + name);
}

std::string getPropertyDesc(int32_t effectName)
{
    return ZR::Translate("effect." + PropertyLowerName(effectName) + ".desc");
}

std::string getResourceTypeName(int32_t typeID)
{
    const std::string name = typeID >= 0 && typeID < static_cast<int32_t>(kResourceNames.size())
        ? std::string(kResourceNames[static_cast<size_t>(typeID)])
        : std::to_string(typeID);
    return ZR::Translate("common." + name + ".name");
}

int32_t MapT2ResourceT(int32_t typeID)
{
    // There is no range check: 4 gives 1, but a kind below 3 gives a negative type, which
    // getResourceTypeName writes as digits.
    return typeID - 3;
}

std::string getResourceSpriteName(int32_t type)
{
    for (const auto& [kind, sprite] : kResourceSprites)
        if (kind == type)
            return std::string(sprite);
    return std::string();
}

std::string getTroopLevel(int32_t level)
{
    // Level 4 reads index 3, "IV"; level 1 shares the fallback entry at index 0.
    return std::string(level >= 2 && level <= 10 ? kTroopLevels[static_cast<size_t>(level - 1)] : kTroopLevels[0]);
}

std::string intToRoman(int32_t number)
{
    std::string out;
    // 1994 takes M (994 left), CM (94 left), XC (4 left) and IV, giving "MCMXCIV".
    for (const auto& [value, symbol] : kRoman)
        while (number >= value) {
            out += symbol;
            number -= value;
        }
    return out;
}

engine::Color getQualityColor(int32_t quality)
{
    if (quality >= 1 && quality <= 6)
        return kQualityColors[quality - 1];
    return { 1, 1, 1, 1 };
}

}
