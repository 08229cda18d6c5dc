#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "core/utils/FlatMap.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The blocks that most replies share: resources, the player's configuration, the
// alliance, one piece of equipment, and the reward block made of them.
namespace ZRServer {

// The player's resources after a change.
struct ApiResourceVO : ZRServerVO {
    int32_t id { 0 };
    int64_t food { 0 }, wood { 0 }, stone { 0 }, ore { 0 };
    int32_t silver { 0 }, gold { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiResourceVO, (ZRServerVO), (id, food, wood, stone, ore, silver, gold))

// The player's configuration after a change (PlayerProxy.SeedConfig).
struct ApiPlayerConfig : ZRServerVO {
    int32_t id { 0 };
    ZR::OutsideText name;
    int32_t avatar { 0 }, title { 0 };
    int64_t exp { 0 };
    int32_t level { 0 };
    int64_t power { 0 };
    int32_t stamina { 0 }, stamina_update { 0 }, view_point { 0 }, last_view_update_time { 0 };
    int32_t vip_level { 0 }, vip_exp { 0 }, vip_continu_day { 0 }, monster_level { 0 };
    int32_t hero_skill_point { 0 }, hero_monster_point { 0 };
    int64_t alliance_id { 0 };
    int32_t alliance_pos { 0 }, clan_point { 0 }, fte_step { 0 }, status { 0 };
    std::vector<int32_t> states;
    int32_t equip_max_slot { 0 }, active_rune_group_id { 0 };
    int32_t campsite_action { 0 }, campsite_atk_level { 0 }, campsite_action_time { 0 };
    int32_t create_time { 0 }, levelup_time { 0 }, alliance_campsite_attack { 0 };
};
BOOST_DESCRIBE_STRUCT(ApiPlayerConfig, (ZRServerVO),
    (id, name, avatar, title, exp, level, power, stamina, stamina_update, view_point, last_view_update_time, vip_level, vip_exp,
        vip_continu_day, monster_level, hero_skill_point, hero_monster_point, alliance_id, alliance_pos, clan_point, fte_step, status,
        states, equip_max_slot, active_rune_group_id, campsite_action, campsite_atk_level, campsite_action_time, create_time,
        levelup_time, alliance_campsite_attack))

// An alliance as members and searchers see it; icon is the six-digit badge code.
struct AllianceInfoVO {
    int64_t id { 0 };
    std::string name, icon, tag, language, desc;
    int32_t alliance_point { 0 };
    std::string notice;
    int32_t member_count { 0 }, max_member_count { 0 }, founder_id { 0 }, leader_id { 0 };
    std::string leader_name;
    int32_t leader_avatar { 0 };
    int64_t alliance_power { 0 };
    int32_t need_check { 0 }, create_time { 0 }, status { 0 }, gift_exp { 0 }, gift_level { 0 };
};
BOOST_DESCRIBE_STRUCT(AllianceInfoVO, (),
    (id, name, icon, tag, language, desc, alliance_point, notice, member_count, max_member_count, founder_id, leader_id, leader_name,
        leader_avatar, alliance_power, need_check, create_time, status, gift_exp, gift_level))

// One piece of equipment: four holes h_1..h_4 with the gems g_1..g_4 in them, and the
// crafting job.
struct PlayerEqupment {
    int64_t id { 0 };
    int32_t e_type_id { 0 }, e_type { 0 }, e_lv { 0 }, status { 0 };
    int32_t h_1 { 0 }, h_2 { 0 }, h_3 { 0 }, h_4 { 0 };
    int32_t g_1 { 0 }, g_2 { 0 }, g_3 { 0 }, g_4 { 0 };
    int64_t job_id { 0 };
    int32_t job_end_time { 0 };
};
BOOST_DESCRIBE_STRUCT(PlayerEqupment, (), (id, e_type_id, e_type, e_lv, status, h_1, h_2, h_3, h_4, g_1, g_2, g_3, g_4, job_id, job_end_time))

// The common block of changes in reward replies. Each part is applied only when the
// reply carries it, so every part keeps "absent" apart from "empty".
struct ApiReceiveRewardsVO {
    std::optional<ZR::IdCounts> inventory;
    std::shared_ptr<ApiPlayerConfig> player_config;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::shared_ptr<AllianceInfoVO> alliance;
    std::optional<std::vector<PlayerEqupment>> equip_list;
};
BOOST_DESCRIBE_STRUCT(ApiReceiveRewardsVO, (), (inventory, player_config, player_resource, alliance, equip_list))

}

// Their codecs are compiled once, in RewardRecords.cpp.
#define ZR_REWARD_RECORDS \
    ZRServer::ApiResourceVO, ZRServer::ApiPlayerConfig, ZRServer::AllianceInfoVO, ZRServer::PlayerEqupment, \
    ZRServer::ApiReceiveRewardsVO
ZR_JSON_EXTERN_CODECS(ZR_REWARD_RECORDS)
