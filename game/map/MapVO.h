#pragma once
#include "game/map/MapCellVO.h"
#include <cstdint>
#include <map>
#include <tuple>

namespace ZRClient {

// The loaded cells of the world map, by kingdom and local position. So far what the
// requests that touch single cells need; the map's streaming fills it with the map.
class MapVO final {
public:
    // The loaded cell; null for one not loaded.
    MapCellPtr GetCell(int32_t kid, int32_t x, int32_t y) const;
    // The cell at that place, made (empty) when it is not loaded yet.
    MapCellPtr LoadCell(int32_t kid, int32_t x, int32_t y);

private:
    std::map<std::tuple<int32_t, int32_t, int32_t>, MapCellPtr> m_cells;
};

}
