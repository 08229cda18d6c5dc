#pragma once
#include "core/records/ZRViewVO.h"
#include "game/march/MarchSubType.h"
#include <cstdint>
#include <memory>

namespace ZRClient {
class MapCellVO;
}

namespace ZRView {

// What a map dialog asks the troop selection to send: the kind of march, its target and
// its limits.
struct MarchVO : ZRViewVO {
    MarchVO(MarchSubType marchType, std::shared_ptr<ZRClient::MapCellVO> mapCell, int32_t reinforceMax, int32_t rallyTime, int64_t targetJobId)
        : marchType(marchType), mapCell(std::move(mapCell)), reinforceMax(reinforceMax), rallyTime(rallyTime), targetJobId(targetJobId)
    {
    }
    MarchSubType marchType;
    std::shared_ptr<ZRClient::MapCellVO> mapCell;
    // Most troops the target takes (reinforcement and rally capacity).
    int32_t reinforceMax { 0 };
    // The rally's waiting time, sent as rally_time.
    int32_t rallyTime { 0 };
    // The rally joined, sent as target_job_id.
    int64_t targetJobId { 0 };
    // Set by the alliance war list when the player joins a rally there.
    int64_t target_alliance_id { 0 };
    // The rally's target is an alliance campsite.
    bool isRallyAllianceCamp { false };
};

}
