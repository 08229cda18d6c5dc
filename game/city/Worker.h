#pragma once
#include "core/records/ZRClientVO.h"
#include "game/alliance/AllianceResearchWorker.h"
#include "game/city/BuildingWorker.h"
#include "game/city/WorkerType.h"
#include "game/equip/EquipWorker.h"
#include "game/march/MarchWorker.h"
#include "game/property/ResearchWorker.h"
#include "game/troops/HospitalWorker.h"
#include "game/troops/TroopWorker.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace ZRServer {
struct ApiJobVO;
}
namespace ZR::Json {
class SharedObject;
}

namespace ZRClient {

// One timed job of the player; the pair (id, type) names it in the city's list. Other
// features also fill a bare record (id, type, start and end) to hand a timed thing to
// the speed-up windows: every derived value works on it too. Times are server seconds,
// read from the server clock at each call.
class Worker final : public ZRClientVO {
public:
    using Content = ZR::Json::SharedObject;

    WorkerType type {};
    // For a march its MarchSubType; for a building job 2 is an upgrade.
    int32_t sub_type { 0 };
    int32_t playerId { 0 };
    int64_t allianceId { 0 };
    int64_t id { 0 };
    int32_t forHelp { 0 }, maxHelpCount { 0 }, helpCount { 0 };
    // end_time 0 or less: no end.
    int32_t start_time { 0 }, end_time { 0 };
    // The first duration seen: progress keeps it when a speed-up moves the end.
    int32_t resDuration { 0 };
    // Until when the queue stays open (the paid second building queue).
    int32_t life_time { 0 };
    // For a building job 1 or more: the paid second queue.
    int32_t jw_channel { 0 };
    std::shared_ptr<BuildingWorker> buildingWorker;
    std::shared_ptr<ResearchWorker> researchWorker;
    std::shared_ptr<AllianceResearchWorker> allianceResearchWorker;
    std::shared_ptr<TroopWorker> troopWorker;
    std::shared_ptr<MarchWorker> marchWorker;
    std::shared_ptr<HospitalWorker> hospitalWorker;
    std::shared_ptr<EquipWorker> equipWorker;

    // The icon sprite of each job type a progress bar shows; a march has none.
    static constexpr std::array<std::pair<WorkerType, std::string_view>, 10> picLib { {
        { WorkerType::BUILDING, "ico_building" },
        { WorkerType::BARRACKS, "ico_bu_training" },
        { WorkerType::RANGE, "ico_gong_training" },
        { WorkerType::STABLES, "ico_qi_training" },
        { WorkerType::CHAIOT, "ico_che_training" },
        { WorkerType::TRAP, "ico_trap_training" },
        { WorkerType::RESEARCH, "ico_researching" },
        { WorkerType::HOSPITAL, "ico_healing" },
        { WorkerType::EQUIPMENT, "ico_crafting" },
        { WorkerType::MARCH, "" },
    } };

    // Copies the server's job: fields, status, the first duration, the payload of its
    // type (none for an empty content), then the key text.
    void Seed(const ZRServer::ApiJobVO& job);
    // Fills the payload of the job's type from the content; a construction whose slot
    // is empty in the city puts its building there.
    void Parse(const Content& content);
    // Drops every payload but the crafting one, which the equipment views read after
    // the job has ended.
    void ClearContent();
    // Makes the record an idle slot: no times, no payload but the crafting one, IDLE.
    void Idle();

    WorkerStatus status() const { return _currentStatus; }
    // The current status becomes the previous one.
    void setStatus(WorkerStatus status);
    WorkerStatus previousStatus() const { return _previousStatus; }
    // id "_" type name "_" sub type ("7_BUILDING_2"); a type without a name gives its digits.
    const std::string& uid() const { return _uid; }
    // "ico_upgrading" for an upgrade, else the type's icon; empty for a type without one.
    std::string_view workerico() const;

    bool isTrapWorker() const { return type == WorkerType::TRAP; }
    bool isTroopWorker() const;
    // Troop and trap training.
    bool IsTrainWorker() const;
    // The item buffs (ITEM_BUFF_MIN to ITEM_BUFF_MAX).
    bool IsBuffWorker() const;
    bool IsIdle() const { return _currentStatus == WorkerStatus::IDLE; }
    bool isBusy() const { return _currentStatus == WorkerStatus::BUSY; }
    // end_time set and passed.
    bool ReachEndTime() const;
    // Past its end and idle.
    bool IsFinish() const;
    // The paid second building queue.
    bool isPayBuildingWorker() const { return type == WorkerType::BUILDING && jw_channel >= 1; }
    bool HaveHospitalTroops() const { return hospitalWorker && hospitalWorker->troop_list.has_value(); }

    // Progress: 1 once finished or without a reference duration, else
    // (now + resDuration - end) / resDuration, not clamped (above 1 for a busy job
    // past its end).
    float percent() const;
    // end - start, not clamped.
    int32_t duration() const;
    // Seconds left, never below 0: min(end - start, end - now).
    int32_t Lefttime() const;
    // The same for the rally window of a march; 0 without a march payload.
    int32_t RallyLefttime() const;
    // The gold the time left costs; 0 for a building job within the free time.
    float LeftTime2Gold() const;

private:
    WorkerStatus _previousStatus { WorkerStatus::IDLE };
    WorkerStatus _currentStatus { WorkerStatus::IDLE };
    std::string _uid;
};

using WorkerPtr = std::shared_ptr<Worker>;

}
