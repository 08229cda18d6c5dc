#pragma once
#include "core/text/OutsideText.h"
#include "game/events/rank/RankConstants.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// One ranking row, with the ranking type it belongs to.
struct RankVO {
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    int64_t score { 0 }, alliance_id { 0 };
    ZR::OutsideText alliance_name, alliance_tag;
    int32_t rank { 0 }, rank_delta { 0 }, is_new { 0 }, avatar { 0 };
    std::string badge;
    int32_t leader_id { 0 };
    ZR::OutsideText leader_name;
    int32_t rankType { 0 };

    bool in_alliance() const { return alliance_id > 0; }
    // The row is an alliance.
    bool is_alliance_rank() const { return rankType > RankConstants::PLAYER_KILLCOUNT; }
    // "(tag)name" as label markup, both escaped.
    std::string title_alliance_name() const { return alliance_tag.empty() ? alliance_name.Markup() : "(" + alliance_tag + ")" + alliance_name; }
};

}
