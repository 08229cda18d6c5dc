/*
 * Converts an alliance badge between its six-digit code and three indices, and compares, draws at
 * random and prints badges. The lists of allowed values bound the random draw, while Decode and
 * SetValue do not consult them.
 */
#include "game/alliance/AllianceBadgeVO.h"
#include "engine/Random.h"
#include <algorithm>
#include <fmt/format.h>

namespace ZRClient {

namespace {
// Values(3) gives "0", "1", "2".
std::vector<std::string> Values(int count)
{
    std::vector<std::string> values;
    values.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        values.push_back(std::to_string(i));
    return values;
}
}

// Borders run from 0 to 23, decorations from 0 to 29 and icons from 0 to 23.
const std::vector<std::string> AllianceBadgeVO::borderList = Values(24);
const std::vector<std::string> AllianceBadgeVO::decoList = Values(30);
const std::vector<std::string> AllianceBadgeVO::icoList = Values(24);

void AllianceBadgeVO::Decode(const std::string& icon)
{
    // The length is tested first, so the fixed positions read below exist.
    if (icon.size() != 6 || !std::all_of(icon.begin(), icon.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return;
    // For "051203", pair(2) reads '1' and '2' and gives 1 * 10 + 2 = 12.
    auto pair = [&](size_t at) { return (icon[at] - '0') * 10 + (icon[at + 1] - '0'); };
    border = pair(0);
    deco = pair(2);
    ico = pair(4);
}

// The width is a minimum. Indices from 0 to 99 give a code Decode can read back; 100 would give a
// seventh digit.
std::string AllianceBadgeVO::Encode() const { return fmt::format("{:02}{:02}{:02}", border, deco, ico); }

void AllianceBadgeVO::SetValue(int32_t icoValue, int32_t decoValue, int32_t borderValue)
{
    ico = icoValue;
    deco = decoValue;
    border = borderValue;
}

AllianceBadgeVO AllianceBadgeVO::Random()
{
    AllianceBadgeVO badge;
    badge.border = engine::Random::Range(0, static_cast<int>(borderList.size()));
    badge.deco = engine::Random::Range(0, static_cast<int>(decoList.size()));
    badge.ico = engine::Random::Range(0, static_cast<int>(icoList.size()));
    return badge;
}

bool AllianceBadgeVO::Equals(const std::shared_ptr<const AllianceBadgeVO>& a, const std::shared_ptr<const AllianceBadgeVO>& b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

bool AllianceBadgeVO::Equals(const std::any& other) const
{
    // The pointer form of any_cast gives null for another type instead of throwing. It matches the
    // exact type, so a shared pointer to a const badge counts as no badge.
    if (const auto* badge = std::any_cast<AllianceBadgeVO>(&other))
        return *this == *badge;
    if (const auto* shared = std::any_cast<std::shared_ptr<AllianceBadgeVO>>(&other))
        return *shared && *this == **shared;
    return false;
}

std::string AllianceBadgeVO::ToString() const { return fmt::format("({0},{1},{2})", border, deco, ico); }

}
