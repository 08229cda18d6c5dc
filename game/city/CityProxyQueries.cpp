// The questions the client asks about the city's timed jobs and states.
#include "content/tables/BuildingConstants.h"
#include "core/map/TypeMaps.h"
#include "game/city/CityProxy.h"
#include <algorithm>
#include <iterator>

namespace {

// Codes that HaveProtection and HaveDepotProtection look for in City.States().
constexpr int32_t PROTECT = 3, DEPOT_PROTECT = 25;
constexpr int32_t MARCH_ATTACK = 1, MARCH_BACK = 2, TARGET_MONSTER = 3;

// Keeps the order of the jobs and skips null entries before the test runs, so a test may use its
// worker freely. With no match the result is an empty vector.
std::vector<ZRClient::WorkerPtr> Matching(const std::vector<ZRClient::WorkerPtr>& jobs, auto match)
{
    std::vector<ZRClient::WorkerPtr> found;
    std::copy_if(jobs.begin(), jobs.end(), std::back_inserter(found), [&](const auto& w) { return w && match(*w); });
    return found;
}

bool IsBuilding(const ZRClient::BuildingVO& b, BuildingConstants type) { return b.type_id == static_cast<int32_t>(type); }

}

// Takes the earliest match in list order and returns null when there is none, so callers must
// check the result. The null test stands before the match for the same reason as in Matching.
ZRClient::WorkerPtr CityProxy::FirstWhere(const std::function<bool(const ZRClient::Worker&)>& match) const
{
    const auto it = std::find_if(City.workers.begin(), City.workers.end(), [&](const auto& w) { return w && match(*w); });
    return it != City.workers.end() ? *it : nullptr;
}

// Ignores whether the job is running: if an idle worker of the type stands before a busy one, this
// returns the idle one, while GetBusyWorker passes over it.
ZRClient::WorkerPtr CityProxy::FirstWorker(WorkerType type) const
{
    return FirstWhere([type](const ZRClient::Worker& w) { return w.type == type; });
}

ZRClient::WorkerPtr CityProxy::GetBusyWorker(WorkerType type) const
{
    return FirstWhere([type](const ZRClient::Worker& w) { return w.type == type && w.isBusy(); });
}

ZRClient::WorkerPtr CityProxy::GetResearchWorker() const { return FirstWorker(WorkerType::RESEARCH); }

std::vector<ZRClient::WorkerPtr> CityProxy::GetBuffWorkers() const
{
    return Matching(City.workers, [](const ZRClient::Worker& w) { return w.IsBuffWorker(); });
}

std::vector<ZRClient::WorkerPtr> CityProxy::GetBusyBuildWorkers() const
{
    return Matching(City.workers, [](const ZRClient::Worker& w) { return w.type == WorkerType::BUILDING && w.isBusy(); });
}

ZRClient::WorkerPtr CityProxy::GetPayBuildingWorker() const
{
    return FirstWhere([](const ZRClient::Worker& w) { return w.isPayBuildingWorker(); });
}

ZRClient::WorkerPtr CityProxy::GetTimeQuestWorker(int32_t kind) const
{
    switch (kind) {
    case 1: return GetAllianceQuestWorker();
    case 2: return GetPersonalQuestWorker();
    case 3: return GetVipQuestWorker();
    default: return nullptr;
    }
}

ZRClient::WorkerPtr CityProxy::GetTrainWorker(int32_t troopType) const
{
    return FirstWorker(static_cast<WorkerType>(Utils::TroopType2WorkerType(troopType)));
}

// The order decides which job is shown: the building's own construction job wins over training,
// and training over the job tied to a hospital, college or blacksmith.
ZRClient::WorkerPtr CityProxy::GetBusyWorkerByBuilding(const ZRClient::BuildingVO& building) const
{
    if (auto own = GetBusyBuildWorkerByBuilding(building))
        return own;
    // The job's type is turned back into a building type, so the match is by kind of building, not
    // by one particular building.
    if (auto training = FirstWhere([&](const ZRClient::Worker& w) {
            return w.IsTrainWorker() && w.isBusy() && Utils::WorkerType2BuildingType(static_cast<int32_t>(w.type)) == building.type_id;
        }))
        return training;
    const auto busyOf = [&](WorkerType type) { return FirstWhere([type](const ZRClient::Worker& w) { return w.type == type && w.isBusy(); }); };
    if (IsBuilding(building, BuildingConstants::HOSPITAL))
        return busyOf(WorkerType::HOSPITAL);
    if (IsBuilding(building, BuildingConstants::COLLEGE))
        return busyOf(WorkerType::RESEARCH);
    if (IsBuilding(building, BuildingConstants::BLACKSMITH))
        return busyOf(WorkerType::EQUIPMENT);
    return nullptr;
}

bool CityProxy::IsLordMarching() const
{
    // The marchWorker test comes before the match, so both tests below may read through the
    // pointer.
    const auto marchOf = [&](auto match) { return FirstWhere([&](const ZRClient::Worker& w) { return w.type == WorkerType::MARCH && w.marchWorker && match(w); }); };
    auto found = marchOf([](const ZRClient::Worker& w) { return w.sub_type == MARCH_ATTACK && w.marchWorker->target_objtype == TARGET_MONSTER; });
    // An attack march that is missing or finished gives way to the march home, so the lord still
    // counts as marching on the way back. A finished return ends it.
    if (!found || found->IsFinish())
        found = marchOf([](const ZRClient::Worker& w) {
            return w.sub_type == MARCH_BACK && w.marchWorker->last_march_type == 1 && w.marchWorker->target_objtype == TARGET_MONSTER;
        });
    return found && !found->IsFinish();
}

bool CityProxy::HaveProtection() const
{
    // One reference serves both begin and end, so the iterators belong to the same container even
    // if States returns a fresh one at each call.
    const auto& states = City.States();
    return std::find(states.begin(), states.end(), PROTECT) != states.end();
}

bool CityProxy::HaveDepotProtection() const
{
    const auto& states = City.States();
    return std::find(states.begin(), states.end(), DEPOT_PROTECT) != states.end();
}
