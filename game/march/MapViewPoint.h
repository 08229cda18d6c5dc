#pragma once
#include "core/text/OutsideText.h"
#include "core/time/Settings.h"
#include <cstdint>
#include <memory>
#include <string>

namespace ZRServer {
struct ApiMapViewPoint;
}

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
// player's kingdom, that the fog does not cover. List rows reuse it for any map point.
struct MapViewPoint {
    // The kind a list row shows (map object type, monster type, camp id); never seeded.
    int32_t id { 0 };
    int64_t obj_id { 0 };
    // The owner; 0 for throne towers and unowned points.
    int32_t playerId { 0 };
    int32_t hp { 0 };

    // The owner's name behind the bracketed alliance tag when there is one.
    ZR::OutsideText playerName() const;
    void setPlayerName(ZR::OutsideText name) { m_playerName = std::move(name); }

    MapViewPointType type { MapViewPointType::EXPLORE };
    // The server's type id of the object that sees ("typeid", a keyword here).
    int32_t typeId { 0 };
    int32_t x { 0 };
    int32_t y { 0 };
    // Radius in cells; 0 sees only the centre.
    int32_t r { 0 };
    int32_t startTime { 0 };
    // Server seconds when the point goes; 0 never.
    int32_t endTime { 0 };
    bool isAllysCastle { false };
    int32_t enemy_count { 0 };
    int32_t alliance_count { 0 };
    int32_t city_count { 0 };
    ZR::OutsideText tag;
    std::shared_ptr<ZRServer::ApiMapViewPoint> view;

    // Past its end: a point whose end is the current second still sees.
    bool IsExpired() const { return endTime >= 1 && int64_t { endTime } - Settings::ServerTime() < 0; }
    // Owned by the player.
    bool isMyself() const;
    int64_t left_time() const { return int64_t { endTime } - Settings::ServerTime(); }

    // Back to what a pooled record holds; the kind, id and start are kept.
    void Reset();

private:
    ZR::OutsideText m_playerName;
};
using MapViewPointPtr = std::shared_ptr<MapViewPoint>;
