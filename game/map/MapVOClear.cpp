// Clearing the loaded cells when the map's objects come again.
#include "game/map/MapVO.h"
#include <algorithm>
#include <utility>

namespace ZRClient {

// Cell 25 falls in grid 2. Division truncates toward zero, so one more is taken off below zero: -5
// gives -1 and does not share grid 0 with 5.
std::array<int32_t, 2> MapVO::GridOf(int32_t x, int32_t y)
{
    auto grid = [](int32_t v) { return v / 10 - (v < 0 ? 1 : 0); };
    return { grid(x), grid(y) };
}

// An obj_type of -1 is the empty mark that both clearing loops test, so a cell emptied once is not
// cleared again.
void MapVO::ClearCell(const MapCellPtr& cell)
{
    cell->obj_id = 0;
    cell->obj_type = -1;
    cell->kind = 0;
    cell->player_name.clear();
    cell->extraInfo = nullptr;
    cell->merchant = nullptr;
    MarkChanged(cell);
}

void MapVO::Clear()
{
    for (const auto& [place, cell] : m_cells)
        if (cell && cell->obj_type != -1)
            ClearCell(cell);
}

void MapVO::ClearByGrids(const std::vector<std::array<int32_t, 2>>& grids)
{
    for (const auto& [place, cell] : m_cells)
        if (cell && cell->obj_type != -1 && std::find(grids.begin(), grids.end(), GridOf(cell->x, cell->y)) != grids.end())
            ClearCell(cell);
}

void MapVO::MarkChanged(const MapCellPtr& cell)
{
    if (std::find(m_changed.begin(), m_changed.end(), cell) == m_changed.end())
        m_changed.push_back(cell);
}

// Hands over the list and leaves it empty, so each change is taken once.
std::vector<MapCellPtr> MapVO::TakeChanged() { return std::exchange(m_changed, {}); }

}
