#pragma once
#include "core/map/MapCoord.h"
#include <memory>
#include <vector>

namespace ZRClient {
class MapCellVO;
}

// One area to outline: the cell that claims it (an alliance building, a merchant) and the
// world cells it covers. Merging appends further cells, so a cell may occur twice.
struct DrawLineVO {
    std::shared_ptr<ZRClient::MapCellVO> vo;
    std::vector<MapCoord> mergeList;
};
