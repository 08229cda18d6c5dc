#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The kind of object on a map cell (a cell's obj_type), declared once. MONSTER also
// stands for the fog tower, the travelling merchant and the merchant station, told apart
// by the monster type; FOOD to GOLD are resource fields; RESIDE is a camp where troops
// stay.
#define ZR_MAP_TYPES(X) \
    X(NONE, -1) \
    X(PLAYER_VIEW, 1) \
    X(CITY, 2) \
    X(MONSTER, 3) \
    X(FOOD, 4) \
    X(WOOD, 5) \
    X(STONE, 6) \
    X(ORE, 7) \
    X(GOLD, 8) \
    X(MARCH_ROUTE, 9) \
    X(RESIDE, 10) \
    X(THRONE, 11) \
    X(THRONE_TOWER, 12) \
    X(ALLIANCE_BUILDING, 13) \
    X(CAMPSITE, 14) \
    X(ALLIANCE_CAMPSITE, 15) \
    X(ALLIANCE_FOOD, 56) \
    X(ALLIANCE_WOOD, 57) \
    X(ALLIANCE_STONE, 58) \
    X(ALLIANCE_ORE, 59) \
    X(MONSTER_DROP, 60)

enum class MapTypeConstants : int32_t {
#define ZR_MAP_TYPE_VALUE(name, value) name = value,
    ZR_MAP_TYPES(ZR_MAP_TYPE_VALUE)
#undef ZR_MAP_TYPE_VALUE
};

// The lower-case name of a kind ("city" for CITY), a key part of texts; nothing for a
// value outside the list.
std::optional<std::string> MapTypeName(int32_t objType);

// The kind of a resource field.
enum class ResourceKindConstants : int32_t {
    NORMAL = 1,
    ALLIANCE = 2,
    MON_DROP = 3, // dropped by a monster
};
