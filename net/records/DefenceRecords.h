#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "core/utils/ArrivalMap.h"
#include "core/utils/FlatMap.h"
#include "net/records/CityRecords.h"
#include "net/records/RewardRecords.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The city's defence: the marches the watchtower sees coming, the wall's durability and
// defence, its repair and its fire.
namespace ZRServer {

// One march coming towards the player; a rally lists its other players by position.
struct ApiMarchInfo : ZRServerVO {
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t player_avatar { 0 }, player_level { 0 };
    int64_t alliance_id { 0 };
    ZR::OutsideText alliance_tag;
    int32_t march_type { 0 }, target_objtype { 0 }, target_objtypeid { 0 };
    int64_t target_objid { 0 };
    int32_t start_x { 0 }, start_y { 0 }, start_time { 0 }, end_time { 0 }, troops_power { 0 };
    // These maps keep the server's key order: the watchtower lists them as sent.
    ZR::ArrivalIdCounts troops;
    std::vector<int32_t> troops_bonus;
    ZR::ArrivalMap<std::string, float> troops_bonus_value;
    int32_t wood { 0 }, food { 0 }, stone { 0 }, ore { 0 };
    std::vector<int32_t> other_player_ids;
    std::vector<ZR::OutsideText> other_player_names;
    std::vector<int32_t> other_player_avatars;
    std::vector<ZR::ArrivalIdCounts> other_troops;
    // Not 0 once the player has set the ignore state.
    int32_t ignore { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiMarchInfo, (ZRServerVO),
    (player_id, player_name, player_avatar, player_level, alliance_id, alliance_tag, march_type, target_objtype, target_objtypeid,
        target_objid, start_x, start_y, start_time, end_time, troops_power, troops, troops_bonus, troops_bonus_value, wood, food, stone,
        ore, other_player_ids, other_player_names, other_player_avatars, other_troops, ignore))

// The watchtower's list (13060, 13038).
struct ReceiveWatcherTowerVO : ZRServerVO {
    std::optional<std::vector<ApiMarchInfo>> march_infos;
};
BOOST_DESCRIBE_STRUCT(ReceiveWatcherTowerVO, (ZRServerVO), (march_infos))

// Counts by item id text are new counts, not differences.
struct ReceiveFillUpDurability : ZRServerVO {
    std::shared_ptr<ReceiveInitCityVO> city;
    std::optional<ZR::IdCounts> item;
};
BOOST_DESCRIBE_STRUCT(ReceiveFillUpDurability, (ZRServerVO), (city, item))

struct ReceiveFillUpDefense : ZRServerVO {
    std::shared_ptr<ReceiveInitCityVO> city;
    std::optional<ZR::IdCounts> item;
    std::shared_ptr<ApiResourceVO> player_resource;
};
BOOST_DESCRIBE_STRUCT(ReceiveFillUpDefense, (ZRServerVO), (city, item, player_resource))

struct WallOutFireVO : ZRServerVO {
    std::shared_ptr<ReceiveInitCityVO> city;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiJobVO> job;
};
BOOST_DESCRIBE_STRUCT(WallOutFireVO, (ZRServerVO), (city, player_resource, job))

}

// Their codecs are compiled once, in DefenceRecords.cpp.
#define ZR_DEFENCE_RECORDS \
    ZRServer::ApiMarchInfo, ZRServer::ReceiveWatcherTowerVO, ZRServer::ReceiveFillUpDurability, ZRServer::ReceiveFillUpDefense, \
    ZRServer::WallOutFireVO
ZR_JSON_EXTERN_CODECS(ZR_DEFENCE_RECORDS)
