#pragma once
#include <cstdint>

// Property ids of the property calculator that static data rows name themselves.
enum class PropertyConstants : int32_t {
    HERO_ACTION_COST = 601012,
};
