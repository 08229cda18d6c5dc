/*
 * Holds plain reply data whose fields Boost.Describe exposes by name to the JSON codecs. The
 * replies derive from ZRServerVO and name it in the base list, so its described members are
 * reached too. A shared pointer starts null and an optional map starts without a value, so a
 * reader tests either before use. A new field has to go into its struct and into the describe line
 * below it, and a new record also into ZR_TROOP_RECORDS.
 */
#pragma once
#include "core/json/JsonCodec.h"
#include "core/utils/FlatMap.h"
#include "net/records/CityRecords.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

// Replies of the troop training, healing and dismissal requests. Troop, trap and hold
// maps are counts by type id text; item maps are new counts by item id text.
namespace ZRServer {

// The five troop presets, each troop type id text to count.
struct ApiTroopSetting {
    // These maps are not optional: a preset without troops is just an empty map, with no separate
    // state for one that was not sent.
    ZR::IdCounts setting_1, setting_2, setting_3, setting_4, setting_5;
};
BOOST_DESCRIBE_STRUCT(ApiTroopSetting, (), (setting_1, setting_2, setting_3, setting_4, setting_5))

// 13026 and 13027
struct TroopSettingList : ZRServerVO {
    // Starts null, so check it before reaching for a preset.
    std::shared_ptr<ApiTroopSetting> troop_setting;
};
BOOST_DESCRIBE_STRUCT(TroopSettingList, (ZRServerVO), (troop_setting))

// 13021
struct ReceiveTrainVO : ZRServerVO {
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiJobVO> job;
    // A count of 5 is the new amount held, not five used up. No value means no item counts, which
    // differs from an empty map.
    std::optional<ZR::IdCounts> item;
};
BOOST_DESCRIBE_STRUCT(ReceiveTrainVO, (ZRServerVO), (player_resource, job, item))

// 13024
struct ReceiveTrainCollectVO : ZRServerVO {
    std::shared_ptr<ApiJobVO> job;
    // Each map has its own presence: one can hold a value while the other has none.
    std::optional<ZR::IdCounts> troops, traps;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(ReceiveTrainCollectVO, (ZRServerVO), (job, troops, traps, player_config))

// 13022
struct ReceiveInstantTrainVO : ZRServerVO {
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiPlayerConfig> player_config;
    // An instant order has no job field; the troop and trap counts come in this same reply.
    std::optional<ZR::IdCounts> troops, traps, item;
};
BOOST_DESCRIBE_STRUCT(ReceiveInstantTrainVO, (ZRServerVO), (player_resource, player_config, troops, traps, item))

// 13023
struct ReceiveTrainCancelVO : ZRServerVO {
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ApiJobVO> job;
};
BOOST_DESCRIBE_STRUCT(ReceiveTrainCancelVO, (ZRServerVO), (player_resource, player_config, job))

// 13071; hold_troops are the wounded troops still held.
struct ReceiveHealTroopVO : ZRServerVO {
    std::shared_ptr<ApiJobVO> job;
    // An empty map can say that no wounded are left, while no value says nothing about them, so
    // keep the two cases apart.
    std::optional<ZR::IdCounts> hold_troops;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::optional<ZR::IdCounts> item;
};
BOOST_DESCRIBE_STRUCT(ReceiveHealTroopVO, (ZRServerVO), (job, hold_troops, player_resource, item))

// 13074
struct ReceiveInstantHealTroopVO : ZRServerVO {
    std::optional<ZR::IdCounts> hold_troops;
    std::shared_ptr<ApiResourceVO> player_resource;
    // Separate from hold_troops: the wounded and the troops are two maps over the same kind of
    // type id.
    std::optional<ZR::IdCounts> troops;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::optional<ZR::IdCounts> item;
};
BOOST_DESCRIBE_STRUCT(ReceiveInstantHealTroopVO, (ZRServerVO), (hold_troops, player_resource, troops, player_config, item))

// 13073
struct ReceiveHospitalCollectVO : ZRServerVO {
    std::shared_ptr<ApiJobVO> job;
    std::optional<ZR::IdCounts> troops;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(ReceiveHospitalCollectVO, (ZRServerVO), (job, troops, player_config))

// 13025
struct ReceiveDismissTroopInCityVO : ZRServerVO {
    std::optional<ZR::IdCounts> troops, traps;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(ReceiveDismissTroopInCityVO, (ZRServerVO), (troops, traps, player_resource, player_config))

// 13072
struct ReceiveDismissTroopWoundedVO : ZRServerVO {
    std::optional<ZR::IdCounts> hold_troops;
};
BOOST_DESCRIBE_STRUCT(ReceiveDismissTroopWoundedVO, (ZRServerVO), (hold_troops))

}

// Their codecs are compiled once, in TroopRecords.cpp.
#define ZR_TROOP_RECORDS \
    ZRServer::ApiTroopSetting, ZRServer::TroopSettingList, ZRServer::ReceiveTrainVO, ZRServer::ReceiveTrainCollectVO, \
    ZRServer::ReceiveInstantTrainVO, ZRServer::ReceiveTrainCancelVO, ZRServer::ReceiveHealTroopVO, \
    ZRServer::ReceiveInstantHealTroopVO, ZRServer::ReceiveHospitalCollectVO, ZRServer::ReceiveDismissTroopInCityVO, \
    ZRServer::ReceiveDismissTroopWoundedVO
// The same list drives the extern declarations here and the definitions in the .cpp, so one entry
// in it keeps both in step.
ZR_JSON_EXTERN_CODECS(ZR_TROOP_RECORDS)
