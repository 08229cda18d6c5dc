#pragma once
#include "core/json/JsonCodec.h"
#include "net/records/MapRecords.h"
#include "net/transport/TimeSycVO.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <string>

// TimeSycVO, the heartbeat reply, is the transport's own.
namespace ZRServer {

// One chat message, the body of the chat pushes 12000 to 12004.
struct ChatServerVO : ZRServerVO {
    int32_t player_id { 0 };
    std::string player_name, msg;
    int32_t avatar { 0 };
    std::string alliance_name;
    int32_t vip_level { 0 }, time { 0 }, chat_type { 0 };
};
BOOST_DESCRIBE_STRUCT(ChatServerVO, (ZRServerVO), (player_id, player_name, msg, avatar, alliance_name, vip_level, time, chat_type))

// The body of the map object pushes 15002 and 15003: the object concerned.
struct ServerResponseMap : ZRServerVO {
    ApiSceneObj scene_obj;
};
BOOST_DESCRIBE_STRUCT(ServerResponseMap, (ZRServerVO), (scene_obj))


}

// Their codecs are compiled once, in PushRecords.cpp.
#define ZR_PUSH_RECORDS ZRServer::ChatServerVO, ZRServer::ServerResponseMap
ZR_JSON_EXTERN_CODECS(ZR_PUSH_RECORDS)
