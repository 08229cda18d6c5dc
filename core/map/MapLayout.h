#pragma once
#include "core/map/Layout.h"
#include "core/map/MapCoord.h"
#include "engine/Math.h"
#include <array>
#include <cstdint>

// The world map's layout: map cells to scene positions and back. The ground is the plane
// of the first and third scene axes (height 0 at cell centres); rows grow toward negative
// third-axis values. One instance, owned by the map model.
class MapLayout final {
public:
    static constexpr float TILE_OFFSET = 1.0f;
    // Between cell centres within a row.
    static constexpr float TILE_WIDTH = 173.2f;
    // A cell from point to point.
    static constexpr float TILE_HEIGHT = 200.0f;

    engine::Vector2 tileSize { 100, 100 };
    ZR::Hex::Layout layout { ZR::Hex::Orientation::pointy, tileSize, { 0, 0 }, TILE_OFFSET };

    // The scene position (px, 0, -py) of the centre of cell (x, y).
    engine::Vector3 MapCoordToPixel1(int32_t x, int32_t y) const;
    // The cell {x, y} under a scene position, through the plane point (x, -z).
    std::array<int32_t, 2> PixelToMapCoord(engine::Vector3 position) const;
    // The cell under a plane point, through (x, -y).
    MapCoord PixelToMapCoord(engine::Vector2 point) const;
};
