/*
 * Turns bonus entries into texts, with EffectOf as the gate: Table and Columns read the second
 * number only after it gives a non-zero id, which proves that there are two.
 */
#include "game/equip/EquipBuffText.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/TruncateToInt.h"
#include "game/property/PropertyProxy.h"

namespace EquipBuffText {

int32_t EffectOf(const std::vector<float>& entry)
{
    if (entry.size() < 2)
        return 0;
    const int32_t effect = ZR::TruncateToInt(entry[0]);
    return effect > 0 ? effect : 0;
}

std::string PercentMark(int32_t effect) { return PropertyProxy::getPercent(effect) == 0 ? "%" : ""; }

std::string Value(float value) { return ZR::FormatN1(value); }

std::string Name(int32_t effect) { return Utils::getPropertyName(effect); }

TextTable Table(const FloatArrays& buffs)
{
    TextTable table(buffs.size());
    // Writing by index keeps each row at its entry's place; Columns closes the gaps instead.
    for (size_t i = 0; i < buffs.size(); ++i)
        if (const int32_t effect = EffectOf(buffs[i]))
            table[i] = { Name(effect), Value(buffs[i][1]) + PercentMark(effect) };
    return table;
}

std::array<std::string, 2> Columns(const FloatArrays& buffs, const std::string& nameEnd)
{
    std::array<std::string, 2> texts;
    for (const auto& entry : buffs)
        if (const int32_t effect = EffectOf(entry)) {
            // The names stay level with the values only if nameEnd breaks the line too.
            texts[0] += Name(effect) + nameEnd;
            texts[1] += Value(entry[1]) + PercentMark(effect) + "\n";
        }
    return texts;
}

}
