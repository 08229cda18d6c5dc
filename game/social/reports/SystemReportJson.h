#pragma once
#include "core/text/OutsideText.h"
#include "core/json/SharedValue.h"
#include "core/utils/ArrivalMap.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The content texts of the short system mails, as the game server writes them: one JSON
// object each, read by key; keys not listed are ignored, absent ones keep 0 or nothing.

struct ReportTroopCapacityJson {
    int32_t detail_reason { 0 };
    int32_t target_obj_type { 0 };
    int32_t target_obj_typeid { 0 };
    int32_t troops_total { 0 };
    std::vector<std::map<std::string, int32_t>> troops;
    int32_t done_time { 0 };
};
BOOST_DESCRIBE_STRUCT(ReportTroopCapacityJson, (), (detail_reason, target_obj_type, target_obj_typeid, troops_total, troops, done_time))

struct ReportHealingJson {
    int32_t healed { 0 };
    int32_t died { 0 };
};
BOOST_DESCRIBE_STRUCT(ReportHealingJson, (), (healed, died))

struct ReportBuildingUnlockJson {
    int32_t done_time { 0 };
    int32_t building_type { 0 };
};
BOOST_DESCRIBE_STRUCT(ReportBuildingUnlockJson, (), (done_time, building_type))

struct ReportBuildingDestroyJson {
    int32_t building_typeid { 0 };
    ZR::OutsideText alliance_tag;
    ZR::OutsideText alliance_name;
    int32_t x { 0 }, y { 0 };
    int32_t done_time { 0 };
};
BOOST_DESCRIBE_STRUCT(ReportBuildingDestroyJson, (), (building_typeid, alliance_tag, alliance_name, x, y, done_time))

struct ReportAppointJson {
    int32_t op_type { 0 };
    int32_t title_type { 0 };
};
BOOST_DESCRIBE_STRUCT(ReportAppointJson, (), (op_type, title_type))

// Item id (decimal text) to count, in the order the server wrote them.
struct MerchantStationJson {
    int32_t x { 0 }, y { 0 };
    ZR::ArrivalMap<std::string, int32_t> rewards;
    int32_t start_time { 0 };
    int32_t end_time { 0 };
};
BOOST_DESCRIBE_STRUCT(MerchantStationJson, (), (x, y, rewards, start_time, end_time))

struct BeScoutJson {
    int32_t succ { 0 };
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t player_avatar { 0 };
    ZR::OutsideText alliance_name;
    int64_t target_objid { 0 };
    int32_t target_objtype { 0 };
    int32_t target_objtypeid { 0 };
    int32_t done_time { 0 };
};
BOOST_DESCRIBE_STRUCT(BeScoutJson, (),
    (succ, player_id, player_name, player_avatar, alliance_name, target_objid, target_objtype, target_objtypeid, done_time))

struct MapAttackedTowerJson {
    int32_t x { 0 }, y { 0 };
    int32_t def_player_id { 0 };
    ZR::OutsideText def_player_name;
    ZR::OutsideText def_alliance_tag;
    int32_t stamina { 0 };
    int32_t destroyed { 0 };
    int32_t food { 0 }, wood { 0 }, stone { 0 }, ore { 0 }, gold { 0 };
    int32_t done_time { 0 };
};
BOOST_DESCRIBE_STRUCT(MapAttackedTowerJson, (),
    (x, y, def_player_id, def_player_name, def_alliance_tag, stamina, destroyed, food, wood, stone, ore, gold, done_time))

struct MapDestroyedTowerJson {
    int32_t x { 0 }, y { 0 };
    int32_t att_player_id { 0 };
    int32_t att_player_level { 0 };
    ZR::OutsideText att_player_name;
    ZR::OutsideText att_alliance_tag;
    int32_t view_radius { 0 };
    int32_t done_time { 0 };
};
BOOST_DESCRIBE_STRUCT(MapDestroyedTowerJson, (), (x, y, att_player_id, att_player_level, att_player_name, att_alliance_tag, view_radius, done_time))

struct RallyDismissJson {
    int32_t done_time { 0 };
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int64_t alliance_id { 0 };
    ZR::OutsideText alliance_name;
    int32_t target_player_id { 0 };
    ZR::OutsideText target_player_name;
    int64_t target_alliance_id { 0 };
    ZR::OutsideText target_alliance_name;
    int32_t march_type { 0 };
};
BOOST_DESCRIBE_STRUCT(RallyDismissJson, (),
    (done_time, player_id, player_name, alliance_id, alliance_name, target_player_id, target_player_name, target_alliance_id, target_alliance_name,
        march_type))

// A scout report, keys in the order the server writes them. The player lists stay raw:
// an empty list may arrive as "[]" or "{}" and an entry of the wrong shape is skipped
// rather than failing the report.
struct ScoutJsonInfo {
    int32_t self_watch_tower_level { 0 };
    int64_t target_objid { 0 };
    int32_t target_objtype { 0 };
    int32_t target_objtypeid { 0 };
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t player_avatar { 0 };
    int32_t player_level { 0 };
    int64_t alliance_id { 0 };
    ZR::OutsideText alliance_name;
    int64_t food { 0 }, wood { 0 }, stone { 0 }, ore { 0 };
    int32_t gold { 0 };
    int32_t food_nc { 0 }, wood_nc { 0 }, stone_nc { 0 }, ore_nc { 0 };
    int32_t city_defense_total { 0 };
    int32_t city_defense { 0 };
    int32_t defense_troops_rough_num { 0 };
    int32_t defense_buildings_rough_num { 0 };
    int32_t reinforce_troops_rough_num { 0 };
    int32_t wounded_troops_rough_num { 0 };
    // Type id (decimal text) to count, in the order the server wrote them.
    std::optional<ZR::ArrivalMap<std::string, int32_t>> defense_troops, defense_buildings, wounded_troops, rallying_troops, rallied_troops;
    ZR::Json::SharedValue reinforce_players;
    ZR::Json::SharedValue reinforce_troops_list;
    std::optional<ZR::ArrivalMap<std::string, float>> troops_bonus; // property id text to value
    std::optional<ZR::ArrivalMap<std::string, float>> self_troops_bonus;
    int32_t last_logout_time { 0 };
};
BOOST_DESCRIBE_STRUCT(ScoutJsonInfo, (),
    (self_watch_tower_level, target_objid, target_objtype, target_objtypeid, player_id, player_name, player_avatar, player_level, alliance_id,
        alliance_name, food, wood, stone, ore, gold, food_nc, wood_nc, stone_nc, ore_nc, city_defense_total, city_defense, defense_troops_rough_num,
        defense_buildings_rough_num, reinforce_troops_rough_num, wounded_troops_rough_num, defense_troops, defense_buildings, wounded_troops,
        rallying_troops, rallied_troops, reinforce_players, reinforce_troops_list, troops_bonus, self_troops_bonus, last_logout_time))

struct ScoutJson {
    int32_t succ { 0 };
    int32_t x { 0 }, y { 0 };
    ScoutJsonInfo info;
    int32_t done_time { 0 };
};
BOOST_DESCRIBE_STRUCT(ScoutJson, (), (succ, x, y, info, done_time))

struct ResideJson {
    int32_t x { 0 }, y { 0 };
    int32_t troops_total { 0 };
    // Troop type id (decimal text) to count, in the order the server wrote them.
    std::optional<ZR::ArrivalMap<std::string, int32_t>> troops;
    int32_t done_time { 0 };
};
BOOST_DESCRIBE_STRUCT(ResideJson, (), (x, y, troops_total, troops, done_time))

struct TransportJson {
    int32_t sender_id { 0 };
    ZR::OutsideText s_name;
    int32_t s_avatar { 0 };
    int64_t s_alliance_id { 0 };
    ZR::OutsideText s_alliance_tag;
    int32_t receiver_id { 0 };
    ZR::OutsideText r_name;
    int32_t r_avatar { 0 };
    int64_t r_alliance_id { 0 };
    ZR::OutsideText r_alliance_tag;
    int32_t x { 0 }, y { 0 };
    int32_t food { 0 }, wood { 0 }, stone { 0 }, ore { 0 };
    int32_t done_time { 0 };
};
BOOST_DESCRIBE_STRUCT(TransportJson, (),
    (sender_id, s_name, s_avatar, s_alliance_id, s_alliance_tag, receiver_id, r_name, r_avatar, r_alliance_id, r_alliance_tag, x, y, food, wood,
        stone, ore, done_time))

// An alliance notice: an invitation to join, a rejected application or a removal.
struct AllianceReportJson {
    int64_t alliance_id { 0 };
    ZR::OutsideText alliance_name;
    ZR::OutsideText alliance_tag;
    int32_t alliance_icon { 0 };
    int64_t invite_id { 0 };
    int32_t message_type { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceReportJson, (), (alliance_id, alliance_name, alliance_tag, alliance_icon, invite_id, message_type))

// A fresh record read from the text; false (logged once, with the mail id) when the text is
// no JSON object of that shape. Compiled once, in SystemReportJson.cpp, for the records above.
template <typename T>
bool ReadSystemReport(std::string_view text, T& out, int64_t mailId);
