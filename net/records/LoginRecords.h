/*
 * Declares the records for the login replies, from the choice of game server to the first
 * buildings, jobs and troops. Each struct is described to Boost.Describe and named in
 * ZR_LOGIN_RECORDS, and both lists have to follow any change to the members or types. Numbers
 * start at 0 and texts empty, so a default value alone does not prove that the server sent it.
 */
#pragma once
#include "core/json/JsonCodec.h"
#include "core/utils/FlatMap.h"
#include "net/records/CityRecords.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The replies of the login chain.
namespace ZRServer {

// 10000: redirect, maintenance, or the account's game server.
struct ReceiveVerifyLineServerVO : ZRServerVO {
    int32_t succ { 0 };
    std::string ip;
    int32_t port { 0 };
    int32_t userid { 0 };
    std::string org_mobile_id;
    int32_t current_world { 0 };
    std::string token;
    std::string gds_url, bundle_url, upgrade_url;
    int32_t maintaince_time { 0 };
    int32_t new_user { 0 };
};
BOOST_DESCRIBE_STRUCT(ReceiveVerifyLineServerVO, (ZRServerVO),
    (succ, ip, port, userid, org_mobile_id, current_world, token, gds_url, bundle_url, upgrade_url, maintaince_time, new_user))

// 11000
struct ReceiveVerifyGameServerVO : ZRServerVO {
    int32_t code { 0 };
    int32_t server_time { 0 };
};
BOOST_DESCRIBE_STRUCT(ReceiveVerifyGameServerVO, (ZRServerVO), (code, server_time))

// 11001
struct ReceiveCheckPlayerVO : ZRServerVO {
    int32_t succ { 0 };
};
BOOST_DESCRIBE_STRUCT(ReceiveCheckPlayerVO, (ZRServerVO), (succ))

// 11002
struct ReceiveStartGameVO : ZRServerVO {
    int32_t succ { 0 };
    int32_t forbid_endtime { 0 };
};
BOOST_DESCRIBE_STRUCT(ReceiveStartGameVO, (ZRServerVO), (succ, forbid_endtime))

// 13003
struct ReceiveInitBuildingVO : ZRServerVO {
    int32_t succ { 0 };
    // Held by value, so a reply without buildings simply leaves the list empty.
    std::vector<ApiBuildingVO> list;
};
BOOST_DESCRIBE_STRUCT(ReceiveInitBuildingVO, (ZRServerVO), (succ, list))

// 13006; alliance_list may be absent.
struct ReceiveInitJobListVO : ZRServerVO {
    std::vector<ApiJobVO> list;
    // Test for a value before walking it; list above needs no such test.
    std::optional<std::vector<ApiJobVO>> alliance_list;
};
BOOST_DESCRIBE_STRUCT(ReceiveInitJobListVO, (ZRServerVO), (list, alliance_list))

// 13004: counts by type id text.
struct ApiPlayerTroops : ZRServerVO {
    // None of the three is optional, so an empty map can mean no units or a key that was not sent.
    ZR::IdCounts troops, traps, hold_troops;
};
BOOST_DESCRIBE_STRUCT(ApiPlayerTroops, (ZRServerVO), (troops, traps, hold_troops))

}

// Their codecs are compiled once, in LoginRecords.cpp.
#define ZR_LOGIN_RECORDS \
    ZRServer::ReceiveVerifyLineServerVO, ZRServer::ReceiveVerifyGameServerVO, ZRServer::ReceiveCheckPlayerVO, ZRServer::ReceiveStartGameVO, \
    ZRServer::ReceiveInitBuildingVO, ZRServer::ReceiveInitJobListVO, ZRServer::ApiPlayerTroops
ZR_JSON_EXTERN_CODECS(ZR_LOGIN_RECORDS)
