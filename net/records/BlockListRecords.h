#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <string>
#include <vector>

// Replies of the block list. The plain list (13141) is answered with a map of any values.
namespace ZRServer {

// The reply of adding (13140) or removing (13142) an entry.
struct ApiAddOrDeleteBlackResponse : ZRServerVO {
    int64_t blockid { 0 }, uid { 0 };
    int32_t channel { 0 }, subchannel { 0 };
    ZR::OutsideText player_name;
    int64_t player_power { 0 };
    int32_t player_icon { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiAddOrDeleteBlackResponse, (ZRServerVO), (blockid, uid, channel, subchannel, player_name, player_power, player_icon))

// A blocked player; unlike the other entries its blockid is 32-bit.
struct ApiBlackList_player : ZRServerVO {
    ZR::OutsideText player_name;
    int64_t player_power { 0 };
    int32_t player_icon { 0 };
    int32_t blockid { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiBlackList_player, (ZRServerVO), (player_name, player_power, player_icon, blockid))

struct ApiBlackList_alliance : ZRServerVO {
    ZR::OutsideText alliance_tag, alliance_name;
    std::string alliance_icon;
    ZR::OutsideText alliance_leader;
    int64_t blockid { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiBlackList_alliance, (ZRServerVO), (alliance_tag, alliance_name, alliance_icon, alliance_leader, blockid))

// 13145: the blocked players and alliances.
struct ApiBlackListAlliance : ZRServerVO {
    std::vector<ApiBlackList_player> player;
    std::vector<ApiBlackList_alliance> alliance;
};
BOOST_DESCRIBE_STRUCT(ApiBlackListAlliance, (ZRServerVO), (player, alliance))

}

// Their codecs are compiled once, in BlockListRecords.cpp.
#define ZR_BLOCK_LIST_RECORDS \
    ZRServer::ApiAddOrDeleteBlackResponse, ZRServer::ApiBlackList_player, ZRServer::ApiBlackList_alliance, ZRServer::ApiBlackListAlliance
ZR_JSON_EXTERN_CODECS(ZR_BLOCK_LIST_RECORDS)
