#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// A monster on the map as its static row describes it; made on each ask, never cached.
struct MonsterVO : ZRClientVO {
    // The model shown for a type without a row.
    static constexpr int32_t AVATAR_DEFAULT = 10;

    int64_t id { 0 };
    int32_t typeId { 0 };
    bool isFogTower { false };
    // Translated; empty without a row.
    std::string name;
    int32_t level { 0 };
    int32_t maxHP { 0 };
    int32_t avatar { AVATAR_DEFAULT };
    // Seconds a monster lives when the server sends no end time.
    int32_t lifeTime { 0 };

    // Seconds until endTime, or until startTime + the life time when endTime is 0; never
    // below 0.
    int32_t getLeftTime(int32_t startTime, int32_t endTime) const;
};

}
