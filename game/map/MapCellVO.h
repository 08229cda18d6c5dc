#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>

namespace ZRClient {

// What the cell's details add to it; for a monster, its attack streak.
struct MapCellExtraInfo {
    int32_t attack_time { 0 };
    int32_t streak_level { 0 };
};

// One loaded cell of the world map and the object on it (obj_type -1: none).
struct MapCellVO : ZRClientVO {
    int32_t kid { 0 }, x { 0 }, y { 0 };
    int64_t obj_id { 0 };
    int32_t obj_type { -1 };
    int32_t kind { 0 };
    std::shared_ptr<MapCellExtraInfo> extraInfo;
};

using MapCellPtr = std::shared_ptr<MapCellVO>;

}
