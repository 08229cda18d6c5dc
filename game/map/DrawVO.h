#pragma once
#include "core/map/MapCoord.h"
#include "engine/Math.h"
#include <cstdint>

// One end of a border edge of an outline: which corner of which cell, and where that
// corner lies in the map plane. Pooled by its outline and reused between drawings.
struct DrawVO {
    MapCoord coord;
    // 0..5, an index of the layout's polygon corners.
    int32_t corner { 0 };
    engine::Vector3 point;
    // Already used by a polyline of the current drawing.
    bool isDraw { false };
};
