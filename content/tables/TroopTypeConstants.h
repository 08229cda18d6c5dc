#pragma once
#include <boost/describe/enum.hpp>
#include <cstdint>

// Troop classes, the TYPE of a troop row; traps are TRAP.
enum class TroopTypeConstants : int32_t {
    BARRACKS = 1,
    RANGE = 2,
    STABLES = 3,
    CHARIOT = 4,
    TRAP = 10,
};
BOOST_DESCRIBE_ENUM(TroopTypeConstants, BARRACKS, RANGE, STABLES, CHARIOT, TRAP)
