#pragma once
#include "core/time/Settings.h"
#include <cstdint>
#include <memory>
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
    int32_t id { 0 };
    int64_t obj_id { 0 };
    // The owner; 0 for throne towers and unowned points.
    int32_t playerId { 0 };
    int32_t hp { 0 };
    std::string playerName;
    MapViewPointType type { MapViewPointType::EXPLORE };
    // The server's type id of the object that sees ("typeid").
    int32_t typeId { 0 };
    int32_t x { 0 };
    int32_t y { 0 };
    // Radius in cells; 0 sees only the centre.
    int32_t r { 0 };
    int32_t startTime { 0 };
    // Server seconds when the point goes; 0 never.
    int32_t endTime { 0 };
    bool isAllysCastle { false };
    // The point's player is the player.
    bool isMyself { false };
    int32_t enemy_count { 0 };
    int32_t alliance_count { 0 };
    int32_t city_count { 0 };
    std::string tag;

    // Past its end: a point whose end is the current second still sees.
    bool IsExpired() const { return endTime >= 1 && int64_t { endTime } - Settings::ServerTime() < 0; }
};
using MapViewPointPtr = std::shared_ptr<MapViewPoint>;
