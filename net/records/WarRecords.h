#pragma once
#include "core/utils/ArrivalMap.h"
#include "core/json/JsonCodec.h"
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include "core/utils/FlatMap.h"
#include "net/records/MapRecords.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Alliance war and territory: the hall of war's rallies and reinforcements, rally slots,
// the alliance's territory buildings, embassy capacity, war history, and the two map
// requests that go with them (exploring the fog, the cities around a map tower). In the
// rally records a_ is the rallying side and d_ its target.
namespace ZRServer {

// One march of a rally or of a reinforcement group; dragon_type -1: no dragon.
struct RallyMemberVO {
    int64_t march_id { 0 }, job_id { 0 };
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t player_icon { 0 }, march_type { 0 }, start_time { 0 }, end_time { 0 };
    // In the order sent: the troop cells follow it.
    ZR::ArrivalIdCounts troops;
    int32_t dragon_type { -1 }, dragon_level { 0 };
};
BOOST_DESCRIBE_STRUCT(RallyMemberVO, (),
    (march_id, job_id, player_id, player_name, player_icon, march_type, start_time, end_time, troops, dragon_type, dragon_level))

// One group of reinforcements and the place it stands in.
struct RallyReinforceVO {
    int64_t city_id { 0 };
    int32_t objtype { 0 };
    int64_t obj_id { 0 };
    std::vector<RallyMemberVO> reinforce_members;
};
BOOST_DESCRIBE_STRUCT(RallyReinforceVO, (), (city_id, objtype, obj_id, reinforce_members))

// A rally the alliance leads. troops_num and troops_capacity stay -1 when not sent.
struct RallyAttackVO : ZRClientVO {
    int32_t d_objtype { 0 }, d_obj_typeid { 0 };
    int64_t d_obj_id { 0 };
    int32_t a_x { 0 }, a_y { 0 }, d_x { 0 }, d_y { 0 }, a_member_count { 0 }, d_member_count { 0 };
    int32_t a_player_id { 0 };
    ZR::OutsideText a_player_name;
    int32_t a_player_icon { 0 }, d_player_id { 0 };
    ZR::OutsideText d_player_name;
    int64_t a_alliance_id { 0 };
    ZR::OutsideText a_alliance_tag;
    int64_t d_alliance_id { 0 };
    ZR::OutsideText d_alliance_tag, d_alliance_name;
    int64_t a_city_id { 0 }, d_city_id { 0 };
    int32_t d_city_level { 0 }, a_hallofwar_capacity { 0 }, a_march_type { 0 }, a_rally_start { 0 }, a_rally_end { 0 }, a_slots_num { 0 };
    int32_t troops_num { -1 }, troops_capacity { -1 };
    // Reserved slots by the decimal player id, in the order sent: the slot list follows it.
    ZR::ArrivalMap<std::string, ZR::OutsideText> a_slots_special;
    std::vector<RallyMemberVO> rally_members;
    int64_t d_building_owner_alliance_id { 0 };
};
BOOST_DESCRIBE_STRUCT(RallyAttackVO, (),
    (d_objtype, d_obj_typeid, d_obj_id, a_x, a_y, d_x, d_y, a_member_count, d_member_count, a_player_id, a_player_name, a_player_icon,
        d_player_id, d_player_name, a_alliance_id, a_alliance_tag, d_alliance_id, d_alliance_tag, d_alliance_name, a_city_id, d_city_id,
        d_city_level, a_hallofwar_capacity, a_march_type, a_rally_start, a_rally_end, a_slots_num, troops_num, troops_capacity,
        a_slots_special, rally_members, d_building_owner_alliance_id))

// A rally or attack aimed at the alliance; reinforce is rebuilt by the client from the
// reply's reinforcement groups.
struct RallyDefendVO : ZRClientVO {
    int32_t d_objtype { 0 }, d_obj_typeid { 0 };
    int64_t d_obj_id { 0 };
    int32_t a_x { 0 }, a_y { 0 }, d_x { 0 }, d_y { 0 }, a_member_count { 0 }, d_member_count { 0 };
    int32_t a_player_id { 0 };
    ZR::OutsideText a_player_name;
    int32_t a_player_icon { 0 }, d_player_id { 0 };
    ZR::OutsideText d_player_name;
    int64_t a_alliance_id { 0 };
    ZR::OutsideText a_alliance_tag;
    int64_t d_alliance_id { 0 };
    ZR::OutsideText d_alliance_tag, d_alliance_name;
    int64_t a_city_id { 0 }, d_city_id { 0 };
    int32_t d_city_level { 0 }, d_embassy_capacity { 0 }, a_march_type { 0 }, a_rally_start { 0 }, a_rally_end { 0 };
    int32_t troops_num { -1 }, troops_capacity { -1 };
    std::optional<std::vector<RallyReinforceVO>> reinforce;
};
BOOST_DESCRIBE_STRUCT(RallyDefendVO, (),
    (d_objtype, d_obj_typeid, d_obj_id, a_x, a_y, d_x, d_y, a_member_count, d_member_count, a_player_id, a_player_name, a_player_icon,
        d_player_id, d_player_name, a_alliance_id, a_alliance_tag, d_alliance_id, d_alliance_tag, d_alliance_name, a_city_id, d_city_id,
        d_city_level, d_embassy_capacity, a_march_type, a_rally_start, a_rally_end, troops_num, troops_capacity, reinforce))

// The owning or occupying alliance of a territory building; alliance_icon is its badge code.
struct AllianceBuildingOwnerVO {
    int64_t alliance_id { 0 };
    ZR::OutsideText alliance_name, alliance_tag;
    std::string alliance_icon;
};
BOOST_DESCRIBE_STRUCT(AllianceBuildingOwnerVO, (), (alliance_id, alliance_name, alliance_tag, alliance_icon))

// A march to or troops at a territory building (march_id is 32-bit here).
struct AllianceJoinMemberVO {
    int32_t march_id { 0 };
    int64_t job_id { 0 };
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t player_icon { 0 }, march_type { 0 };
    // In the order sent: the troop grids follow it.
    ZR::ArrivalIdCounts troops;
    int32_t start_time { 0 }, end_time { 0 };
    int32_t dragon_type { -1 }, dragon_level { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceJoinMemberVO, (),
    (march_id, job_id, player_id, player_name, player_icon, march_type, troops, start_time, end_time, dragon_type, dragon_level))

// One territory building (building_type 13) or one kind of resource site (building_type -1,
// building_typeid 4 to 7); building_typeid 1 city, 2 flag, 3 tower.
struct AllianceBuildingResultVO {
    int64_t building_id { 0 }, alliance_id { 0 }, occupier_alliance_id { 0 };
    int32_t occupier_player_id { 0 };
    ZR::OutsideText occupier_player_name;
    int32_t building_type { 0 }, building_typeid { 0 };
    std::string building_name;
    int32_t x { 0 }, y { 0 }, level { 0 }, building_value { 0 };
    std::vector<int32_t> states;
    int32_t place_time { 0 }, create_done_time { 0 }, slots_num { 0 };
    // In the order sent: the slot lists follow it.
    ZR::ArrivalMap<std::string, ZR::OutsideText> slots_special;
    int32_t troops_num { 0 }, troops_capacity { 0 };
    std::vector<AllianceJoinMemberVO> join_members;
    int32_t job_left_seconds { 0 }, job_start_time { 0 }, job_end_time { 0 }, to_value { 0 };
    std::shared_ptr<AllianceBuildingOwnerVO> owner_alliance, occupier_alliance;
    int32_t resource_site_count { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceBuildingResultVO, (),
    (building_id, alliance_id, occupier_alliance_id, occupier_player_id, occupier_player_name, building_type, building_typeid,
        building_name, x, y, level, building_value, states, place_time, create_done_time, slots_num, slots_special, troops_num,
        troops_capacity, join_members, job_left_seconds, job_start_time, job_end_time, to_value, owner_alliance, occupier_alliance,
        resource_site_count))

// 13035: the hall of war. A list left out counts as none.
struct HallofwarRallyListResponseVO : ZRServerVO {
    std::optional<std::vector<RallyAttackVO>> rally_attack;
    std::optional<std::vector<RallyDefendVO>> rally_defend;
    std::optional<std::vector<RallyReinforceVO>> reinforce;
    std::optional<std::vector<AllianceBuildingResultVO>> war_buildings;
};
BOOST_DESCRIBE_STRUCT(HallofwarRallyListResponseVO, (ZRServerVO), (rally_attack, rally_defend, reinforce, war_buildings))

// 13036 and 13039: the slots after an unlock, and what it cost.
struct WarRallUnlockSlotResponseVO : ZRServerVO {
    std::shared_ptr<ApiResourceVO> player_resource;
    int32_t slots_num { 0 };
    std::optional<ZR::ArrivalMap<std::string, ZR::OutsideText>> slots_special;
    std::optional<ZR::IdCounts> item;
};
BOOST_DESCRIBE_STRUCT(WarRallUnlockSlotResponseVO, (ZRServerVO), (player_resource, slots_num, slots_special, item))

// 16204 and 16205: the building after the change, and what it cost.
struct AddAllianceBuildingValueVO : ZRServerVO {
    std::shared_ptr<ApiResourceVO> player_resource;
    std::optional<ZR::IdCounts> item;
    std::shared_ptr<AllianceBuildingResultVO> detail;
};
BOOST_DESCRIBE_STRUCT(AddAllianceBuildingValueVO, (ZRServerVO), (player_resource, item, detail))

// 16200 and 16201: the territory; unlocked 1 when it is open to the alliance.
struct AllianceBuildingResponseVO : ZRServerVO {
    int32_t unlocked { 0 };
    std::vector<AllianceBuildingResultVO> buildings;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(AllianceBuildingResponseVO, (ZRServerVO), (unlocked, buildings, player_resource, player_config))

// 16202 and 16203.
struct AllianceBuildingDetailsResponeVO : ZRServerVO {
    std::shared_ptr<AllianceBuildingResultVO> detail;
};
BOOST_DESCRIBE_STRUCT(AllianceBuildingDetailsResponeVO, (ZRServerVO), (detail))

// 13034: the embassy of a player to be reinforced.
struct ServerResponseEmbassyCapacityVO : ZRServerVO {
    int32_t capacity { 0 }, used_capacity { 0 }, x { 0 }, y { 0 };
    int64_t city_id { 0 };
    int32_t target_obj_type { 0 };
    int64_t target_obj_id { 0 };
};
BOOST_DESCRIBE_STRUCT(ServerResponseEmbassyCapacityVO, (ZRServerVO), (capacity, used_capacity, x, y, city_id, target_obj_type, target_obj_id))

// 13401: the place explored and what it gave.
struct ExploreInfoVO : ZRServerVO {
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ApiMapViewPoint> explore_info;
    std::shared_ptr<ApiReceiveRewardsVO> rewards;
};
BOOST_DESCRIBE_STRUCT(ExploreInfoVO, (ZRServerVO), (player_config, explore_info, rewards))

// One city in range of a map tower; ally non-zero for a city of the player's alliance.
struct ApiCityRangeTowerVO : ZRServerVO {
    int32_t x { 0 }, y { 0 }, player_id { 0 };
    std::string player_name;
    int32_t power { 0 }, ally { 0 }, city_level { 0 }, player_level { 0 };
    std::string tag;
};
BOOST_DESCRIBE_STRUCT(ApiCityRangeTowerVO, (ZRServerVO), (x, y, player_id, player_name, power, ally, city_level, player_level, tag))

// 13407
struct CityListRangeMapTower : ZRServerVO {
    std::vector<ApiCityRangeTowerVO> cities;
};
BOOST_DESCRIBE_STRUCT(CityListRangeMapTower, (ZRServerVO), (cities))

// One war of the alliance's history.
struct ApiAllianceWarHistoryVO {
    int64_t his_id { 0 };
    int32_t war_type { 0 }, a_player_id { 0 };
    ZR::OutsideText a_player_name;
    int32_t a_player_avatar { 0 };
    int64_t a_alliance_id { 0 };
    ZR::OutsideText a_alliance_tag;
    int32_t d_player_id { 0 };
    ZR::OutsideText d_player_name;
    int32_t d_player_avatar { 0 };
    int64_t d_alliance_id { 0 };
    ZR::OutsideText d_alliance_tag;
    bool is_attacker_win { false };
    int32_t time { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiAllianceWarHistoryVO, (),
    (his_id, war_type, a_player_id, a_player_name, a_player_avatar, a_alliance_id, a_alliance_tag, d_player_id, d_player_name,
        d_player_avatar, d_alliance_id, d_alliance_tag, is_attacker_win, time))

// 16130: one page of the history and the smallest history id on it.
struct AllianceWarHistoryListVO : ZRServerVO {
    int64_t min_his_id { 0 };
    std::vector<ApiAllianceWarHistoryVO> war_his;
};
BOOST_DESCRIBE_STRUCT(AllianceWarHistoryListVO, (ZRServerVO), (min_his_id, war_his))

}

// Their codecs are compiled once, in WarRecords.cpp.
#define ZR_WAR_RECORDS \
    ZRServer::RallyMemberVO, ZRServer::RallyReinforceVO, ZRServer::RallyAttackVO, ZRServer::RallyDefendVO, ZRServer::AllianceBuildingOwnerVO, \
    ZRServer::AllianceJoinMemberVO, ZRServer::AllianceBuildingResultVO, ZRServer::HallofwarRallyListResponseVO, \
    ZRServer::WarRallUnlockSlotResponseVO, ZRServer::AddAllianceBuildingValueVO, ZRServer::AllianceBuildingResponseVO, \
    ZRServer::AllianceBuildingDetailsResponeVO, ZRServer::ServerResponseEmbassyCapacityVO, ZRServer::ExploreInfoVO, \
    ZRServer::ApiCityRangeTowerVO, ZRServer::CityListRangeMapTower, ZRServer::ApiAllianceWarHistoryVO, ZRServer::AllianceWarHistoryListVO
ZR_JSON_EXTERN_CODECS(ZR_WAR_RECORDS)
