#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>

namespace ZRClient {

// The payload of a training job: the troop or trap type and how many.
struct TroopWorker {
    int32_t t_type { 0 };
    int32_t t_count { 0 };
};
BOOST_DESCRIBE_STRUCT(TroopWorker, (), (t_type, t_count))

}
