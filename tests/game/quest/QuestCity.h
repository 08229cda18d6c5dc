#pragma once
// The city the advice and quest tests seed: buildings at their slots, and jobs busy until
// an hour from NOW or idle.
#include "game/city/CityProxy.h"
#include "net/records/CityRecords.h"
#include <boost/json.hpp>
#include <cstdint>
#include <string>

namespace questtest {

constexpr int32_t NOW = 1'700'000'000;

inline void SeedBuilding(CityProxy& city, int32_t id, int32_t type, int32_t level, int32_t slot)
{
    ZRServer::ApiBuildingVO b;
    b.building_id = id;
    b.type_id = type;
    b.level = level;
    b.slot = slot;
    b.status = 1;
    city.SeedBuilding(b, false);
}

// A building job may carry what it raises (payload, a JSON object).
inline void SeedJob(CityProxy& city, int32_t id, WorkerType type, bool busy, const std::string& payload = "")
{
    ZRServer::ApiJobVO job;
    job.id = id;
    job.type = static_cast<int32_t>(type);
    job.status = busy ? 1 : 0;
    job.start_time = NOW - 10;
    job.end_time = NOW + 3600;
    if (!payload.empty())
        job.content = ZR::Json::SharedObject(boost::json::parse(payload).as_object());
    city.SeedWorker(job, false);
}

}
