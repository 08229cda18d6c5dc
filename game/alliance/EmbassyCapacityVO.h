#pragma once
#include "core/records/ZRViewVO.h"
#include <algorithm>
#include <cstdint>
#include <string>

namespace ZRView {

// The embassy capacity of a reinforcement target: a castle (objType 2), the throne (11)
// or an alliance building (13).
struct EmbassyCapacityVO : ZRViewVO {
    static constexpr int32_t CASTLE = 2;
    static constexpr int32_t THRONE = 11;
    static constexpr int32_t ALLIANCE_BUILDING = 13;

    int32_t totalCapacity { 0 };
    int32_t usedCapacity { 0 };
    int32_t x { 0 };
    int32_t y { 0 };
    int64_t objid { 0 };
    int32_t objType { CASTLE };
    int32_t objTypeId { 0 };

    // An object type of -1 is a castle.
    EmbassyCapacityVO(int32_t total, int32_t used, int32_t atX, int32_t atY, int64_t id, int32_t type, int32_t typeId)
        : totalCapacity(total), usedCapacity(used), x(atX), y(atY), objid(id), objType(type == -1 ? CASTLE : type), objTypeId(typeId)
    {
    }

    // What is still free, never below 0.
    int32_t leftCapacity() const { return std::max(totalCapacity - usedCapacity, 0); }
    // The target's kind in words: castle, throne or the alliance building's name.
    std::string TypeName() const;
};

}
