#pragma once
#include <cstdint>

namespace ZR::Net {

// What went wrong on the transport, as the network-error notification carries it. The
// socket reports 2 to 6; the transport facade 1, 6 and 7.
enum class ZRWebSocketErrors : int32_t {
    UNKNOW = -1,
    ERROR_MSG = 1, // a server reply failed
    TRY_CONNECT = 2,
    SERVER_CLOSED = 3,
    PING_PONG = 4,
    CONNECT_FAILED = 5,
    RECONNECT_FAILED = 6,
    RECONNECT_SUCCESS = 7,
};

}
