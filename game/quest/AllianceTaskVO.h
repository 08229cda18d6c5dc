#pragma once
#include "core/records/ZRClientVO.h"
#include "net/records/TaskRecords.h"
#include <cstdint>
#include <optional>
#include <vector>

namespace ZRClient {

// One timed quest of a list: the server record and its static row. Its progress is the
// city's time-quest job of the row's list kind (1 alliance, 2 personal, 3 VIP).
struct AllianceTaskVO : ZRClientVO {
    ZRServer::ApiAllianceTaskVO Api;
    ZRServer::GDSAllianceTaskVO Gds;
    int32_t pos { 0 }, id { 0 };

    // Without a row the record has none (no job kind, not special) until a seed brings one.
    explicit AllianceTaskVO(const ZRServer::ApiAllianceTaskVO& record, const std::optional<ZRServer::GDSAllianceTaskVO>& row = std::nullopt)
    {
        Seed(record, row);
    }

    // The row is kept when none is given; another quest (a new mid) reads its rewards anew.
    void Seed(const ZRServer::ApiAllianceTaskVO& record, const std::optional<ZRServer::GDSAllianceTaskVO>& row = std::nullopt)
    {
        if (record.mid != id) {
            id = record.mid;
            m_rewards.reset();
        }
        Api = record;
        if (row)
            Gds = *row;
        pos = record.pos;
    }
    bool isTaskToDo() const { return Api.status == 0; }
    bool isTaskStarted() const { return Api.status == 1; }
    bool isTaskClaimed() const { return Api.status == 2; }
    bool isSpecialTask() const { return Gds.limit_help > 0; }
    bool isNormalTask() const { return Gds.limit_help <= 0; }
    // Started, and the kind's job is there with no time left.
    bool isTaskCompleted() const;
    // Started, and the kind's job is missing or still running.
    bool isTaskOngoing() const;
    // The job's seconds left; 0 without a job.
    int32_t leftTime() const;
    // The job's progress; 1 without a job.
    float percent() const;
    // The entries of reward_list, then those of alliance_reward, read once; a text that
    // is no list of number lists gives none.
    const std::vector<std::vector<int32_t>>& ApiRewards() const;

    // Started, and the city's time-quest job of that list kind has no time left.
    static bool IsCompletedOf(const AllianceTaskVO& task, int32_t kind);

private:
    mutable std::optional<std::vector<std::vector<int32_t>>> m_rewards;
};

}
