/*
 * Describes several small groups of map-related replies as plain data for the JSON codecs. Each
 * group pairs a payload record with thin replies that wrap it, by pointer for a single record and
 * by vector for a list. The wrappers start out null, empty or without a value, so a reader checks
 * the wrapper first and only then uses the payload.
 */
#pragma once
#include "core/json/JsonCodec.h"
#include "core/utils/FlatMap.h"
#include "net/records/MapRecords.h"
#include "net/records/ServerResponseVO.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Map bookmarks, the cave monster's state, the timed gift and the map search.
namespace ZRServer {

// One bookmark; world_id is its kingdom.
struct ApiReceiveBookMarkVO {
    int64_t id { 0 };
    int32_t type { 0 };
    ZR::OutsideText name;
    int32_t world_id { 0 }, x { 0 }, y { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiReceiveBookMarkVO, (), (id, type, name, world_id, x, y))

struct ReceiveBookmarkVO : ZRServerVO {
    std::shared_ptr<ApiReceiveBookMarkVO> bookmark_info;
};
BOOST_DESCRIBE_STRUCT(ReceiveBookmarkVO, (ZRServerVO), (bookmark_info))

struct ReceiveBookmarkListVO : ZRServerVO {
    // Having no value is kept apart from an empty list, so a reader can tell "not sent" from "no
    // bookmarks".
    std::optional<std::vector<ApiReceiveBookMarkVO>> bookmark_list;
};
BOOST_DESCRIBE_STRUCT(ReceiveBookmarkListVO, (ZRServerVO), (bookmark_list))

// The current cave monster; its rewards are counts by item id text, one map an entry.
struct ApiCaveMonsterVO {
    int32_t attack_mode { 0 }, mon_type_id { 0 }, mon_hp { 0 }, free_left_seconds { 0 };
    // Entries are not merged. Two maps that give 2 and 3 of the same item stay two entries, and a
    // total of 5 has to be summed by the reader.
    std::vector<ZR::IdCounts> rewards;
    int32_t can_claim { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiCaveMonsterVO, (), (attack_mode, mon_type_id, mon_hp, free_left_seconds, rewards, can_claim))

// swords and free_attack_count start at "not sent".
struct ReceiveAttackCaveMonster : ZRServerVO {
    std::shared_ptr<ApiCaveMonsterVO> cave_mon;
    std::optional<ZR::IdCounts> rewards;
    // The lowest int32_t marks "not sent" because 0 is a real count. Compare with it before any
    // arithmetic: subtracting 1 from it overflows, which is undefined behaviour.
    int32_t swords { std::numeric_limits<int32_t>::min() }, free_attack_count { std::numeric_limits<int32_t>::min() };
};
BOOST_DESCRIBE_STRUCT(ReceiveAttackCaveMonster, (ZRServerVO), (cave_mon, rewards, swords, free_attack_count))

struct EvaGiftDataVO : ZRServerVO {
    std::shared_ptr<EvaGiftServerVO> server_gift;
};
BOOST_DESCRIBE_STRUCT(EvaGiftDataVO, (ZRServerVO), (server_gift))

struct EvaGiftRewardVO : ZRServerVO {
    std::shared_ptr<EvaGiftServerVO> server_gift;
    std::optional<ZR::IdCounts> inventory;
};
BOOST_DESCRIBE_STRUCT(EvaGiftRewardVO, (ZRServerVO), (server_gift, inventory))

struct FindCellResultVO : ZRServerVO {
    // Both start at 0, so an unfilled position looks the same as the cell 0, 0.
    int32_t x { 0 }, y { 0 };
};
BOOST_DESCRIBE_STRUCT(FindCellResultVO, (ZRServerVO), (x, y))

struct FindCellVO : ZRServerVO {
    // A null pointer is what shows that no position came, as the coordinates cannot show it.
    std::shared_ptr<FindCellResultVO> fte_pos;
};
BOOST_DESCRIBE_STRUCT(FindCellVO, (ZRServerVO), (fte_pos))

// One object the search found.
struct GPSResultVO : ZRServerVO {
    int32_t x { 0 }, y { 0 }, type { 0 }, level { 0 }, player_id { 0 };
};
BOOST_DESCRIBE_STRUCT(GPSResultVO, (ZRServerVO), (x, y, type, level, player_id))

struct FindGPSListVO : ZRServerVO {
    std::vector<GPSResultVO> gps_pos;
    // Optional, unlike gps_pos: the found objects can arrive without any view points.
    std::optional<std::vector<ApiMapViewPoint>> views;
};
BOOST_DESCRIBE_STRUCT(FindGPSListVO, (ZRServerVO), (gps_pos, views))

}

// Their codecs are compiled once, in BookmarkRecords.cpp.
#define ZR_BOOKMARK_RECORDS \
    ZRServer::ApiReceiveBookMarkVO, ZRServer::ReceiveBookmarkVO, ZRServer::ReceiveBookmarkListVO, ZRServer::ApiCaveMonsterVO, \
    ZRServer::ReceiveAttackCaveMonster, ZRServer::EvaGiftDataVO, ZRServer::EvaGiftRewardVO, ZRServer::FindCellResultVO, ZRServer::FindCellVO, \
    ZRServer::GPSResultVO, ZRServer::FindGPSListVO
ZR_JSON_EXTERN_CODECS(ZR_BOOKMARK_RECORDS)
