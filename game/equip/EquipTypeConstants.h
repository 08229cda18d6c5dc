#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The body slot of an equipment class (EQUIP_TYPE).
struct EquipTypeConstants {
    static constexpr int32_t WEAPONS = 1;
    static constexpr int32_t HELMETS = 2;
    static constexpr int32_t ARMORS = 3;
    static constexpr int32_t ARMOR_SET = 4;
    static constexpr int32_t FOOT_ARMOR = 5;
    static constexpr int32_t ACCESSORIES = 6;
    static constexpr int32_t SPECIAL1 = 7;
    static constexpr int32_t SPECIAL2 = 8;

    // The constants' names, lower case, by value 1..8.
    static constexpr std::array<std::string_view, 8> NAMES { "weapons", "helmets", "armors", "armor_set", "foot_armor", "accessories", "special1",
        "special2" };
    // The name of a slot; empty for any other value.
    static constexpr std::string_view NameOf(int32_t type)
    {
        return type >= 1 && type <= static_cast<int32_t>(NAMES.size()) ? NAMES[static_cast<size_t>(type - 1)] : std::string_view {};
    }
};
