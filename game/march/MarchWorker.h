#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ZRClient {

// The payload of a march job, named as the job's content names it.
struct MarchWorker {
    int32_t start_x { 0 }, start_y { 0 }, end_x { 0 }, end_y { 0 }, corner_x { 0 }, corner_y { 0 };
    // Troop type id (decimal text) to count; absent when the content has none.
    std::optional<std::map<std::string, int32_t>> troops;
    int32_t last_march_type { 0 }, march_type { 0 };
    int32_t target_objtype { 0 };
    int64_t target_objid { 0 };
    int32_t route_id { 0 };
    // The rally this march belongs to.
    int64_t rally_job_id { 0 };
    int32_t rally_job_subtype { 0 };
    int32_t rally_start_time { 0 }, rally_end_time { 0 };
    int32_t res_amount { 0 }, res_amount_got { 0 };
    // The alliance building the march works on.
    int32_t building_typeid { 0 }, building_value { 0 }, building_job_to_value { 0 };
    int32_t building_job_start_time { 0 }, building_job_end_time { 0 };
    int32_t building_place_time { 0 }, building_create_done_time { 0 };
    // The escorting dragon; -1: none.
    int32_t dragon_type { -1 };
    int32_t dragon_level { 0 };

    int32_t rally_duration() const { return static_cast<int32_t>(static_cast<int64_t>(rally_end_time) - rally_start_time); }
    int32_t res_total() const { return static_cast<int32_t>(static_cast<int64_t>(res_amount) + res_amount_got); }
};
BOOST_DESCRIBE_STRUCT(MarchWorker, (),
    (start_x, start_y, end_x, end_y, corner_x, corner_y, troops, last_march_type, march_type, target_objtype, target_objid, route_id, rally_job_id,
        rally_job_subtype, rally_start_time, rally_end_time, res_amount, res_amount_got, building_typeid, building_value, building_job_to_value,
        building_job_start_time, building_job_end_time, building_place_time, building_create_done_time, dragon_type, dragon_level))

}
