#pragma once
#include "game/city/BuildingVO.h"
#include <boost/describe/class.hpp>
#include <cstdint>

namespace ZRClient {

// The payload of a building job: which building goes to which level, in which slot.
struct BuildingWorker {
    int64_t b_id { 0 };
    int32_t b_type { 0 };
    int32_t to_level { 0 };
    int32_t slot { 0 };
    // What Building() made; kept so that the city and the job share one record.
    mutable BuildingPtr cachedBuilding;

    // The building as it stands while the job runs: the payload's id and type in its
    // slot one level below the target, nothing to collect. Made on the first call.
    BuildingPtr Building() const;
};
BOOST_DESCRIBE_STRUCT(BuildingWorker, (), (b_id, b_type, to_level, slot))

}
