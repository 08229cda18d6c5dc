#include "game/city/Worker.h"
#include "core/time/Settings.h"
#include "net/records/CityRecords.h"
#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <limits>

namespace ZRClient {

namespace {

// A number of the job's content; 0 for a missing or non-integer value.
template <typename T>
T ContentNumber(const std::map<std::string, boost::json::value>& content, const char* key)
{
    const auto it = content.find(key);
    if (it == content.end())
        return 0;
    const boost::json::value& v = it->second;
    int64_t n = 0;
    if (v.is_int64())
        n = v.get_int64();
    else if (v.is_uint64() && v.get_uint64() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        n = static_cast<int64_t>(v.get_uint64());
    else
        return 0;
    return std::in_range<T>(n) ? static_cast<T>(n) : 0;
}

}

void Worker::setStatus(WorkerStatus status)
{
    m_previousStatus = m_status;
    m_status = status;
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
    setStatus(static_cast<WorkerStatus>(job.status));
    jw_channel = job.jw_channel;
    life_time = job.life_time;
    if (resDuration == 0)
        resDuration = end_time - start_time;
    if (IsFinish())
        resDuration = 0;
    buildingWorker.reset();
    troopWorker.reset();
    dragon_type = job.content.count("dragon_type") ? ContentNumber<int32_t>(job.content, "dragon_type") : -1;
    dragon_level = ContentNumber<int32_t>(job.content, "dragon_level");
    if (!job.content.empty()) {
        if (type == WorkerType::BUILDING) {
            buildingWorker = std::make_shared<BuildingWorker>(BuildingWorker { ContentNumber<int64_t>(job.content, "b_id"),
                ContentNumber<int32_t>(job.content, "b_type"), ContentNumber<int32_t>(job.content, "to_level"),
                ContentNumber<int32_t>(job.content, "slot") });
        } else if (IsTrainWorker()) {
            troopWorker = std::make_shared<TroopWorker>(
                TroopWorker { ContentNumber<int32_t>(job.content, "t_type"), ContentNumber<int32_t>(job.content, "t_count") });
        }
    }
    const char* name = boost::describe::enum_to_string(type, nullptr);
    m_uid = std::to_string(id) + "_" + (name ? name : std::to_string(job.type)) + "_" + std::to_string(sub_type);
}

bool Worker::IsFinish() const { return Settings::ServerTime() > end_time && m_status == WorkerStatus::IDLE; }

int32_t Worker::Lefttime() const
{
    const int64_t left = std::min<int64_t>(static_cast<int64_t>(end_time) - start_time, static_cast<int64_t>(end_time) - Settings::ServerTime());
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

bool Worker::IsTrainWorker() const
{
    const auto t = static_cast<int32_t>(type);
    return t >= static_cast<int32_t>(WorkerType::BARRACKS) && t <= static_cast<int32_t>(WorkerType::TRAP);
}

}
