/*
 * Reads the grade in a name key and strips it to get the family's stem. NameGrade compares an
 * upper-case copy, while IconFamilyStem matches ".advance" exactly as stored. FamilyIconID uses
 * both, looking for the first row whose name starts with the stem.
 */
#include "game/property/IconFamily.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

constexpr std::string_view ADVANCE = ".advance";

// Tested in this order: ".V" would also end a ".IV" name, and so on.
constexpr std::array<std::pair<std::string_view, int32_t>, 4> HIGH_GRADES { { { ".VI", 6 }, { ".V", 5 }, { ".IV", 4 }, { ".III", 3 } } };

}

int32_t NameGrade(std::string_view name)
{
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string_view text(upper);
    for (const auto& [ending, grade] : HIGH_GRADES)
        if (text.ends_with(ending))
            return grade;
    if (text.ends_with(".II") || text.find(".ADVANCE") != std::string_view::npos)
        return 2;
    // The dot belongs to the ending, so a ".II" name does not match here.
    if (text.ends_with(".I"))
        return 1;
    return 0;
}

std::string IconFamilyStem(std::string_view name)
{
    // "skill.attack.III" gives "skill.attack"; without a dot rfind returns npos and min keeps the
    // whole name.
    if (name.find(ADVANCE) == std::string_view::npos)
        return std::string(name.substr(0, std::min(name.rfind('.'), name.size())));
    std::string stem;
    for (size_t at = 0; at < name.size();) {
        const size_t next = name.find(ADVANCE, at);
        if (next == std::string_view::npos) {
            stem.append(name.substr(at));
            break;
        }
        stem.append(name.substr(at, next - at));
        at = next + ADVANCE.size();
    }
    return stem;
}
