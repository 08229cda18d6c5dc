#pragma once
#include "core/records/ZRClientVO.h"
#include "core/utils/FlatMap.h"
#include <cstdint>
#include <map>
#include <string>

namespace ZRServer {
struct ApiSceneObj;
}

namespace ZRClient {

// One march route on the map: the fields its menus and the map read; the march views
// add their own.
struct MarchLineVO : ZRClientVO {
    // The route object's id, the key of the map's route table.
    int64_t obj_id { 0 };
    // The march job it belongs to.
    int64_t job_id { 0 };
    int32_t player_id { 0 };
    int64_t alliance_id { 0 };
    // The kingdom whose map the route was seeded for.
    int32_t kid { 0 };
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

    // Takes a route object (type MARCH_ROUTE) of kingdom kid; self and isSameAlliance
    // against the player as he is now.
    void Seed(const ZRServer::ApiSceneObj& obj, int32_t kid);
};

}
