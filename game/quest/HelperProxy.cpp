/*
 * Counts the city's work queues per advice kind and sends the player to where an idle one can be
 * used. BusyJobs takes the running jobs from the city once, and GetHelperWorkers and
 * GetAvaliableCount hand that list to GetWorkerBusyCount for each kind, so the figures of one call
 * come from the same set of jobs. IsFilterHelper decides which kinds appear, GetWorkerCount how
 * many queues each has, and IsLock whether its building is missing. Goto is the acting half: it
 * looks the city up again and picks a target by kind. A missing proxy mostly reads as zero, locked
 * or left out.
 */
#include "game/quest/HelperProxy.h"
#include "content/GameConfigGDS.h"
#include "content/GameConfigValue.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/PropertyConstants.h"
#include "core/logging/ZRLog.h"
#include "core/utils/TruncateToInt.h"
#include "game/city/BuildingProxy.h"
#include "game/city/BuildingWorker.h"
#include "game/city/CityProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/property/ResearchProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TaskType.h"
#include "ui/toast/ToasterProxy.h"
#include "core/utils/Translate.h"
#include "engine/Random.h"
#include "game/troops/HospitalProxy.h"
#include <algorithm>
#include <array>
#include <limits>

namespace {

using ZRClient::WorkerPtr;

// BusyJobs lets only these types through, so a type that GetWorkerBusyCount looks for must be
// listed here or its count stays 0.
constexpr std::array<WorkerType, 10> COUNTED { WorkerType::BUILDING, WorkerType::RESEARCH, WorkerType::MARCH, WorkerType::BARRACKS, WorkerType::RANGE,
    WorkerType::STABLES, WorkerType::CHAIOT, WorkerType::TRAP, WorkerType::HOSPITAL, WorkerType::EQUIPMENT };
constexpr char CITY_DEFENCE_RESEARCH[] = "4101";

int32_t Count(const std::vector<WorkerPtr>& jobs, auto&& pick) { return static_cast<int32_t>(std::count_if(jobs.begin(), jobs.end(), pick)); }

// Accepts a null job, which matters where the city's raw job list is searched instead of the
// filtered one from BusyJobs.
bool OfType(const WorkerPtr& job, WorkerType type) { return job && job->type == type; }

// A busy building job works on a building of that type.
bool Builds(const WorkerPtr& job, BuildingConstants type)
{
    // The type test comes first, then the null test on buildingWorker, so b_type is read only from
    // a building job that carries its details.
    return OfType(job, WorkerType::BUILDING) && job->buildingWorker && job->buildingWorker->b_type == static_cast<int32_t>(type);
}

bool IsTraining(const WorkerPtr& job)
{
    return OfType(job, WorkerType::BARRACKS) || OfType(job, WorkerType::RANGE) || OfType(job, WorkerType::STABLES) || OfType(job, WorkerType::CHAIOT);
}

// 1 when a busy job of type runs or a busy building job works on building.
int32_t OneIfBusy(const std::vector<WorkerPtr>& busy, WorkerType type, BuildingConstants building)
{
    // The answer stops at 1 because these kinds have at most one queue in GetWorkerCount. A
    // college being raised therefore uses up the research queue just as running research does.
    return std::any_of(busy.begin(), busy.end(), [&](const WorkerPtr& j) { return OfType(j, type) || Builds(j, building); }) ? 1 : 0;
}

}

int32_t HelperProxy::GetOpenLevel()
{
    return GameConfigValue<int32_t>(GameConfigGDS::OPEN_HELPER_LEVEL, NAME).value_or(DEFAULT_OPEN_LEVEL);
}

int32_t HelperProxy::GetAdviserTime()
{
    return GameConfigValue<int32_t>(GameConfigGDS::ADVISER_TIME, NAME).value_or(DEFAULT_ADVISER_TIME);
}

bool HelperProxy::IsLock(HelperConstants kind)
{
    auto city = CityProxy::Instance();
    switch (kind) {
    // Without a city the kind counts as locked, the same as a city without the building.
    case HelperConstants::RESEARCH: return !city || !city->City.FindBuildingByType(static_cast<int32_t>(BuildingConstants::COLLEGE));
    case HelperConstants::EQUIPMENT: return !city || !city->City.FindBuildingByType(static_cast<int32_t>(BuildingConstants::BLACKSMITH));
    case HelperConstants::TRAIN: return GetTrainTypeBuilding() == 0;
    default: return false;
    }
}

std::vector<ZRView::HelperVOPtr> HelperProxy::GetHelperWorkers()
{
    // Taken once before the loop, so all rows are counted from the same jobs and the job list is
    // not scanned again for each kind.
    const auto busy = BusyJobs();
    std::vector<ZRView::HelperVOPtr> rows;
    // Starts after NONE and stops before MAX, which are bounds and not kinds. A new kind placed
    // between them is picked up here and in GetAvaliableCount, but reads 0 of 0 until the count
    // methods have a case for it.
    for (int32_t k = static_cast<int32_t>(HelperConstants::BUILDING); k < static_cast<int32_t>(HelperConstants::MAX); ++k) {
        const auto kind = static_cast<HelperConstants>(k);
        if (IsFilterHelper(kind))
            continue;
        auto row = std::make_shared<ZRView::HelperVO>();
        row->type = k;
        row->busyCount = GetWorkerBusyCount(kind, busy);
        row->totalCount = GetWorkerCount(kind);
        row->isLock = IsLock(kind);
        rows.push_back(std::move(row));
    }
    // Free rows get 0, locked 1, full 2; isLimit is false for a locked row, so the groups do not
    // overlap. With building 1/2, research locked, march 3/3 and equipment 0/1 the order becomes
    // building, equipment, research, march. A kind with no queues and no lock, 0/0, counts as
    // full.
    const auto group = [](const ZRView::HelperVO& row) { return row.isLock ? 1 : row.isLimit() ? 2 : 0; };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        return group(*a) != group(*b) ? group(*a) < group(*b) : a->type < b->type;
    });
    return rows;
}

std::vector<ZRView::HelperVOPtr> HelperProxy::GetFreeHelperWorkers()
{
    auto rows = GetHelperWorkers();
    // Erasing keeps the remaining rows in their sorted order, which for free rows is the order of
    // the kinds.
    std::erase_if(rows, [](const ZRView::HelperVOPtr& row) { return row->isLock || row->isLimit(); });
    return rows;
}

std::vector<WorkerPtr> HelperProxy::BusyJobs()
{
    std::vector<WorkerPtr> busy;
    auto city = CityProxy::Instance();
    if (!city)
        return busy;
    // Null entries and jobs that are not busy are dropped here, so callers may treat each entry as
    // a running job.
    for (const auto& job : city->City.workers)
        if (job && job->isBusy() && std::find(COUNTED.begin(), COUNTED.end(), job->type) != COUNTED.end())
            busy.push_back(job);
    return busy;
}

bool HelperProxy::IsFilterHelper(HelperConstants kind)
{
    if (kind == HelperConstants::HOSPITAL) {
        auto hospital = HospitalProxy::Instance();
        // The hospital row appears only while there are troops in hospitalTroops; without them
        // there is no work to advise.
        return !hospital || hospital->hospitalTroops.empty();
    }
    if (kind == HelperConstants::TRAP) {
        auto city = CityProxy::Instance();
        // Traps at or above the truncated capacity leave nothing to build, so the kind is left
        // out. Without a city this test is skipped and the research test below decides alone.
        if (city && city->getTotalCityTrap() >= ZR::TruncateToInt(CityProxy::getTotalTrapCapacity()))
            return true;
        auto research = ResearchProxy::Instance();
        // Below capacity, the row still needs this research entry among the city defence ones.
        return !research || !research->getCityDefResearchs().contains(CITY_DEFENCE_RESEARCH);
    }
    return false;
}

int32_t HelperProxy::GetTrainTypeBuilding()
{
    auto city = CityProxy::Instance();
    if (!city)
        return 0;
    int32_t count = 0;
    // Counts buildings and not types: two barracks and one range give 3. IsLock relies on 0
    // meaning that none of the four types stands.
    for (auto type : { BuildingConstants::BARRACKS, BuildingConstants::STABLES, BuildingConstants::RANGE, BuildingConstants::CHARIOT })
        count += static_cast<int32_t>(city->City.FindBuildingsByType(static_cast<int32_t>(type)).size());
    return count;
}

int32_t HelperProxy::GetWorkerCount(HelperConstants kind)
{
    auto city = CityProxy::Instance();
    switch (kind) {
    case HelperConstants::BUILDING:
        return city ? static_cast<int32_t>(city->GetWorkers(WorkerType::BUILDING).size()) : 0;
    case HelperConstants::RESEARCH:
        return city && city->City.FindCollegeBuilding() ? 1 : 0;
    case HelperConstants::TRAIN:
        return GetTrainTypeBuilding();
    case HelperConstants::MARCH: {
        auto properties = PropertyProxy::Instance();
        // The player's buff and the drill grounds' effect are truncated separately before they are
        // added, so 1.6 and 1.6 would give 2 slots, not 3.
        const int32_t slots = properties ? ZR::TruncateToInt(properties->GetBuff1(PropertyConstants::MARCH_SLOTS, 0)) : 0;
        return slots
            + ZR::TruncateToInt(BuildingProxy::GetBuildingsEffects(static_cast<int32_t>(BuildingConstants::DRILLGROUNDS), PropertyConstants::MARCH_SLOTS));
    }
    case HelperConstants::EQUIPMENT:
        return city && city->City.FindBlackSmithBuilding() ? 1 : 0;
    case HelperConstants::HOSPITAL:
    case HelperConstants::TRAP:
        // One queue whatever the city holds; IsFilterHelper is what keeps these two kinds out when
        // they do not apply.
        return 1;
    default:
        return 0;
    }
}

int32_t HelperProxy::GetWorkerBusyCount(HelperConstants kind, const std::vector<WorkerPtr>& busy)
{
    switch (kind) {
    case HelperConstants::BUILDING:
        return Count(busy, [](const WorkerPtr& j) { return OfType(j, WorkerType::BUILDING); });
    case HelperConstants::RESEARCH:
        return OneIfBusy(busy, WorkerType::RESEARCH, BuildingConstants::COLLEGE);
    case HelperConstants::TRAIN:
        // A training building is taken both while it trains and while it is being raised. The two
        // counts cannot meet in one job, since the second accepts only building jobs. With two
        // barracks, one training and one being raised, the result is 2 of 2. The raising job is
        // also counted under BUILDING, as it occupies a builder too.
        return Count(busy, IsTraining) + Count(busy, [](const WorkerPtr& j) {
            return Builds(j, BuildingConstants::BARRACKS) || Builds(j, BuildingConstants::RANGE) || Builds(j, BuildingConstants::STABLES)
                || Builds(j, BuildingConstants::CHARIOT);
        });
    case HelperConstants::MARCH:
        return Count(busy, [](const WorkerPtr& j) { return OfType(j, WorkerType::MARCH); });
    case HelperConstants::EQUIPMENT:
        return OneIfBusy(busy, WorkerType::EQUIPMENT, BuildingConstants::BLACKSMITH);
    case HelperConstants::HOSPITAL:
        return OneIfBusy(busy, WorkerType::HOSPITAL, BuildingConstants::HOSPITAL);
    case HelperConstants::TRAP:
        return OneIfBusy(busy, WorkerType::TRAP, BuildingConstants::WALLS);
    default:
        return 0;
    }
}

int32_t HelperProxy::GetAvaliableCount() const
{
    const auto busy = BusyJobs();
    int32_t count = 0;
    for (int32_t k = static_cast<int32_t>(HelperConstants::BUILDING); k < static_cast<int32_t>(HelperConstants::MAX); ++k) {
        const auto kind = static_cast<HelperConstants>(k);
        // Left-out kinds add nothing, so full traps do not raise the number. Builders at 1 of 2
        // and an idle college give 1 + 1 = 2.
        if (!IsFilterHelper(kind))
            count += GetWorkerCount(kind) - GetWorkerBusyCount(kind, busy);
    }
    return count;
}

namespace {

void GotoSlotOf(const ZRClient::BuildingPtr& building)
{
    if (building)
        TaskProxy::taskGotoBuilding(building->slot, true);
}

// The kinds that lead to their one building: nowhere, logged, when the city lacks it.
void GotoOwnBuilding(const ZRClient::BuildingPtr& building, std::string_view kind)
{
    if (!building) {
        ZRLog::PrintfWarning("HelperProxy: no " + std::string(kind) + " to go to");
        return;
    }
    GotoSlotOf(building);
}

// What a free builder should do next: the recommended quest when it is a building one,
// else the quickest raise that can start now, else the lowest building.
void GotoIdleBuilder()
{
    auto tasks = TaskProxy::Instance();
    auto quest = tasks ? tasks->getPlayerRecommendedTask() : nullptr;
    // The quest may lack its table row, so TaskGDS is tested before its mission type is read.
    if (quest && quest->TaskGDS && quest->TaskGDS->mission_type == static_cast<int32_t>(TaskType::BUILDING)) {
        tasks->taskGoto(quest);
        return;
    }
    auto city = CityProxy::Instance();
    if (!city)
        return;
    ZRClient::BuildingPtr quickest, lowest;
    int32_t quickestTime = std::numeric_limits<int32_t>::max();
    // One pass finds both candidates, so the fallback needs no second search.
    for (const auto& b : city->City.Buildings()) {
        if (!b)
            continue;
        // A building that a busy worker already occupies cannot be started again, so it is no
        // candidate for the quickest raise, though it may still be the lowest.
        if (b->CheckRequirements() && !city->GetBusyWorkerByBuilding(*b)) {
            const int32_t time = b->buildTime();
            // The strict comparison keeps the first of equals: times of 300, 120 and 120 pick the
            // second building. Testing for an empty quickest lets the first candidate in whatever
            // its time.
            if (!quickest || time < quickestTime) {
                quickest = b;
                quickestTime = time;
            }
        }
        // The hall of war is kept out of the lowest-level fallback only; it can still win as the
        // quickest raise.
        if (b->type_id != static_cast<int32_t>(BuildingConstants::HALLOFWAR) && (!lowest || b->level < lowest->level))
            lowest = b;
    }
    if (auto target = quickest ? quickest : lowest) {
        GotoSlotOf(target);
        return;
    }
    // Reached when there is neither a startable raise nor a lowest building to show, so the player
    // gets a message instead of a tap that does nothing.
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate("toaster.helper.building.disable"), "common_tanhao", 0);
}

// One of the training buildings whose troops are not being trained and which no building
// job is raising, at random.
void GotoFreeTrainingBuilding()
{
    auto city = CityProxy::Instance();
    if (!city)
        return;
    // Pairs each training building with the job type its troops run under, as the two enums are
    // separate and their values cannot be compared.
    constexpr std::array<std::pair<BuildingConstants, WorkerType>, 4> TRAINING { {
        { BuildingConstants::BARRACKS, WorkerType::BARRACKS },
        { BuildingConstants::STABLES, WorkerType::STABLES },
        { BuildingConstants::RANGE, WorkerType::RANGE },
        { BuildingConstants::CHARIOT, WorkerType::CHAIOT },
    } };
    const auto& jobs = city->City.workers;
    const auto firstBuild = std::find_if(jobs.begin(), jobs.end(), [](const WorkerPtr& j) { return OfType(j, WorkerType::BUILDING); });
    const WorkerPtr buildingJob = firstBuild == jobs.end() ? nullptr : *firstBuild;
    std::vector<ZRClient::BuildingPtr> free;
    for (const auto& [buildingType, jobType] : TRAINING) {
        const WorkerType kind = jobType;
        // One busy job of the type rules out all buildings of that type, because the job is
        // matched by type and not by slot.
        if (std::any_of(jobs.begin(), jobs.end(), [kind](const WorkerPtr& j) { return OfType(j, kind) && j->isBusy(); }))
            continue;
        for (const auto& b : city->City.FindBuildingsByType(static_cast<int32_t>(buildingType))) {
            // Compared by building type as well, so raising one barracks takes the other barracks
            // out of the choice.
            const bool raised = buildingJob && buildingJob->buildingWorker && b && buildingJob->buildingWorker->b_type == b->type_id;
            if (b && !raised)
                free.push_back(b);
        }
    }
    // The random index below needs at least one entry; with none, the tap leads nowhere.
    if (free.empty())
        return;
    GotoSlotOf(free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))]);
}

}

void HelperProxy::Goto(HelperConstants kind)
{
    auto city = CityProxy::Instance();
    switch (kind) {
    case HelperConstants::BUILDING: GotoIdleBuilder(); break;
    // A missing city is passed on as a null building, so it ends in the same logged warning as a
    // city without a college.
    case HelperConstants::RESEARCH: GotoOwnBuilding(city ? city->City.FindCollegeBuilding() : nullptr, "college"); break;
    case HelperConstants::TRAIN: GotoFreeTrainingBuilding(); break;
    case HelperConstants::MARCH:
        if (auto scenes = SceneProxy::Instance())
            scenes->ChangeScene(SceneState::MAP);
        break;
    case HelperConstants::EQUIPMENT: GotoOwnBuilding(city ? city->City.FindBlackSmithBuilding() : nullptr, "blacksmith"); break;
    case HelperConstants::HOSPITAL: GotoOwnBuilding(city ? city->City.FindHospitalBuilding() : nullptr, "hospital"); break;
    case HelperConstants::TRAP: GotoOwnBuilding(city ? city->City.getWallsBuilding() : nullptr, "walls"); break;
    default: break;
    }
}
