#pragma once
#include <cstdint>

// Property ids of the property calculator that static data rows and the player's derived
// values name themselves.
enum class PropertyConstants : int32_t {
    HERO_STAMINA_RECOVERY = 601001,
    HERO_MARCH_SPEED = 601002,
    HERO_MAX_STAMINA = 601007,
    HERO_ACTION_RECOVERY = 601011,
    HERO_ACTION_COST = 601012,
};
