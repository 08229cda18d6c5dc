#pragma once
#include "core/text/OutsideText.h"
#include "core/json/SharedValue.h"
#include "core/utils/ArrivalMap.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {

using ReportCounts = ZR::ArrivalMap<std::string, int32_t>;
using ReportValues = ZR::ArrivalMap<std::string, float>;

// A battle report as the game server writes it, keys in the order it declares them, in
// two parts as one description holds at most 64 members. Maps keep the server's order;
// the per-player detail lists stay raw, as an element of the wrong kind counts as an
// empty map rather than failing the report.
struct PvpReportFields {
    int32_t succ { 0 };
    int32_t winner { 0 };
    int32_t grade { 0 };
    int64_t target_objid { 0 };
    int32_t target_objtype { 0 };
    int32_t x { 0 }, y { 0 };
    int32_t done_time { 0 };
    std::vector<int32_t> a_player_id;
    std::vector<ZR::OutsideText> a_player_name;
    std::vector<int32_t> a_player_avatar;
    int64_t a_alliance_id { 0 };
    ZR::OutsideText a_alliance_name;
    ZR::OutsideText a_alliance_tag;
    std::string a_alliance_badge;
    int32_t a_title_id { 0 };
    int32_t d_title_id { 0 };
    int32_t a_city_x { 0 }, a_city_y { 0 };
    int32_t a_power_delta { 0 };
    std::vector<ZR::Json::SharedValue> a_detail_troops_rest;
    std::vector<ZR::Json::SharedValue> a_detail_troops_dead;
    std::vector<ZR::Json::SharedValue> a_detail_troops_wounded;
    int32_t a_dragon_type { -1 }, a_dragon_level { 0 };
    int32_t d_dragon_type { -1 }, d_dragon_level { 0 };
    std::vector<int32_t> d_player_id;
    std::vector<ZR::OutsideText> d_player_name;
    std::vector<int32_t> d_player_avatar;
    int64_t d_alliance_id { 0 };
    ZR::OutsideText d_alliance_name;
    ZR::OutsideText d_alliance_tag;
    std::string d_alliance_badge;
    ReportCounts looted_items;
    ReportCounts looted_items_first;
    int32_t d_level { 0 };
    int32_t d_city_x { 0 }, d_city_y { 0 };
    int32_t d_power_delta { 0 };
    std::vector<ZR::Json::SharedValue> d_detail_troops_rest;
    std::vector<ZR::Json::SharedValue> d_detail_troops_dead;
    std::vector<ZR::Json::SharedValue> d_detail_troops_wounded;
    std::vector<int32_t> food_looted, wood_looted, stone_looted, ore_looted;
    std::vector<ZR::Json::SharedValue> detail_food_looted, detail_wood_looted, detail_stone_looted, detail_ore_looted;
};
BOOST_DESCRIBE_STRUCT(PvpReportFields, (),
    (succ, winner, grade, target_objid, target_objtype, x, y, done_time, a_player_id, a_player_name, a_player_avatar, a_alliance_id,
        a_alliance_name, a_alliance_tag, a_alliance_badge, a_title_id, d_title_id, a_city_x, a_city_y, a_power_delta, a_detail_troops_rest,
        a_detail_troops_dead, a_detail_troops_wounded, a_dragon_type, a_dragon_level, d_dragon_type, d_dragon_level, d_player_id,
        d_player_name, d_player_avatar, d_alliance_id, d_alliance_name, d_alliance_tag, d_alliance_badge, looted_items, looted_items_first,
        d_level, d_city_x, d_city_y, d_power_delta, d_detail_troops_rest, d_detail_troops_dead, d_detail_troops_wounded, food_looted,
        wood_looted, stone_looted, ore_looted, detail_food_looted, detail_wood_looted, detail_stone_looted, detail_ore_looted))

struct PvpReportJson : PvpReportFields {
    // The fourteen maps below never hold the key "0" once read (DropZeroKeys).
    std::optional<ReportCounts> a_troops_before, a_troops_after, a_troops_wounded;
    std::optional<ReportCounts> a_troop_boost;
    std::optional<ReportValues> a_troop_bonus;
    std::optional<ReportCounts> d_troops_before, d_troops_after, d_troops_wounded;
    std::optional<ReportCounts> d_traps_before, d_traps_after;
    std::optional<ReportCounts> d_troop_boost;
    std::optional<ReportValues> d_troop_bonus;
    std::optional<ReportCounts> a_dragon_talents, d_dragon_talents;

    // New lists, one map a player: an element that is no object is an empty map.
    std::vector<ReportCounts> A_detail_troops_rest() const;
    std::vector<ReportCounts> A_detail_troops_dead() const;
    std::vector<ReportCounts> A_detail_troops_wounded() const;
    std::vector<ReportCounts> D_detail_troops_rest() const;
    std::vector<ReportCounts> D_detail_troops_dead() const;
    std::vector<ReportCounts> D_detail_troops_wounded() const;
    int32_t d_trap_lost() const;

    void DropZeroKeys();
};
BOOST_DESCRIBE_STRUCT(PvpReportJson, (PvpReportFields),
    (a_troops_before, a_troops_after, a_troops_wounded, a_troop_boost, a_troop_bonus, d_troops_before, d_troops_after, d_troops_wounded,
        d_traps_before, d_traps_after, d_troop_boost, d_troop_bonus, a_dragon_talents, d_dragon_talents))

// A fresh record read from the text; false (logged once, with the mail id) when it is no
// report. Nothing half-read is kept.
bool ReadPvpReport(std::string_view text, PvpReportJson& out, int64_t mailId);

// The decimal id a map key stands for; nothing for a key that is no such number.
std::optional<int32_t> ReportKeyId(std::string_view key);

// A 32-bit sum of the values, wrapping as the server's arithmetic does.
int32_t ReportSum(const std::optional<ReportCounts>& map);

// Wide arithmetic truncated to 32 bits: two's-complement wrapping, never overflow.
inline int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

}
