#pragma once
#include "core/records/ZRClientVO.h"
#include "core/utils/FlatMap.h"
#include <cstdint>
#include <map>
#include <string>

namespace ZRClient {

// One march route on the map. So far the fields the map reads of it; seeding from the
// route object comes with the march lines.
struct MarchLineVO : ZRClientVO {
    // The route object's id, the key of the map's route table.
    int64_t obj_id { 0 };
    // The march job it belongs to.
    int64_t job_id { 0 };
    int32_t player_id { 0 };
    int32_t startX { 0 }, startY { 0 };
    int32_t cornerX { 0 }, cornerY { 0 };
    int32_t endX { 0 }, endY { 0 };
    ZR::IdCounts troops;
    int32_t last_march_type { -1 };
    // A MarchSubType value.
    int32_t march_type { -1 };
    int32_t target_objtype { -1 };
    int32_t dragon_type { -1 };
    int32_t dragon_level { 0 };
    // The player's own line.
    bool self { false };
    bool isSameAlliance { false };
};

}
