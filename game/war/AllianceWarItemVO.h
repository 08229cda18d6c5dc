#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>

// One rally of the alliance war list: what it defends or attacks and its job and march.
struct AllianceWarItemVO : ZRClientVO {
    // The map object type of the rally's target.
    int32_t d_objtype { 0 };
    int64_t d_obj_id { 0 };
    // -1 while the rally has none.
    int64_t job_id { -1 };
    int64_t march_id { -1 };
};
using AllianceWarItemPtr = std::shared_ptr<AllianceWarItemVO>;
