#include "game/map/MapVO.h"

namespace ZRClient {

MapCellPtr MapVO::GetCell(int32_t kid, int32_t x, int32_t y) const
{
    const auto it = m_cells.find({ kid, x, y });
    return it != m_cells.end() ? it->second : nullptr;
}

MapCellPtr MapVO::LoadCell(int32_t kid, int32_t x, int32_t y)
{
    auto& cell = m_cells[{ kid, x, y }];
    if (!cell) {
        cell = std::make_shared<MapCellVO>();
        cell->kid = kid;
        cell->x = x;
        cell->y = y;
    }
    return cell;
}

}
