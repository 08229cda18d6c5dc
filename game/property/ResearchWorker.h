#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>

namespace ZRClient {

// The payload of a research job: the research studied and the level it will reach.
struct ResearchWorker {
    int32_t t_id { 0 };
    int32_t to_level { 0 };
};
BOOST_DESCRIBE_STRUCT(ResearchWorker, (), (t_id, to_level))

}
