#pragma once
#include "core/time/Settings.h"
#include <cstdint>
#include <string>

enum class MapViewPointType : int32_t {
    EXPLORE = 1,
    CASTLE = 2,
    TOWER = 3,
    TROOPS = 4,
    THRONE_TOWER = 5,
    ALLIANCE_BUILDING = 6,
    MERCHANT = 7,
};

// One view point of the fog of war: a circle of cells around (x, y), local to the
// player's kingdom, that the fog does not cover.
struct MapViewPoint {
    int64_t obj_id { 0 };
    // The owner; 0 for throne towers and unowned points.
    int32_t playerId { 0 };
    MapViewPointType type { MapViewPointType::EXPLORE };
    int32_t typeId { 0 };
    int32_t x { 0 };
    int32_t y { 0 };
    // Radius in cells; 0 sees only the centre.
    int32_t r { 0 };
    // Server seconds when the point goes; 0 never.
    int32_t endTime { 0 };
    std::string tag;

    // Past its end: a point whose end is the current second still sees.
    bool IsExpired() const { return endTime >= 1 && int64_t { endTime } - Settings::ServerTime() < 0; }
};
