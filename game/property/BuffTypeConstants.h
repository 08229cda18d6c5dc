#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The kinds of buff the server grants; a player holds at most one buff of each.
enum class BuffTypeConstants : int32_t {
    PEACE_SHIELD = 1,
    GATHERER = 2,
    MARCH_SIZE = 3,
    ATTACK = 4,
    DEFENSE = 5,
    UPKEEP_REDUCTION = 6,
    ANTI_SCOUT = 7,
    FAKE_ARMY = 8,
    MONSTER_ATTACK = 9,
    HERO_XP = 10,
    WOOD = 11,
    FOOD = 12,
    STONE = 13,
    ORE = 14,
    TITLE_BUFF = 15,
    SKIN_BUFF = 16,
    DRAGON_BUFF_1 = 17,
    DRAGON_BUFF_2 = 18,
    DRAGON_BUFF_3 = 19,
    DRAGON_BUFF_4 = 20,
};

// The names in order of value, from PEACE_SHIELD (1); the buff texts are keyed by them.
inline constexpr std::array<std::string_view, 20> BUFF_TYPE_NAMES { "PEACE_SHIELD", "GATHERER", "MARCH_SIZE", "ATTACK", "DEFENSE",
    "UPKEEP_REDUCTION", "ANTI_SCOUT", "FAKE_ARMY", "MONSTER_ATTACK", "HERO_XP", "WOOD", "FOOD", "STONE", "ORE", "TITLE_BUFF", "SKIN_BUFF",
    "DRAGON_BUFF_1", "DRAGON_BUFF_2", "DRAGON_BUFF_3", "DRAGON_BUFF_4" };

// The name of a buff type; nothing for a value without one.
constexpr std::optional<std::string_view> BuffTypeName(int32_t type)
{
    if (type < 1 || type > static_cast<int32_t>(BUFF_TYPE_NAMES.size()))
        return std::nullopt;
    return BUFF_TYPE_NAMES[static_cast<size_t>(type - 1)];
}
