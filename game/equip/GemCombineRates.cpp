/*
 * Reads the fuse chances into pairs, finds the base rate for a gem count and limits the rates that
 * are shown.
 */
#include "game/equip/GemCombineRates.h"
#include "content/csv/ListCell.h"
#include "core/logging/ZRLog.h"
#include "core/utils/TruncateToInt.h"
#include <algorithm>
#include <exception>
#include <string>

GemCombineRates::Pairs GemCombineRates::Parse(std::string_view text)
{
    if (text.empty())
        text = DEFAULT_TABLE;
    Pairs pairs;
    try {
        for (const auto& row : csv::ReadIntArrays(text, "gem_composite_probability", 2))
            pairs.emplace_back(row[0], row[1]);
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("GemCombineRates: the fuse chances do not read: ") + e.what());
        // A failed read leaves no partial list, so Base then returns 0 for every count.
        pairs.clear();
    }
    return pairs;
}

int32_t GemCombineRates::Base(const Pairs& pairs, int32_t count)
{
    const auto it = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == count; });
    return it == pairs.end() ? 0 : it->second;
}

int32_t GemCombineRates::Cap(float value)
{
    // 112.6 truncates to 112 and is cut to 100; there is no lower limit.
    return std::min(ZR::TruncateToInt(value), 100);
}
