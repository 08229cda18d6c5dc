#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <string>

struct MapMerchantVO;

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
    // The object's player, as the map's objects name them.
    std::string player_name;
    std::shared_ptr<MapCellExtraInfo> extraInfo;
    // The merchant standing on the cell; the one visiting the city has object id -1.
    std::shared_ptr<MapMerchantVO> merchant;
};

using MapCellPtr = std::shared_ptr<MapCellVO>;

}
