#pragma once
#include <cstdint>

// What a march is doing.
enum class MarchSubType : int32_t {
    ATTACK = 1,
    BACK = 2,
    REINFORCE = 3,
    RESOURCEHELP = 4,
    SPY = 5,
    GATHER = 6,
    RESIDE = 7,
    RALLY_STARTUP = 8,
    RALLY_JOIN = 9,
    RALLY_ATTACK_MASTER = 10,
    REINFORCE_RESIDE = 11,
    RALLY_RESIDE = 12,
    RALLY_ATTACK_SLAVE = 13,
    RALLY_ATTACK_DONE = 14,
    BUILD_FOG_TOWER = 15,
};
