#pragma once
#include "game/map/MapCellVO.h"
#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace ZRClient {

// The loaded cells of the world map, by kingdom and local position. So far what the
// requests that touch single cells need; the map's streaming fills it with the map.
class MapVO final {
public:
    // The loaded cell; null for one not loaded.
    MapCellPtr GetCell(int32_t kid, int32_t x, int32_t y) const;
    // The cell at that place, made (empty) when it is not loaded yet.
    MapCellPtr LoadCell(int32_t kid, int32_t x, int32_t y);
    // Every cell holding an object becomes a plain tile (obj_type -1) and is marked changed.
    void Clear();
    // The same for the cells of those grids ([grid x, grid y], 10 by 10 cells each).
    void ClearByGrids(const std::vector<std::array<int32_t, 2>>& grids);
    // The grid of a local cell: x / 10 and y / 10 toward zero, less 1 below zero.
    static std::array<int32_t, 2> GridOf(int32_t x, int32_t y);

    // The cells changed since the last TakeChanged.
    std::vector<MapCellPtr> TakeChanged();
    void MarkChanged(const MapCellPtr& cell);

private:
    void ClearCell(const MapCellPtr& cell);

    std::map<std::tuple<int32_t, int32_t, int32_t>, MapCellPtr> m_cells;
    std::vector<MapCellPtr> m_changed;
};

}
