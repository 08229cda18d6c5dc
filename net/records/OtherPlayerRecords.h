/*
 * Carries what a player sees of another in two steps. The profile reply comes first, and its
 * equip_player_list tells the caller whether the second request, for the equipment itself, is
 * needed. Both structs are described member by member: a misspelt name there fails to compile, but
 * a forgotten one compiles and is skipped by code that walks the description.
 */
#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "core/utils/FlatMap.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Another player as the profile requests see them.
namespace ZRServer {

// 13102: another player's public profile; equip_player_list is there and not empty
// when the player wears equipment to fetch.
struct ServerResponseOtherPlayerInfo : ZRServerVO {
    int32_t player_id { 0 };
    int64_t alliance_id { 0 };
    ZR::OutsideText player_name;
    int32_t avatar { 0 }, level { 0 };
    int64_t exp { 0 };
    int32_t stamina { 0 }, vip_level { 0 }, gold { 0 };
    // Power and the four raw resources are 64-bit while gold is 32-bit, so copying these into an
    // int32_t would lose values above 2,147,483,647.
    int64_t power { 0 }, food { 0 }, wood { 0 }, stone { 0 }, ore { 0 };
    int32_t hero_skill_point { 0 }, hero_monster_point { 0 }, player_hero_status { 0 }, monster_level { 0 }, clan_point { 0 }, title { 0 };
    int32_t attacks_won { 0 }, attacks_lost { 0 }, defenses_won { 0 }, defenses_lost { 0 }, scout_count { 0 };
    int32_t troops_killed { 0 }, troops_lost { 0 }, troops_healed { 0 }, traps_detroyed { 0 }, traps_lost { 0 }, monsters_killed { 0 };
    int32_t campsite_atk_level { 0 };
    // Test for presence first and then for emptiness, since dereferencing an absent optional is
    // undefined behaviour.
    std::optional<ZR::IdCounts> equip_player_list;
};
BOOST_DESCRIBE_STRUCT(ServerResponseOtherPlayerInfo, (ZRServerVO),
    (player_id, alliance_id, player_name, avatar, level, exp, stamina, vip_level, gold, power, food, wood, stone, ore, hero_skill_point,
        hero_monster_point, player_hero_status, monster_level, clan_point, title, attacks_won, attacks_lost, defenses_won, defenses_lost,
        scout_count, troops_killed, troops_lost, troops_healed, traps_detroyed, traps_lost, monsters_killed, campsite_atk_level,
        equip_player_list))

// 13099: the equipment another player wears.
struct OtherPlayerEquipInfo : ZRServerVO {
    // Unset differs from an empty list, which is a set value with no pieces in it.
    std::optional<std::vector<PlayerEqupment>> equip_list;
};
BOOST_DESCRIBE_STRUCT(OtherPlayerEquipInfo, (ZRServerVO), (equip_list))

}

// Their codecs are compiled once, in OtherPlayerRecords.cpp.
#define ZR_OTHER_PLAYER_RECORDS \
    ZRServer::ServerResponseOtherPlayerInfo, ZRServer::OtherPlayerEquipInfo
ZR_JSON_EXTERN_CODECS(ZR_OTHER_PLAYER_RECORDS)
