#pragma once
#include <cstdint>
#include <memory>
#include <string>

// The kinds of fog view points.
enum class MapViewPointType : int32_t { EXPLORE = 1, CASTLE = 2, TOWER = 3, TROOPS = 4, THRONE_TOWER = 5, ALLIANCE_BUILDING = 6, MERCHANT = 7 };

// One view point of the fog of war; endTime 0 never expires.
struct MapViewPoint {
    int32_t id { 0 };
    int64_t obj_id { 0 };
    int32_t playerId { 0 };
    int32_t hp { 0 };
    std::string playerName;
    MapViewPointType type { MapViewPointType::EXPLORE };
    // The server's type id of the object that sees ("typeid").
    int32_t typeId { 0 };
    int32_t x { 0 };
    int32_t y { 0 };
    int32_t r { 0 };
    int32_t startTime { 0 };
    int32_t endTime { 0 };
    bool isAllysCastle { false };
    int32_t enemy_count { 0 };
    int32_t alliance_count { 0 };
    int32_t city_count { 0 };
    std::string tag;
};
using MapViewPointPtr = std::shared_ptr<MapViewPoint>;
