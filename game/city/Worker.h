#pragma once
#include "core/records/ZRClientVO.h"
#include "game/city/WorkerType.h"
#include "game/troops/TroopWorker.h"
#include <cstdint>
#include <memory>
#include <string>

namespace ZRServer {
struct ApiJobVO;
}

namespace ZRClient {

// The payload of a building job.
struct BuildingWorker {
    int64_t b_id { 0 };
    int32_t b_type { 0 };
    int32_t to_level { 0 };
    int32_t slot { 0 };
};

// One timed job of the city; the pair (id, type) names it. So far the fields the
// catalogue and the city model read; the job bars bring the rest.
class Worker final : public ZRClientVO {
public:
    WorkerType type { WorkerType::BUILDING };
    int32_t sub_type { 0 };
    int32_t playerId { 0 };
    int64_t allianceId { 0 };
    int64_t id { 0 };
    int32_t forHelp { 0 }, maxHelpCount { 0 }, helpCount { 0 };
    int32_t start_time { 0 }, end_time { 0 };
    // The first duration seen: progress keeps it when a speed-up moves the end.
    int32_t resDuration { 0 };
    int32_t life_time { 0 };
    int32_t jw_channel { 0 };
    // A march's dragon as its content names it; -1: none.
    int32_t dragon_type { -1 };
    int32_t dragon_level { 0 };
    std::shared_ptr<BuildingWorker> buildingWorker;
    std::shared_ptr<TroopWorker> troopWorker;

    // Copies the server's job and reads the payload of its type from the content.
    void Seed(const ZRServer::ApiJobVO& job);

    WorkerStatus status() const { return m_status; }
    void setStatus(WorkerStatus status);
    WorkerStatus previousStatus() const { return m_previousStatus; }
    const std::string& uid() const { return m_uid; }

    bool isBusy() const { return m_status == WorkerStatus::BUSY; }
    bool IsFinish() const;
    // Seconds left, never below 0: min(end - start, end - server time).
    int32_t Lefttime() const;
    int32_t duration() const { return end_time - start_time; }
    // Troop and trap training.
    bool IsTrainWorker() const;
    // The paid second building queue.
    bool isPayBuildingWorker() const { return type == WorkerType::BUILDING && jw_channel >= 1; }

private:
    WorkerStatus m_status { WorkerStatus::IDLE };
    WorkerStatus m_previousStatus { WorkerStatus::IDLE };
    std::string m_uid;
};

using WorkerPtr = std::shared_ptr<Worker>;

}
