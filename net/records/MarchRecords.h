/*
 * Shapes the replies on kingdoms, marches, relocation and throne troops so that JSON codecs can
 * convert them. Each struct is followed by a BOOST_DESCRIBE_STRUCT line naming its base and
 * members; a member left out there stays invisible to code that walks the description. Pointer and
 * optional parts start empty, so readers test them before use. The list macro at the end feeds
 * both the extern declarations here and the definitions in the source file, so a new record has to
 * join it.
 */
#pragma once
#include "core/json/JsonCodec.h"
#include "core/utils/ArrivalMap.h"
#include "core/utils/FlatMap.h"
#include "net/records/CityRecords.h"
#include "net/records/MapRecords.h"
#include "net/records/RewardRecords.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Kingdom state, the map's objects, travelling between kingdoms, marches, relocation and
// the troops of a throne building.
namespace ZRServer {

// state 2: the kingdom is open.
struct ApiKingdomState : ZRServerVO {
    int32_t world_id { 0 }, state { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiKingdomState, (ZRServerVO), (world_id, state))

struct ReceiveMapVO : ZRServerVO {
    // No value means the list was not set, while an empty vector is a set list with nothing in it.
    std::optional<std::vector<ApiSceneObj>> scene_objs;
};
BOOST_DESCRIBE_STRUCT(ReceiveMapVO, (ZRServerVO), (scene_objs))

struct kvkCrossServerVO : ZRServerVO {
    std::shared_ptr<ReceiveInitCityVO> city;
    std::optional<ZR::IdCounts> item;
    std::shared_ptr<ApiResourceVO> player_resource;
};
BOOST_DESCRIBE_STRUCT(kvkCrossServerVO, (ZRServerVO), (city, item, player_resource))

// The cross-kingdom event: its kingdoms and its times (server times).
struct kvkCrossDataVO : ZRServerVO {
    std::vector<int32_t> cross_world_list;
    int32_t is_open { 0 }, show_time { 0 }, show_end_time { 0 }, start_time { 0 }, end_time { 0 };
};
BOOST_DESCRIBE_STRUCT(kvkCrossDataVO, (ZRServerVO), (cross_world_list, is_open, show_time, show_end_time, start_time, end_time))

struct ReceiveMarchJob : ZRServerVO {
    std::shared_ptr<ApiJobVO> job;
    std::optional<ZR::IdCounts> troops;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(ReceiveMarchJob, (ZRServerVO), (job, troops, player_resource, player_config))

struct ReceiveMarchRecallByItems : ZRServerVO {
    std::shared_ptr<ApiJobVO> job;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::optional<ZR::IdCounts> item;
};
BOOST_DESCRIBE_STRUCT(ReceiveMarchRecallByItems, (ZRServerVO), (job, player_resource, item))

struct ReceiveRelocateCityVO : ZRServerVO {
    std::shared_ptr<ReceiveInitCityVO> city;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::optional<ZR::IdCounts> item;
};
BOOST_DESCRIBE_STRUCT(ReceiveRelocateCityVO, (ZRServerVO), (city, player_resource, item))

// The troops in one throne-area building, per player by position.
struct APiThroneTroopInfo : ZRServerVO {
    // These lists run in parallel: index 2 in each stands for the same player. Nothing in the type
    // ties their lengths together, so check an index against the list it is used on.
    std::vector<int32_t> player_ids;
    std::vector<ZR::OutsideText> player_names;
    std::vector<int32_t> player_avatars;
    // One map a player, each in the order sent.
    std::vector<ZR::ArrivalIdCounts> troops;
    // One dragon for the whole record, not one per player. The type starts at 0, unlike the -1 of
    // ApiEmbassyReinforce, so -1 is no test for a record left unfilled.
    int32_t dragon_type { 0 }, dragon_level { 0 };
    ZR::OutsideText dragon_name;
};
BOOST_DESCRIBE_STRUCT(APiThroneTroopInfo, (ZRServerVO), (player_ids, player_names, player_avatars, troops, dragon_type, dragon_level, dragon_name))

struct ReceiveThroneTroopInfo : ZRServerVO {
    std::shared_ptr<APiThroneTroopInfo> troops_info;
};
BOOST_DESCRIBE_STRUCT(ReceiveThroneTroopInfo, (ZRServerVO), (troops_info))

}

// Their codecs are compiled once, in MarchRecords.cpp.
#define ZR_MARCH_RECORDS \
    ZRServer::ApiKingdomState, ZRServer::ReceiveMapVO, ZRServer::kvkCrossServerVO, ZRServer::kvkCrossDataVO, ZRServer::ReceiveMarchJob, \
    ZRServer::ReceiveMarchRecallByItems, ZRServer::ReceiveRelocateCityVO, ZRServer::APiThroneTroopInfo, ZRServer::ReceiveThroneTroopInfo
ZR_JSON_EXTERN_CODECS(ZR_MARCH_RECORDS)
