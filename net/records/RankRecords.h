/*
 * Holds a ranking as its type, the caller's own rank and the rows. Each row carries player,
 * alliance and leader details side by side, so one row type serves the whole list.
 */
#pragma once
#include "core/json/JsonCodec.h"
#include "core/text/OutsideText.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The player rankings (14001).
namespace ZRServer {

// One row of a ranking.
struct RankServerVO : ZRServerVO {
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int64_t score { 0 }, alliance_id { 0 };
    ZR::OutsideText alliance_name, alliance_tag;
    int32_t rank { 0 }, rank_delta { 0 }, is_new { 0 }, avatar { 0 };
    std::string badge;
    int32_t leader_id { 0 };
    ZR::OutsideText leader_name;
};
BOOST_DESCRIBE_STRUCT(RankServerVO, (ZRServerVO),
    (player_id, player_name, score, alliance_id, alliance_name, alliance_tag, rank, rank_delta, is_new, avatar, badge, leader_id,
        leader_name))

struct RankListServerVO : ZRServerVO {
    int32_t type { 0 }, my_rank { 0 };
    // May be absent or empty; my_rank is kept apart from the rows and can be read in either case.
    std::optional<std::vector<RankServerVO>> top_list;
};
BOOST_DESCRIBE_STRUCT(RankListServerVO, (ZRServerVO), (type, my_rank, top_list))

}

// Their codecs are compiled once, in RankRecords.cpp.
#define ZR_RANK_RECORDS ZRServer::RankServerVO, ZRServer::RankListServerVO
ZR_JSON_EXTERN_CODECS(ZR_RANK_RECORDS)
