/*
 * Mirrors one server job and answers questions about its progress. Seed copies the record and then
 * lets Parse read the content into the payload that fits the type, so type and id must be set
 * before it. The time methods compare the job's times with Settings::ServerTime(), and Idle
 * returns the worker to a state without a job.
 */
#include "game/city/Worker.h"
#include "core/json/Json.h"
#include "core/logging/ZRLog.h"
#include "core/reward/GoldPrice.h"
#include "core/time/Settings.h"
#include "game/city/CityProxy.h"
#include "net/records/CityRecords.h"
#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <limits>

namespace ZRClient {

namespace {

// a - b as the 32-bit fields hold it (wrapping, as the server's numbers would).
int32_t Difference(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<int64_t>(a) - b); }

// Stops at the 32-bit limits, where Difference wraps around.
int32_t ClampToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())); }

// The content read into a payload record by field name: keys the record lacks are
// ignored, fields without a key keep their defaults; a value of the wrong kind is
// logged and leaves its field as it was.
template <typename T>
std::shared_ptr<T> GetContent(const Worker::Content& content, int64_t jobId)
{
    auto payload = std::make_shared<T>();
    ZR::Json::ReadContext ctx;
    ZR::Json::Read(content.Value(), *payload, ctx);
    if (ctx.Failed())
        ZRLog::PrintfWarning("Worker: the content of job " + std::to_string(jobId) + " " + ctx.Error());
    return payload;
}

}

void Worker::setStatus(WorkerStatus status)
{
    _previousStatus = _currentStatus;
    _currentStatus = status;
}

void Worker::Seed(const ZRServer::ApiJobVO& job)
{
    type = static_cast<WorkerType>(job.type);
    sub_type = job.sub_type;
    playerId = job.player_id;
    allianceId = job.alliance_id;
    id = job.id;
    start_time = job.start_time;
    end_time = job.end_time;
    forHelp = job.for_help;
    helpCount = job.help_count;
    maxHelpCount = job.max_help_count;
    // Has to come before IsFinish() below, which reads the current status.
    setStatus(static_cast<WorkerStatus>(job.status));
    jw_channel = job.jw_channel;
    life_time = job.life_time;
    // Only the first length is kept. When a later record brings the end forward, percent() still
    // measures against the full job. A finished worker goes back to 0 so that its next job is
    // measured afresh.
    if (resDuration == 0)
        resDuration = Difference(end_time, start_time);
    if (IsFinish())
        resDuration = 0;
    if (!job.content.empty())
        Parse(job.content);
    else
        ClearContent();
    // A type number that the enum does not name gives null, and the number itself is used instead.
    // Job 42 of type BUILDING and sub type 2 becomes "42_BUILDING_2".
    const char* name = boost::describe::enum_to_string(type, nullptr);
    _uid = std::to_string(id) + "_" + (name ? std::string(name) : std::to_string(job.type)) + "_" + std::to_string(sub_type);
}

void Worker::Parse(const Content& content)
{
    switch (type) {
    case WorkerType::BUILDING: {
        buildingWorker = GetContent<BuildingWorker>(content, id);
        auto city = CityProxy::Instance();
        // Adds the building only when its slot has none yet; one already in the city is left as it
        // is.
        if (city && !city->City.FindBuildingBySlot(buildingWorker->slot))
            city->City.AddBuildings(buildingWorker->Building());
        break;
    }
    case WorkerType::RESEARCH:
        researchWorker = GetContent<ResearchWorker>(content, id);
        break;
    case WorkerType::MARCH:
        marchWorker = GetContent<MarchWorker>(content, id);
        break;
    case WorkerType::BARRACKS:
    case WorkerType::RANGE:
    case WorkerType::STABLES:
    case WorkerType::CHAIOT:
    case WorkerType::TRAP:
        troopWorker = GetContent<TroopWorker>(content, id);
        break;
    case WorkerType::HOSPITAL:
        hospitalWorker = GetContent<HospitalWorker>(content, id);
        // Gives readers a list, possibly empty, even when the content had none.
        if (!hospitalWorker->troop_list)
            hospitalWorker->troop_list.emplace();
        break;
    case WorkerType::EQUIPMENT:
        equipWorker = GetContent<EquipWorker>(content, id);
        break;
    case WorkerType::ALLIANCE_RESEARCH:
        allianceResearchWorker = GetContent<AllianceResearchWorker>(content, id);
        break;
    default:
        break;
    }
}

void Worker::ClearContent()
{
    buildingWorker.reset();
    researchWorker.reset();
    allianceResearchWorker.reset();
    troopWorker.reset();
    marchWorker.reset();
    hospitalWorker.reset();
}

// Type, sub type, id and _uid stay, so the worker can still be recognised while it has no job.
void Worker::Idle()
{
    start_time = 0;
    end_time = 0;
    resDuration = 0;
    ClearContent();
    setStatus(WorkerStatus::IDLE);
}

std::string_view Worker::workerico() const
{
    if (type == WorkerType::BUILDING && sub_type == 2)
        return "ico_upgrading";
    const auto it = std::find_if(picLib.begin(), picLib.end(), [&](const auto& entry) { return entry.first == type; });
    return it != picLib.end() ? it->second : std::string_view();
}

// Compares the enum's numbers, so the order of its values matters here and in the two checks
// below. IsTrainWorker reaches on to TRAP, which this range leaves out.
bool Worker::isTroopWorker() const
{
    const auto t = static_cast<int32_t>(type);
    return t >= static_cast<int32_t>(WorkerType::BARRACKS) && t <= static_cast<int32_t>(WorkerType::CHAIOT);
}

bool Worker::IsTrainWorker() const
{
    const auto t = static_cast<int32_t>(type);
    return t >= static_cast<int32_t>(WorkerType::BARRACKS) && t <= static_cast<int32_t>(WorkerType::TRAP);
}

bool Worker::IsBuffWorker() const
{
    const auto t = static_cast<int32_t>(type);
    return t >= static_cast<int32_t>(WorkerType::ITEM_BUFF_MIN) && t <= static_cast<int32_t>(WorkerType::ITEM_BUFF_MAX);
}

// An end time of 0, as Idle sets it, never counts as reached.
bool Worker::ReachEndTime() const { return end_time >= 1 && Settings::ServerTime() > end_time; }

bool Worker::IsFinish() const { return Settings::ServerTime() > end_time && _currentStatus == WorkerStatus::IDLE; }

float Worker::percent() const
{
    if (IsFinish() || resDuration == 0)
        return 1.0f;
    // Works back from the time left. A job first seen from 100 to 200 has resDuration 100; if its
    // end moves to 160, then at 130 the result is (130 + 100 - 160) / 100 = 0.7. The sum is made
    // in 64 bits so that it cannot overflow.
    const int64_t done = static_cast<int64_t>(Settings::ServerTime()) + resDuration - end_time;
    return static_cast<float>(done) / static_cast<float>(resDuration);
}

int32_t Worker::duration() const { return Difference(end_time, start_time); }

int32_t Worker::Lefttime() const
{
    // Never more than the whole duration, which matters when the server clock is still before the
    // start: for a job from 100 to 160, time 90 gives 60 and not 70. After the end the result is
    // 0.
    const int64_t left = std::min<int64_t>(static_cast<int64_t>(end_time) - start_time, static_cast<int64_t>(end_time) - Settings::ServerTime());
    return ClampToInt32(std::max<int64_t>(left, 0));
}

int32_t Worker::RallyLefttime() const
{
    if (!marchWorker)
        return 0;
    // The same rule for the gathering phase of a march, capped by the rally's own duration.
    const int64_t left = std::min<int64_t>(marchWorker->rally_duration(), static_cast<int64_t>(marchWorker->rally_end_time) - Settings::ServerTime());
    return ClampToInt32(std::max<int64_t>(left, 0));
}

float Worker::LeftTime2Gold() const
{
    const int32_t left = Lefttime();
    if (left < 1)
        return 0;
    // A building job is free once the time left is within the free time. With a free time of 300,
    // 300 left costs nothing, while 301 is priced on the full 301 and not on the 1 above it.
    if (type == WorkerType::BUILDING && static_cast<int64_t>(left) - CityProxy::getBuildingFreeTime() < 1)
        return 0;
    return Utils::res2Gold("Time", left);
}

}
