#pragma once
#include "core/records/ZRViewVO.h"
#include "game/march/MarchSubType.h"
#include <cstdint>
#include <memory>

namespace ZRClient {
class MapCellVO;
}

namespace ZRView {

// What the troop selection dialog sends out: the kind of march and its target.
struct MarchVO : ZRViewVO {
    MarchVO(MarchSubType kind, std::shared_ptr<ZRClient::MapCellVO> target, int32_t reinforceMax, int32_t rallyTime, int64_t targetJobId)
        : kind(kind), target(std::move(target)), reinforceMax(reinforceMax), rallyTime(rallyTime), targetJobId(targetJobId)
    {
    }
    MarchSubType kind;
    std::shared_ptr<ZRClient::MapCellVO> target;
    int32_t reinforceMax { 0 };
    int32_t rallyTime { 0 };
    int64_t targetJobId { 0 };
};

}
