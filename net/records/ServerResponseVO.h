#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "core/utils/FlatMap.h"
#include "net/records/CityRecords.h"
#include "net/records/DragonRecords.h"
#include "net/records/MailRecords.h"
#include "net/records/MapRecords.h"
#include "net/records/RewardRecords.h"
#include <boost/json/value.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The common change block the server pushes with code 0 and returns to several requests,
// and the small records that live only inside it.
namespace ZRServer {

// The city's states: all of them and those filtered for display.
struct ApiCityState {
    int64_t city_id { 0 };
    std::vector<int32_t> filtered_states, states;
};
BOOST_DESCRIBE_STRUCT(ApiCityState, (), (city_id, filtered_states, states))

// An attack the watchtower sees coming.
struct ApiWatchTowerNotify {
    std::string attack_phase;
    int32_t attacker_id { 0 };
    std::string attacker_name;
    int32_t arrive_time { 0 }, attack_type { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiWatchTowerNotify, (), (attack_phase, attacker_id, attacker_name, arrive_time, attack_type))

// A player marching at the own city.
struct ApiMarchNotify {
    int32_t player_id { 0 };
    std::string player_name;
};
BOOST_DESCRIBE_STRUCT(ApiMarchNotify, (), (player_id, player_name))

// A server notice: its text key, its kind and named arguments of any JSON kind.
struct ApiNotice {
    std::string id;
    int32_t type { 0 };
    std::map<std::string, boost::json::value> args;
};
BOOST_DESCRIBE_STRUCT(ApiNotice, (), (id, type, args))

// A ban (type 1) or mute (type 2), whether it applies, and its end.
struct BanServerVO : ZRServerVO {
    int32_t type { 0 }, ornot { 0 }, endtime { 0 };
};
BOOST_DESCRIBE_STRUCT(BanServerVO, (ZRServerVO), (type, ornot, endtime))

// One castle-level achievement.
struct Activity_LevelServerVo : ZRServerVO {
    int32_t aid { 0 }, cval { 0 }, status { 0 };
};
BOOST_DESCRIBE_STRUCT(Activity_LevelServerVo, (ZRServerVO), (aid, cval, status))

// King data of the own kingdom.
struct ApiServerKingFlag {
    ZR::OutsideText alliance_name, alliance_tag, player_name;
    int32_t player_id { 0 };
    int32_t has_throne_contest { 1 };
    int32_t flag { 0 }, x { 0 }, y { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiServerKingFlag, (), (alliance_name, alliance_tag, player_name, player_id, has_throne_contest, flag, x, y))

struct ApiAllianceResearchVO : ZRServerVO {
    int32_t id { 0 }, type { 0 }, level { 0 }, c_point { 0 }, status { 0 }, is_recommend { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiAllianceResearchVO, (ZRServerVO), (id, type, level, c_point, status, is_recommend))

// The evaluation gift offer; content by item id.
struct EvaGiftServerVO : ZRServerVO {
    int32_t player_id { 0 }, show_time { 0 }, end_time { 0 }, status { 0 };
    // In the server's order: the gift's item is the last pair.
    ZR::ArrivalIdCounts content;
};
BOOST_DESCRIBE_STRUCT(EvaGiftServerVO, (ZRServerVO), (player_id, show_time, end_time, status, content))

// The travelling merchant's visit to the city.
struct ApiMerchantInCityVO {
    int32_t coc_id { 0 }, gen_id { 0 }, status { 0 }, start_time { 0 }, end_time { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiMerchantInCityVO, (), (coc_id, gen_id, status, start_time, end_time))

// Every part is optional and an absent part means no change, so lists and maps keep
// "absent" apart from "empty" (the tutorial flags are read only when item is present).
struct ServerResponseVO : ZRServerVO {
    template <typename T>
    using List = std::optional<std::vector<T>>;
    template <typename V>
    using IdMap = std::optional<ZR::FlatMap<std::string, V>>;

    std::shared_ptr<ApiJobVO> job;
    int32_t sfte_vip_active { 0 }, sfte_level_3_speedup_active { 0 };
    std::shared_ptr<AllianceInfoVO> alliance;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiPlayerConfig> player_config;
    List<ApiBuildingVO> list;
    std::shared_ptr<ApiBuildingVO> building;
    IdMap<int32_t> troops, traps;
    List<ApiSceneObj> scene_objs;
    std::shared_ptr<ApiWatchTowerNotify> watchtower_notify_attack;
    std::shared_ptr<ApiCityState> city_states;
    IdMap<int32_t> item;
    std::shared_ptr<ApiUpdateMessage> update_message;
    IdMap<int32_t> techs;
    std::shared_ptr<ApiBuffVO> player_buff;
    std::shared_ptr<ReceiveInitCityVO> city;
    std::shared_ptr<ApiMarchNotify> being_marched_notify;
    List<std::string> ui_notify_all;
    std::string ui_notify_one;
    List<ApiTaskVO> mission_list;
    std::shared_ptr<ApiNotice> notice;
    IdMap<int32_t> hold_troops;
    int32_t mission_finish_id { 0 };
    // Id text -> count, in the server's order (a map would sort the ids).
    std::optional<boost::json::value> drop;
    IdMap<int32_t> inventory;
    List<ApiMapViewPoint> view_delta;
    std::shared_ptr<BanServerVO> forbid_info;
    List<Activity_LevelServerVo> achievement_list;
    List<ApiThroneTowerVO> guard_towers;
    std::string min_ver;
    std::shared_ptr<EvaGiftServerVO> server_gift;
    std::shared_ptr<ApiServerKingFlag> kingdom_flag;
    std::shared_ptr<ApiAllianceResearchVO> alliance_research;
    std::shared_ptr<ApiJobVO> alliance_job;
    std::shared_ptr<ApiThroneDetailsVO> throne_detail;
    std::shared_ptr<ApiMerchantInCityVO> merchant_status_in_city;
    List<PlayerEqupment> equip_list;
    std::optional<std::map<std::string, int64_t>> equip_on_list;
    std::shared_ptr<DragonInfoApi> player_dragon;
    int32_t move_city_reason { 0 };
};
BOOST_DESCRIBE_STRUCT(ServerResponseVO, (ZRServerVO),
    (job, sfte_vip_active, sfte_level_3_speedup_active, alliance, player_resource, player_config, list, building, troops, traps,
        scene_objs, watchtower_notify_attack, city_states, item, update_message, techs, player_buff, city, being_marched_notify,
        ui_notify_all, ui_notify_one, mission_list, notice, hold_troops, mission_finish_id, drop, inventory, view_delta, forbid_info,
        achievement_list, guard_towers, min_ver, server_gift, kingdom_flag, alliance_research, alliance_job, throne_detail,
        merchant_status_in_city, equip_list, equip_on_list, player_dragon, move_city_reason))

}

// Their codecs are compiled once, in ServerResponseVO.cpp.
#define ZR_SERVER_RESPONSE_RECORDS \
    ZRServer::ApiCityState, ZRServer::ApiWatchTowerNotify, ZRServer::ApiMarchNotify, ZRServer::ApiNotice, \
    ZRServer::BanServerVO, ZRServer::Activity_LevelServerVo, ZRServer::ApiServerKingFlag, ZRServer::ApiAllianceResearchVO, \
    ZRServer::EvaGiftServerVO, ZRServer::ApiMerchantInCityVO, ZRServer::ServerResponseVO
ZR_JSON_EXTERN_CODECS(ZR_SERVER_RESPONSE_RECORDS)
