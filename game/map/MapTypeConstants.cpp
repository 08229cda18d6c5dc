/*
 * Turns an object type number into its lower-case name, such as 12 into "throne_tower", from a
 * table expanded from the enum's own list, so a kind added there is named here too.
 */
#include "game/map/MapTypeConstants.h"
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace {
constexpr std::pair<int32_t, std::string_view> NAMES[] = {
#define ZR_MAP_TYPE_NAME(name, value) { value, #name },
    ZR_MAP_TYPES(ZR_MAP_TYPE_NAME)
#undef ZR_MAP_TYPE_NAME
};
}

std::optional<std::string> MapTypeName(int32_t objType)
{
    for (const auto& [value, name] : NAMES)
        if (value == objType) {
            std::string lower(name);
            for (auto& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return lower;
        }
    return std::nullopt;
}
