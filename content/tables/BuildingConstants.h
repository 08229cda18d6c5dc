/*
 * Gives names to the numeric building type ids and describes them to Boost.Describe for
 * compile-time reflection.
 */
#pragma once
#include <boost/describe/enum.hpp>
#include <cstdint>

// Building type ids (the ID of the building tables). GROUND and NONE have no row.
enum class BuildingConstants : int32_t {
    NONE = -2,
    GROUND = -1,
    // The numbers are written out because they must equal the table ids; renumbering would point
    // code at other rows.
    CASTLE = 1,
    WALLS = 2,
    WATCHTOWER = 3,
    DEPOT = 4,
    BARRACKS = 5,
    STABLES = 6,
    RANGE = 7,
    CHARIOT = 8,
    MARKET = 9,
    EMBASSY = 10,
    BLACKSMITH = 11,
    HALLOFWAR = 12,
    DRILLGROUNDS = 13,
    COLLEGE = 14,
    HOSPITAL = 15,
    FARM = 16,
    LOGGINGCAMP = 17,
    QUARRY = 18,
    MINE = 19,
    MILITARYTENT = 20,
    MIRACLE = 21,
    MEDICALTENT = 22,
};
// Boost.Describe knows only the enumerators listed here, so a new one must be added in both
// places.
BOOST_DESCRIBE_ENUM(BuildingConstants, NONE, GROUND, CASTLE, WALLS, WATCHTOWER, DEPOT, BARRACKS, STABLES, RANGE, CHARIOT, MARKET, EMBASSY,
    BLACKSMITH, HALLOFWAR, DRILLGROUNDS, COLLEGE, HOSPITAL, FARM, LOGGINGCAMP, QUARRY, MINE, MILITARYTENT, MIRACLE, MEDICALTENT)
