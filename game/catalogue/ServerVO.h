#pragma once
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// One kingdom of the list: its game server, its inclusive bounds in world coordinates,
// its king, and the ids of the kingdoms around it (0 none, -1 not yet computed).
struct ServerVO : ZRClientVO {
    int32_t world_id { 0 };
    std::string world_name;
    int32_t open_status { 0 }; // 1 open to newcomers, else protected
    int32_t population { 0 };  // band 0 to 3
    int32_t age { 0 };
    std::string ip;
    int32_t port { 0 };
    int32_t x_min { 0 }, y_min { 0 }, x_max { 0 }, y_max { 0 };
    int32_t maintenance_time { 0 };
    int32_t has_throne_contest { 0 };
    int32_t king_flag { -1 };
    ZR::OutsideText king_alliance_name, king_alliance_tag, king_player_name;
    int32_t king_player_id { 0 };
    int32_t king_city_x { -1 }, king_city_y { -1 };
    int32_t left { -1 }, right { -1 }, top { -1 }, bottom { -1 };

    // The outer bounds of the block of kingdoms joined to this one, found by following
    // the neighbours in one direction through the registered kingdom list.
    int32_t minX() const;
    int32_t maxX() const;
    int32_t minY() const;
    int32_t maxY() const;

    bool Contains(int64_t x, int64_t y) const { return x_min <= x && x <= x_max && y_min <= y && y <= y_max; }

    // The king's alliance name while a king holds the throne, else the kingdom's own.
    ZR::OutsideText kingdomName() const;
    bool HasKing() const { return has_throne_contest == 1 && !king_player_name.empty(); }
    bool IsThroneContestLaunched() const { return has_throne_contest == 1; }
    std::string FormatAge() const { return std::to_string(age); }
    int32_t KingFlag() const { return king_flag < 1 ? 0 : king_flag; }
    std::string OpenStatus() const;
    std::string populationStatus() const;
    // The kingdom's game-server socket address.
    std::string Address() const;
};

}
