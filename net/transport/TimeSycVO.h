#pragma once
#include "core/json/JsonCodec.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>

namespace ZRServer {

// The heartbeat reply's body: the server clock in Unix seconds.
struct TimeSycVO : ZRServerVO {
    int32_t server_time { 0 };
    BOOST_DESCRIBE_CLASS(TimeSycVO, (ZRServerVO), (server_time), (), ())
};

}

// Its codec is compiled once, in TimeSycVO.cpp.
#define ZR_TIME_SYC_RECORDS ZRServer::TimeSycVO
ZR_JSON_EXTERN_CODECS(ZR_TIME_SYC_RECORDS)
