#pragma once
#include <cstdint>

// The one-time player attributes the server lists in the player's "states".
enum class FIRST_ATTR : int32_t {
    FIRST_JOIN_ALLIANCE = 1,
    FIRST_OPEN_ALLIANCE_DIALOG = 3,
    PAYING_USER = 5,
    ASH_ITEM = 8,
    ADVANCED_ASH_ITEM = 9,
    TotalRescue = 10,
    Massacre = 12,
    InfantryOverkill = 15,
    CavalryOverkill = 16,
    SecretScout = 19,
    ArcherOverkill = 20,
    SiegeOverkill = 21,
};
