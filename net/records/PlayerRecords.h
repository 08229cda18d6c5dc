/*
 * Models the player's data at three scales: the whole state at login, a profile with statistics,
 * and the small replies that follow one action. The action replies do not repeat the whole state;
 * they carry shared blocks from RewardRecords.h, which hold new values for part of what
 * ReceiveInitPlayerVO sets up. Those blocks and the id maps start empty, so a caller tests each
 * one before applying it.
 */
#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "core/utils/FlatMap.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZRServer {

// The whole player: the reply of 13001 at login and on refresh (PlayerProxy.Seed).
struct ReceiveInitPlayerVO : ZRServerVO {
    // The id and name are player_id and player_name here but id and name in ApiPlayerConfig and
    // ApiPlayerInfoVO, so code that goes by member names cannot treat the records alike.
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t avatar { 0 }, level { 0 }, title { 0 };
    int64_t exp { 0 };
    int32_t stamina { 0 }, stamina_update { 0 }, vip_level { 0 }, vip_exp { 0 }, vip_continu_day { 0 };
    int32_t view_point { 0 }, last_view_update_time { 0 }, gold { 0 }, silver { 0 };
    // Resources sit directly in this record, while the action replies bring them in ApiResourceVO.
    // There too the four raw resources are 64-bit and gold and silver 32-bit, so both sources fit
    // the same storage.
    int64_t power { 0 }, food { 0 }, wood { 0 }, stone { 0 }, ore { 0 }, alliance_id { 0 };
    int32_t alliance_pos { 0 }, clan_point { 0 }, hero_skill_point { 0 }, hero_monster_point { 0 };
    int32_t player_hero_status { 0 }, monster_level { 0 };
    // The battle counters here and on the next line have no counterpart in ApiPlayerConfig, so a
    // reply that brings just that block gives no new values for them.
    int32_t attacks_won { 0 }, attacks_lost { 0 }, defenses_won { 0 }, defenses_lost { 0 }, scout_count { 0 };
    int32_t troops_killed { 0 }, troops_lost { 0 }, troops_healed { 0 }, traps_detroyed { 0 }, traps_lost { 0 }, monsters_killed { 0 };
    std::vector<int32_t> states;
    int32_t equip_max_slot { 0 }, active_rune_group_id { 0 };
    int64_t dragon_power { 0 };
    int32_t campsite_action { 0 }, campsite_atk_level { 0 }, campsite_action_time { 0 };
    int32_t create_time { 0 }, levelup_time { 0 }, alliance_campsite_attack { 0 };
    // Starts at 1 where the other numbers start at 0, so a record that was given no value still
    // reads 1.
    int32_t bundle_version_cachebreaker { 1 };
    int32_t forbid_chat_endtime { 0 }, fte_step { 0 };
};
BOOST_DESCRIBE_STRUCT(ReceiveInitPlayerVO, (ZRServerVO),
    (player_id, player_name, avatar, level, title, exp, stamina, stamina_update, vip_level, vip_exp, vip_continu_day, view_point,
        last_view_update_time, gold, silver, power, food, wood, stone, ore, alliance_id, alliance_pos, clan_point, hero_skill_point,
        hero_monster_point, player_hero_status, monster_level, attacks_won, attacks_lost, defenses_won, defenses_lost, scout_count,
        troops_killed, troops_lost, troops_healed, traps_detroyed, traps_lost, monsters_killed, states, equip_max_slot,
        active_rune_group_id, dragon_power, campsite_action, campsite_atk_level, campsite_action_time, create_time, levelup_time,
        alliance_campsite_attack, bundle_version_cachebreaker, forbid_chat_endtime, fte_step))

// A player's profile with power by source and battle statistics; power, kills, vip and
// loyalty arrive as text.
struct ApiPlayerInfoVO : ZRServerVO {
    int32_t id { 0 };
    ZR::OutsideText name;
    int32_t level { 0 };
    int64_t alliance_id { 0 };
    int32_t title { 0 };
    int64_t totalEXP { 0 }, currentEXP { 0 }, totalStamina { 0 }, currentStamina { 0 };
    int32_t avatar { 0 };
    // These stay text, empty until filled, and need converting before any arithmetic. The power
    // text is a separate member from the numeric TotalPower.
    std::string power, kills, vip, loyalty;
    int64_t TotalPower { 0 }, LordPower { 0 };
    // Add these parts in 64 bits: 1,500,000,000 troop power plus 1,000,000,000 building power is
    // 2,500,000,000, past the int32_t limit of 2,147,483,647.
    int32_t TroopPower { 0 }, BuildingPower { 0 }, SciencePower { 0 }, TrapPower { 0 }, EquipmentPower { 0 };
    int64_t DragonPower { 0 };
    int32_t battles_won { 0 }, battles_lost { 0 }, attacks_won { 0 }, attacks_lost { 0 }, defenses_won { 0 }, defenses_lost { 0 };
    int32_t victory_rate { 0 }, scout_count { 0 }, troops_killed { 0 }, troops_lost { 0 }, traps_detroyed { 0 }, traps_lost { 0 };
    int32_t troops_healed { 0 }, monsters_killed { 0 }, campsite_atk_level { 0 };
    // A plain vector, so missing and empty equipment look the same here, unlike in
    // OtherPlayerEquipInfo.
    std::vector<PlayerEqupment> equip_list;
};
BOOST_DESCRIBE_STRUCT(ApiPlayerInfoVO, (ZRServerVO),
    (id, name, level, alliance_id, title, totalEXP, currentEXP, totalStamina, currentStamina, avatar, power, kills, vip, loyalty,
        TotalPower, LordPower, TroopPower, BuildingPower, SciencePower, TrapPower, EquipmentPower, DragonPower, battles_won,
        battles_lost, attacks_won, attacks_lost, defenses_won, defenses_lost, victory_rate, scout_count, troops_killed, troops_lost,
        traps_detroyed, traps_lost, troops_healed, monsters_killed, campsite_atk_level, equip_list))

// 13100 and 13101: the player's configuration, resources and items after a rename or a
// new avatar.
struct ReceiveChangePlayerConfigVO : ZRServerVO {
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::optional<ZR::IdCounts> item;
};
BOOST_DESCRIBE_STRUCT(ReceiveChangePlayerConfigVO, (ZRServerVO), (player_config, player_resource, item))

// 13111: the skill levels (skill id text to level) and the skill points left.
struct ReceiveLevelUpSkillVO : ZRServerVO {
    std::optional<ZR::IdCounts> skills;
    // The points left are its hero_skill_point, so a level-up needs both this block and the skills
    // map.
    std::shared_ptr<ApiPlayerConfig> player_config;
};
BOOST_DESCRIBE_STRUCT(ReceiveLevelUpSkillVO, (ZRServerVO), (skills, player_config))

// 13112
struct ReceiveResetSkillVO : ZRServerVO {
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::optional<ZR::IdCounts> item;
    // An empty map is a set value and differs from no map, so test for presence before replacing
    // the known levels.
    std::optional<ZR::IdCounts> skills;
};
BOOST_DESCRIBE_STRUCT(ReceiveResetSkillVO, (ZRServerVO), (player_config, player_resource, item, skills))

}

// Their codecs are compiled once, in PlayerRecords.cpp.
#define ZR_PLAYER_RECORDS                                                                                                    \
    ZRServer::ReceiveInitPlayerVO, ZRServer::ApiPlayerInfoVO, ZRServer::ReceiveChangePlayerConfigVO, ZRServer::ReceiveLevelUpSkillVO, \
        ZRServer::ReceiveResetSkillVO
ZR_JSON_EXTERN_CODECS(ZR_PLAYER_RECORDS)
