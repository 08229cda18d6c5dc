#include "game/map/HexLayer.h"
#include "game/map/HexCell.h"
#include "game/map/MapCellVO.h"

std::shared_ptr<HexCell> HexLayer::FindCell(int32_t localX, int32_t localY) const
{
    for (const auto& cell : displayList) {
        if (engine::IsNull(cell))
            continue;
        const auto& vo = cell->VO();
        if (vo && vo->localX == localX && vo->localY == localY)
            return cell;
    }
    return nullptr;
}
