/*
 * Turns one rune table row into a set: its plain numbers at construction, its rune list and
 * bonuses when first asked for. Two small parsers read the text cells, ReadRuneIds splitting on
 * commas and ReadBuff scanning for brace pairs. An entry whose number cannot be read is logged
 * with the set id and left out, so one bad entry does not cost the rest of the cell. Parsed
 * results are cached in the object, so later changes to the row's cells do not show.
 */
#include "game/equip/RuneSet.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/equip/Rune.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace ZRClient {

namespace {

std::string_view Trim(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Succeeds only if the number takes up the whole text: "12x" fails although 12 could be read, and
// so does empty text or a value too large for T.
template <typename T>
bool ReadWhole(std::string_view text, T& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

void Report(int32_t setId, const std::string& what)
{
    ZRLog::PrintfWarning("Rune set " + std::to_string(setId) + ": " + what + " skipped");
}

// The views point into the scanned text, so a Pair is valid only as long as that text. The end
// member is the position just after the last closing brace.
struct Pair {
    std::string_view id, value;
    size_t end;
};

size_t Digits(std::string_view s, size_t at)
{
    size_t end = at;
    while (end < s.size() && s[end] >= '0' && s[end] <= '9')
        ++end;
    return end;
}

// The pattern "\{\d+,-?\d+\.\d+}+|\{\d+,-?\d+}+" at one place, scanned by hand: a regular
// expression engine recurses per character and a long cell would exhaust the stack.
std::optional<Pair> MatchPair(std::string_view s, size_t at)
{
    // Worked example: "{12,-0.5}}" at 0 gives id "12", value "-0.5" and end 10, since repeated
    // closing braces are taken as one run.
    if (at >= s.size() || s[at] != '{')
        return std::nullopt;
    const size_t idStart = at + 1, idEnd = Digits(s, idStart);
    if (idEnd == idStart || idEnd >= s.size() || s[idEnd] != ',')
        return std::nullopt;
    const size_t valueStart = idEnd + 1;
    const size_t wholeStart = valueStart < s.size() && s[valueStart] == '-' ? valueStart + 1 : valueStart;
    size_t valueEnd = Digits(s, wholeStart);
    if (valueEnd == wholeStart)
        return std::nullopt;
    if (valueEnd < s.size() && s[valueEnd] == '.') {
        const size_t fractionEnd = Digits(s, valueEnd + 1);
        // A dot counts only with a digit after it. For "{12,5.}" the value stops before the dot,
        // no brace follows there, and the pair is refused.
        if (fractionEnd > valueEnd + 1)
            valueEnd = fractionEnd;
    }
    size_t end = valueEnd;
    while (end < s.size() && s[end] == '}')
        ++end;
    if (end == valueEnd)
        return std::nullopt;
    return Pair { s.substr(idStart, idEnd - idStart), s.substr(valueStart, valueEnd - valueStart), end };
}

}

RuneSet::RuneSet(std::shared_ptr<RuneGDS> row) : gds(std::move(row))
{
    // A null row leaves the fields at their defaults; the lazy getters test gds again and give
    // empty results.
    if (!gds)
        return;
    id = gds->RUNE_ID;
    level = gds->LEVEL;
    runePower = gds->RUNE_POWER;
}

std::string RuneSet::name() const { return ZR::Translate("runeset." + std::to_string(id) + ".name"); }

std::vector<int32_t> RuneSet::ReadRuneIds(std::string_view cell, int32_t setId)
{
    std::string text;
    // Square brackets are dropped wherever they stand, so "[101, 102]" and "101,102" read alike.
    std::copy_if(cell.begin(), cell.end(), std::back_inserter(text), [](char c) { return c != '[' && c != ']'; });
    std::vector<int32_t> ids;
    // A blank cell means no runes and is not reported. Past this point an empty piece is:
    // "101,,102" gives 101 and 102 and one warning.
    if (Trim(text).empty())
        return ids;
    std::string_view rest(text);
    while (true) {
        const size_t comma = rest.find(',');
        const std::string_view piece = Trim(rest.substr(0, comma));
        int32_t value = 0;
        if (ReadWhole(piece, value))
            ids.push_back(value);
        else
            Report(setId, "rune id \"" + std::string(piece) + "\"");
        // The last piece has no comma after it. The test comes after the piece is handled, and
        // before remove_prefix, because npos + 1 would wrap to 0 and the loop would never end.
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

RuneSet::Effects RuneSet::ReadBuff(std::string_view cell, int32_t setId)
{
    Effects map;
    for (size_t i = 0; i < cell.size();) {
        const auto pair = MatchPair(cell, i);
        if (!pair) {
            // Text that starts no pair is passed over one character at a time without a warning,
            // so separators between pairs do not matter.
            ++i;
            continue;
        }
        int32_t effect = 0;
        float value = 0;
        // The digits are there; only their size can fail.
        if (!ReadWhole(pair->id, effect) || !ReadWhole(pair->value, value) || !std::isfinite(value))
            Report(setId, "bonus \"" + std::string(cell.substr(i, pair->end - i)) + "\"");
        else
            map.Set(effect, value);
        // Continues after the whole pair, even a rejected one. In "{1,0.5}{2,3}" the first match
        // ends at 7 and the second starts there.
        i = pair->end;
    }
    return map;
}

const std::vector<RunePtr>& RuneSet::runeList() const
{
    if (!m_runeList) {
        // The empty list is created first, so a set without a row is also remembered as done.
        // Runes keep the order of the cell, and repeated ids stay repeated.
        m_runeList.emplace();
        if (gds)
            for (const int32_t runeId : ReadRuneIds(gds->RUNE_SET, id))
                m_runeList->push_back(std::make_shared<Rune>(runeId));
    }
    return *m_runeList;
}

const RuneSet::Effects& RuneSet::effectDic() const
{
    if (!m_effectDic)
        m_effectDic = gds ? ReadBuff(gds->BUFF, id) : Effects {};
    return *m_effectDic;
}

const RuneSet::Effects& RuneSet::buffDic() const
{
    if (!m_buffDic)
        m_buffDic = gds ? ReadBuff(gds->BUFF, id) : Effects {};
    return *m_buffDic;
}

bool RuneSet::IsAvaliable() const
{
    const auto& list = runeList();
    // One held copy of each listed rune is enough. An empty list gives true, as all_of does for an
    // empty range.
    return std::all_of(list.begin(), list.end(), [](const RunePtr& r) { return r && r->count() > 0; });
}

}
