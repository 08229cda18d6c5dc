#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ZRClient {

// The payload of a healing job: troop type id (decimal text) to the number healed.
// The job record gives a payload without a list an empty one.
struct HospitalWorker {
    std::optional<std::map<std::string, int32_t>> troop_list;
};
BOOST_DESCRIBE_STRUCT(HospitalWorker, (), (troop_list))

}
