#pragma once
#include "core/records/ZRClientVO.h"
#include "net/records/TaskRecords.h"
#include <cstdint>
#include <optional>

namespace ZRClient {

// One timed quest of a list: the server record and its static row.
struct AllianceTaskVO : ZRClientVO {
    ZRServer::ApiAllianceTaskVO Api;
    ZRServer::GDSAllianceTaskVO Gds;
    int32_t pos { 0 }, id { 0 };

    AllianceTaskVO(const ZRServer::ApiAllianceTaskVO& record, const ZRServer::GDSAllianceTaskVO& row) { Seed(record, row); }

    // The row is kept when none is given.
    void Seed(const ZRServer::ApiAllianceTaskVO& record, const std::optional<ZRServer::GDSAllianceTaskVO>& row = std::nullopt)
    {
        Api = record;
        if (row)
            Gds = *row;
        pos = record.pos;
        id = record.mid;
    }
    bool isTaskToDo() const { return Api.status == 0; }
    bool isTaskStarted() const { return Api.status == 1; }
    bool isSpecialTask() const { return Gds.limit_help > 0; }
    bool isNormalTask() const { return Gds.limit_help <= 0; }
};

}
