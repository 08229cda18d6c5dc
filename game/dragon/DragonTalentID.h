#pragma once
#include <cstdint>

enum class DragonTalentType : int32_t {
    NORMAL = 1,
    sp = 2,
};

// The talents; each comment says where its active state comes from.
enum class DragonTalentID : int32_t {
    INSTANT_HARVEST = 610001, // never reported active
    INSANE_GATHERING = 610002, // end time under "player_buff"
    DEPOT_PROTECT = 610003, // end time under "warehouse_protect"
    BLOOD_THIRST = 620001, // end time under "talent_buffs"
    INFANTRY_OVERKILL = 620002, // player state 15
    TOTAL_RESCUE = 620003, // player state 10
    MUD_MARCH = 630001, // end time under "mud_march"
    CAVALRY_OVERKILL = 630002, // player state 16
    MASSACRE = 630003, // player state 12
    SECRET_SCOUT = 640001, // player state 19
    ARCHER_OVERKILL = 640002, // player state 20
    DOUBLE_HOSPITAL = 640003, // end time under "talent_buffs"
    GATHER_RESCUE = 650001, // end time under "talent_effect_job"
    SIEGE_OVERKILL = 650002, // player state 21
    MASS_RALLY = 650003, // end time under "talent_buffs"
};
