#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "core/utils/ArrivalMap.h"
#include "core/utils/FlatMap.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Objects of the world map and the throne. Ids, levels and kinds the server may leave
// out start at -1, so that 0 stays a real value.
namespace ZRServer {

struct ApiThroneDetailsVO {
    int32_t state { 0 };
    int64_t alliance_id { 0 };
    std::string alliance_name, alliance_tag, alliance_icon;
    int32_t alliance_leader_id { 0 };
    std::string alliance_leader_name;
    int32_t alliance_leader_avatar { 0 }, start_time { 0 }, occupy_end_time { 0 }, is_first_one { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiThroneDetailsVO, (),
    (state, alliance_id, alliance_name, alliance_tag, alliance_icon, alliance_leader_id, alliance_leader_name, alliance_leader_avatar,
        start_time, occupy_end_time, is_first_one))

// The alliance occupying a map object.
struct ApiOccupyAlliance {
    int64_t alliance_id { 0 };
    ZR::OutsideText alliance_name, alliance_tag;
    std::string alliance_icon;
};
BOOST_DESCRIBE_STRUCT(ApiOccupyAlliance, (), (alliance_id, alliance_name, alliance_tag, alliance_icon))

// One object on the world map: city, march, monster, resource field, alliance building,
// throne and the others. Boost.Describe takes at most 52 members a struct, so the first
// ones are described in a base; reading and writing keep the declaration order.
struct ApiSceneObjHead {
    int32_t obj_type { 0 };
    int64_t obj_id { 0 };
    int32_t obj_typeid { 0 }, x { 0 }, y { 0 }, kind { 0 };
    int32_t level { -1 };
    ZR::OutsideText name;
    std::vector<int32_t> states;
    int64_t alliance_id { 0 };
    ZR::OutsideText alliance_name, alliance_tag;
    std::string alliance_icon;
    int64_t job_id { -1 };
    int32_t last_march_type { -1 }, march_type { -1 }, target_objtype { -1 };
    int32_t target_objtypeid { 0 };
    int64_t target_objid { -1 };
    int32_t target_player_id { 0 };
    ZR::OutsideText target_player_name;
    int64_t target_alliance_id { 0 };
    ZR::OutsideText target_alliance_name, target_alliance_tag;
    std::string target_alliance_icon;
    int32_t player_id { 0 };
    int32_t city_level { -1 };
    ZR::OutsideText player_name;
};
BOOST_DESCRIBE_STRUCT(ApiSceneObjHead, (),
    (obj_type, obj_id, obj_typeid, x, y, kind, level, name, states, alliance_id, alliance_name, alliance_tag, alliance_icon, job_id,
        last_march_type, march_type, target_objtype, target_objtypeid, target_objid, target_player_id, target_player_name,
        target_alliance_id, target_alliance_name, target_alliance_tag, target_alliance_icon, player_id, city_level, player_name))

struct ApiSceneObj : ApiSceneObjHead {
    int32_t start_time { 0 }, end_time { 0 }, start_x { 0 }, start_y { 0 }, corner_x { 0 }, corner_y { 0 }, end_x { 0 }, end_y { 0 };
    float speed_x { 0 }, speed_y { 0 };
    int32_t speed_t { 0 };
    // In the order sent: a march's column is laid out as listed.
    ZR::ArrivalIdCounts troops;
    int32_t hp { 0 }, player_avatar { 0 }, buff_id { 0 }, view_radius { 0 };
    std::shared_ptr<ApiThroneDetailsVO> throne_detail;
    int32_t status { 0 }, buy_radius { 0 }, coc_id { 0 }, gen_id { 0 }, building_value { 0 }, place_time { 0 }, done_time { 0 };
    int32_t occupier_player_id { 0 };
    ZR::OutsideText occupier_player_name;
    std::shared_ptr<ApiOccupyAlliance> occupier_alliance;
    int32_t skin { 0 }, from_world_id { 0 };
    int32_t dragon_type { -1 };
    int32_t dragon_level { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiSceneObj, (ApiSceneObjHead),
    (start_time, end_time, start_x, start_y, corner_x, corner_y, end_x, end_y, speed_x, speed_y, speed_t, troops, hp, player_avatar,
        buff_id, view_radius, throne_detail, status, buy_radius, coc_id, gen_id, building_value, place_time, done_time,
        occupier_player_id, occupier_player_name, occupier_alliance, skin, from_world_id, dragon_type, dragon_level))

// One view point of the fog of war or one marker, with its operation op.
struct ApiMapViewPoint {
    std::string op;
    int32_t type { 0 }, type_id { 0 }, x { 0 }, y { 0 }, radius { 0 }, end_time { 0 };
    int64_t obj_id { 0 };
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t hp { 0 }, enemy_count { 0 }, alliance_count { 0 }, city_count { 0 };
    ZR::OutsideText tag;
};
BOOST_DESCRIBE_STRUCT(ApiMapViewPoint, (),
    (op, type, type_id, x, y, radius, end_time, obj_id, player_id, player_name, hp, enemy_count, alliance_count, city_count, tag))

// One guard tower of the throne.
struct ApiThroneTowerVO {
    int32_t id { 0 }, x { 0 }, y { 0 }, state { 0 };
    int64_t alliance_id { 0 };
    ZR::OutsideText alliance_name, alliance_tag;
    std::string alliance_icon;
    int32_t obj_typeid { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiThroneTowerVO, (), (id, x, y, state, alliance_id, alliance_name, alliance_tag, alliance_icon, obj_typeid))

// The changed fields of one map object.
struct ServerResponseUpdateSceneObj : ZRServerVO {
    int64_t obj_id { 0 };
    int32_t obj_type { 0 }, x { 0 }, y { 0 };
    std::vector<int32_t> states;
    int32_t hp { 0 }, player_id { 0 };
    ZR::OutsideText player_name;
};
BOOST_DESCRIBE_STRUCT(ServerResponseUpdateSceneObj, (ZRServerVO), (obj_id, obj_type, x, y, states, hp, player_id, player_name))

// One map tile in detail: the reply of scene tile info and of the hero attack streak (15005).
struct ServerResponseTileInfo : ServerResponseUpdateSceneObj {
    int32_t total { 0 }, load { 0 }, speed { 0 }, speed_base { 0 }, start_time { 0 }, end_time { 0 }, from_value { 0 }, to_value { 0 };
    ZR::ArrivalIdCounts troops;
    int32_t attack_time { 0 }, streak_level { 0 }, res_amount { 0 }, res_amount_got { 0 };
    int32_t dragon_type { -1 };
    int32_t dragon_level { 0 };
};
BOOST_DESCRIBE_STRUCT(ServerResponseTileInfo, (ServerResponseUpdateSceneObj),
    (total, load, speed, speed_base, start_time, end_time, from_value, to_value, troops, attack_time, streak_level, res_amount,
        res_amount_got, dragon_type, dragon_level))

}

// Their codecs are compiled once, in MapRecords.cpp.
#define ZR_MAP_RECORDS \
    ZRServer::ApiThroneDetailsVO, ZRServer::ApiOccupyAlliance, ZRServer::ApiSceneObj, ZRServer::ApiMapViewPoint, \
    ZRServer::ApiThroneTowerVO, ZRServer::ServerResponseUpdateSceneObj, ZRServer::ServerResponseTileInfo
ZR_JSON_EXTERN_CODECS(ZR_MAP_RECORDS)
