#pragma once
#include "net/transport/ZRServerVO.h"
#include <cstdint>

namespace ZRServer {

// The heartbeat reply's body: the server clock in Unix seconds.
struct TimeSycVO : ZRServerVO {
    int32_t server_time { 0 };
    BOOST_DESCRIBE_CLASS(TimeSycVO, (ZRServerVO), (server_time), (), ())
};

}
