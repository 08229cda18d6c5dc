#pragma once
#include "core/json/JsonCodec.h"
#include "core/json/SharedObject.h"
#include "core/utils/FlatMap.h"
#include "net/records/TaskGDS.h"
#include "net/transport/ZRServerVO.h"
#include <boost/json/value.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The city, its buildings, timed jobs, buffs and tasks.
namespace ZRServer {

// The city: the reply of 13002 at login and of wall repair 13082 (CityProxy.Seed).
struct ReceiveInitCityVO : ZRServerVO {
    int64_t city_id { 0 };
    std::string name;
    int32_t xCoord { 0 }, yCoord { 0 }, level { 0 }, defence { 0 }, update_time { 0 };
    std::vector<int32_t> filtered_states, states;
    int32_t durability { 0 }, durability_update { 0 };
    ZR::IdCounts lock_slot;
    int32_t from_world_id { 0 }, to_world_id { 0 }, move_city_reason { 0 }, rune_is_lock { 0 }, equip_class_is_lock { 0 };
};
BOOST_DESCRIBE_STRUCT(ReceiveInitCityVO, (ZRServerVO),
    (city_id, name, xCoord, yCoord, level, defence, update_time, filtered_states, states, durability, durability_update, lock_slot,
        from_world_id, to_world_id, move_city_reason, rune_is_lock, equip_class_is_lock))

// The reply of unlocking a field-area slot (13085) and of the market check (13160).
struct ApiResourceHelpCheck : ZRServerVO {
    std::shared_ptr<ReceiveInitCityVO> city;
};
BOOST_DESCRIBE_STRUCT(ApiResourceHelpCheck, (ZRServerVO), (city))

struct ApiBuildingVO : ZRServerVO {
    int64_t building_id { 0 };
    int32_t type_id { 0 }, level { 0 }, slot { 0 }, collect_time { 0 }, last_collect_count { 0 }, status { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiBuildingVO, (ZRServerVO), (building_id, type_id, level, slot, collect_time, last_collect_count, status))

// One timed job of any kind; content is the payload of its type, kept in the reply.
struct ApiJobVO : ZRServerVO {
    int32_t player_id { 0 };
    int64_t alliance_id { 0 }, id { 0 };
    int32_t type { 0 }, sub_type { 0 }, jw_channel { 0 }, start_time { 0 }, life_time { 0 }, end_time { 0 };
    int32_t for_help { 0 }, max_help_count { 0 }, help_count { 0 }, status { 0 };
    ZR::Json::SharedObject content;
};
BOOST_DESCRIBE_STRUCT(ApiJobVO, (ZRServerVO),
    (player_id, alliance_id, id, type, sub_type, jw_channel, start_time, life_time, end_time, for_help, max_help_count, help_count,
        status, content))

// One active buff with its period.
struct ApiBuffVO : ZRServerVO {
    int64_t buff_id { 0 };
    int32_t type { 0 }, sub_type { 0 }, start_time { 0 }, end_time { 0 }, status { 0 };

    // A separate record equal to this one.
    std::shared_ptr<ApiBuffVO> clone() const { return std::make_shared<ApiBuffVO>(*this); }
};
BOOST_DESCRIBE_STRUCT(ApiBuffVO, (ZRServerVO), (buff_id, type, sub_type, start_time, end_time, status))

// One task and its progress; current_gds is its definition when the reply nests it.
struct ApiTaskVO : ZRServerVO {
    int32_t type { 0 }, mtype { 0 }, id { 0 }, count { 0 }, status { 0 };
    std::shared_ptr<TaskGDS> current_gds;
};
BOOST_DESCRIBE_STRUCT(ApiTaskVO, (ZRServerVO), (type, mtype, id, count, status, current_gds))

}

// Their codecs are compiled once, in CityRecords.cpp.
#define ZR_CITY_RECORDS \
    ZRServer::ReceiveInitCityVO, ZRServer::ApiResourceHelpCheck, ZRServer::ApiBuildingVO, ZRServer::ApiJobVO, \
    ZRServer::ApiBuffVO, ZRServer::ApiTaskVO
ZR_JSON_EXTERN_CODECS(ZR_CITY_RECORDS)
