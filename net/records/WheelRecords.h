/*
 * Describes the fields of two groups of replies to the JSON codecs: claimed castle achievements
 * with their rewards, and the state of the wheel game. CastleAchievementVO and JackpotPlayer are
 * list elements without a base, while the replies derive from ZRServerVO. Plain numbers start at 0
 * and plain vectors empty, so they cannot show whether a value was sent; the optional and pointer
 * fields can.
 */
#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "core/utils/FlatMap.h"
#include "net/records/RewardRecords.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The castle-level achievements of the growth fund and the wheel game.
namespace ZRServer {

// One achievement; what mtype, val, cval and status mean is the growth fund's.
struct CastleAchievementVO {
    int32_t aid { 0 }, mtype { 0 }, target { 0 }, val { 0 }, cval { 0 }, status { 0 };
};
BOOST_DESCRIBE_STRUCT(CastleAchievementVO, (), (aid, mtype, target, val, cval, status))

struct ClaimCastleAchievementVO : ZRServerVO {
    // No value and an empty list are different states, so test for a value before walking the
    // list.
    std::optional<std::vector<CastleAchievementVO>> achievement_list;
    std::shared_ptr<ApiReceiveRewardsVO> rewards;
};
BOOST_DESCRIBE_STRUCT(ClaimCastleAchievementVO, (ZRServerVO), (achievement_list, rewards))

// One jackpot winner.
struct JackpotPlayer {
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int32_t jackpot { 0 };
};
BOOST_DESCRIBE_STRUCT(JackpotPlayer, (), (player_id, player_name, jackpot))

// The three wheel records repeat their common fields: each reads them from the same keys.
struct WheelGameInfoVO : ZRServerVO {
    // The fields from here to jackpot_players recur in the two records below. They share no base,
    // so a change to one of them has to be made in three structs and three describe lists.
    int32_t player_jackpot { 0 }, chip_balance { 0 };
    // A list of integer lists; the inner ones may differ in length, so take each size from the
    // inner list itself.
    std::vector<std::vector<int32_t>> player_pokers;
    int32_t player_free_spin { 0 }, player_next_free_time { 0 };
    std::vector<JackpotPlayer> jackpot_players;
};
BOOST_DESCRIBE_STRUCT(WheelGameInfoVO, (ZRServerVO),
    (player_jackpot, chip_balance, player_pokers, player_free_spin, player_next_free_time, jackpot_players))

struct PlayWheelGameVO : ZRServerVO {
    int32_t player_jackpot { 0 }, chip_balance { 0 };
    std::vector<std::vector<int32_t>> player_pokers;
    int32_t player_free_spin { 0 }, player_next_free_time { 0 };
    std::vector<JackpotPlayer> jackpot_players;
    // One flat list for this play, beside the nested player_pokers.
    std::vector<int32_t> poker;
    int32_t is_jackpot { 0 };
    std::shared_ptr<ApiResourceVO> player_resource;
    // Test for a value first: an item map that is absent is not the same as an empty one.
    std::optional<ZR::IdCounts> item;
};
BOOST_DESCRIBE_STRUCT(PlayWheelGameVO, (ZRServerVO),
    (player_jackpot, chip_balance, player_pokers, player_free_spin, player_next_free_time, jackpot_players, poker, is_jackpot, player_resource, item))

struct ActiveWheelGame2ndJackpotVO : ZRServerVO {
    // Same common fields as a play, but this record has neither poker nor is_jackpot.
    int32_t player_jackpot { 0 }, chip_balance { 0 };
    std::vector<std::vector<int32_t>> player_pokers;
    int32_t player_free_spin { 0 }, player_next_free_time { 0 };
    std::vector<JackpotPlayer> jackpot_players;
    std::shared_ptr<ApiResourceVO> player_resource;
    std::optional<ZR::IdCounts> item;
};
BOOST_DESCRIBE_STRUCT(ActiveWheelGame2ndJackpotVO, (ZRServerVO),
    (player_jackpot, chip_balance, player_pokers, player_free_spin, player_next_free_time, jackpot_players, player_resource, item))

}

// Their codecs are compiled once, in WheelRecords.cpp.
#define ZR_WHEEL_RECORDS \
    ZRServer::CastleAchievementVO, ZRServer::ClaimCastleAchievementVO, ZRServer::JackpotPlayer, ZRServer::WheelGameInfoVO, \
    ZRServer::PlayWheelGameVO, ZRServer::ActiveWheelGame2ndJackpotVO
ZR_JSON_EXTERN_CODECS(ZR_WHEEL_RECORDS)
