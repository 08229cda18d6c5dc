#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <string>
#include <vector>

namespace ZRServer {

// One kingdom of the list: its game-server address, its bounds in world coordinates and
// its king. maintaince_time (spelled so on the wire) is the end of its maintenance.
struct ApiKingdomVO : ZRServerVO {
    int32_t world_id { 0 };
    std::string ip;
    int32_t port { 0 };
    int32_t x_min { 0 }, y_min { 0 }, x_max { 0 }, y_max { 0 };
    std::string world_name;
    int32_t open_status { 0 }, population { 0 }, age { 0 }, maintaince_time { 0 }, has_throne_contest { 0 }, kingdom_flag { 0 };
    ZR::OutsideText king_alliance_name, king_alliance_tag, king_player_name;
    int32_t king_player_id { 0 }, king_city_x { 0 }, king_city_y { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiKingdomVO, (ZRServerVO),
    (world_id, ip, port, x_min, y_min, x_max, y_max, world_name, open_status, population, age, maintaince_time, has_throne_contest,
        kingdom_flag, king_alliance_name, king_alliance_tag, king_player_name, king_player_id, king_city_x, king_city_y))

// The reply of 11006, the kingdom list.
struct ReceiveKingDomVO : ZRServerVO {
    std::vector<ApiKingdomVO> servers;
};
BOOST_DESCRIBE_STRUCT(ReceiveKingDomVO, (ZRServerVO), (servers))

}

// Their codecs are compiled once, in KingdomRecords.cpp.
#define ZR_KINGDOM_RECORDS ZRServer::ApiKingdomVO, ZRServer::ReceiveKingDomVO
ZR_JSON_EXTERN_CODECS(ZR_KINGDOM_RECORDS)
