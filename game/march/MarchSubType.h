#pragma once
#include <cstdint>

// What a march is doing; the numbers are the wire's march_type.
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

// The sets of march kinds the map and the march dialogs test, over wire values.
struct MarchKinds final {
    static constexpr bool Is(int32_t type, MarchSubType kind) { return type == static_cast<int32_t>(kind); }
    // What a march does: a returning one counts by the kind it had before.
    static constexpr int32_t Effective(int32_t march_type, int32_t last_march_type)
    {
        return Is(march_type, MarchSubType::BACK) ? last_march_type : march_type;
    }
    static constexpr bool IsAttack(int32_t effective)
    {
        return Is(effective, MarchSubType::ATTACK) || Is(effective, MarchSubType::RALLY_ATTACK_MASTER) || Is(effective, MarchSubType::RALLY_ATTACK_SLAVE)
            || Is(effective, MarchSubType::RALLY_ATTACK_DONE);
    }
    static constexpr bool IsSpy(int32_t effective) { return Is(effective, MarchSubType::SPY); }
    // The marches that end in a fight at their target.
    static constexpr bool IsFightEnding(int32_t march_type)
    {
        return Is(march_type, MarchSubType::ATTACK) || Is(march_type, MarchSubType::RALLY_ATTACK_MASTER) || Is(march_type, MarchSubType::RALLY_ATTACK_DONE);
    }
    static constexpr bool IsRally(int32_t march_type)
    {
        return Is(march_type, MarchSubType::RALLY_JOIN) || Is(march_type, MarchSubType::RALLY_ATTACK_MASTER) || Is(march_type, MarchSubType::RALLY_ATTACK_SLAVE)
            || Is(march_type, MarchSubType::RALLY_ATTACK_DONE);
    }
};
