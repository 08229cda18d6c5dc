#pragma once
#include "core/records/ZRClientVO.h"
#include "net/records/CityRecords.h"
#include <cstdint>
#include <memory>

namespace ZRClient {

// One kingdom quest: the server record and the quest's definition sent inside it.
struct TaskVO : ZRClientVO {
    int32_t id { 0 };
    ZRServer::ApiTaskVO ApiTaskVO;
    std::shared_ptr<::TaskGDS> TaskGDS;

    explicit TaskVO(const ZRServer::ApiTaskVO& record) { Seed(record); }

    void Seed(const ZRServer::ApiTaskVO& record)
    {
        ApiTaskVO = record;
        id = record.id;
        TaskGDS = record.current_gds;
    }
    // Done on the server, waiting to be claimed.
    bool isTaskCompleted() const { return ApiTaskVO.status == 1; }
    bool isRecommend() const { return ApiTaskVO.type == 1; }
};

}
