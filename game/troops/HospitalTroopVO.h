#pragma once
#include "core/records/ZRClientVO.h"
#include "game/troops/TroopVO.h"
#include <cstdint>
#include <memory>
#include <utility>

namespace ZRClient {

// Wounded troops of one type in the hospital, bound to the city's troop record of that
// type; cure_count is how many the player chose to heal.
struct HospitalTroopVO : ZRClientVO {
    explicit HospitalTroopVO(TroopPtr cityTroop) : troop(std::move(cityTroop)) { }

    int32_t type_id() const { return troop ? troop->type_id : 0; }

    TroopPtr troop;
    int32_t hold_count { 0 };
    int32_t cure_count { 0 };
};

}
