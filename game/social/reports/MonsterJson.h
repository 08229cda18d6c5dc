#pragma once
#include "core/text/OutsideText.h"
#include "core/utils/ArrivalMap.h"
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>

// A monster report's text as the game server writes it. "typeid" is a C++ keyword: it is
// read into type_id by the content's reader, not by name.
struct MonsterJson {
    int32_t x { 0 }, y { 0 };
    ZR::OutsideText player_name;
    ZR::OutsideText alliance_tag;
    int32_t monster_level { 0 };
    int32_t monster_hp_max { 0 };
    int32_t monster_hp_delta { 0 };
    int32_t monster_hp_current { 0 };
    int32_t normal_hits { 0 };
    int32_t critical_hits { 0 };
    int32_t streak_level { 0 };
    int32_t attack_bonus { 0 };
    int32_t exp { 0 };
    int32_t done_time { 0 };
    // Item id (decimal text) to count, in the order the server wrote them.
    std::optional<ZR::ArrivalMap<std::string, int32_t>> looted_items;
    int32_t type_id { -1 };
};
BOOST_DESCRIBE_STRUCT(MonsterJson, (),
    (x, y, player_name, alliance_tag, monster_level, monster_hp_max, monster_hp_delta, monster_hp_current, normal_hits, critical_hits, streak_level,
        attack_bonus, exp, done_time, looted_items))
