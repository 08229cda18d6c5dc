#pragma once
#include "core/records/ZRClientVO.h"
#include "net/records/DragonRecords.h"
#include <cstdint>

// One of the player's dragons. So far it keeps who the dragon is; its life, love, level
// and evolution come with the dragon screens.
class DragonVO final : public ZRClientVO {
public:
    void Seed(const ZRServer::DragonInfoApi& info)
    {
        dragon_type = info.dragon_type;
        dragon_id = info.dragon_id;
        stage_jw_id = info.stage_jw_id;
    }

    int64_t id() const { return dragon_id; }
    int32_t DragonType() const { return dragon_type; }

    int32_t dragon_type { 0 };
    int64_t dragon_id { 0 };
    // The job of its stage, while one runs.
    int64_t stage_jw_id { 0 };
};
