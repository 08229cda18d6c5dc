#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>

namespace ZRClient {

// The payload of an alliance research job: the research and the level it will reach.
struct AllianceResearchWorker {
    int32_t r_id { 0 };
    int32_t to_level { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceResearchWorker, (), (r_id, to_level))

}
