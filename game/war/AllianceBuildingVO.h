#pragma once
#include "core/records/ZRClientVO.h"
#include "game/alliance/AllianceVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZRClient {

// One alliance territory building (the alliance city, a flag, the resource tower) or one
// kind of alliance resource site. So far the fields a map object sets and the territory
// radius; status, troops, jobs and buffs come with the territory screens.
struct AllianceBuildingVO : ZRClientVO {
    // Kinds of building (typeId).
    static constexpr int32_t CITY = 1;
    static constexpr int32_t FLAG = 2;
    static constexpr int32_t TOWER = 3;

    int64_t id { -9999 };
    int64_t alliance_id { 0 };
    int64_t occupier_alliance_id { 0 };
    int32_t occupier_player_id { 0 };
    std::string occupier_player_name;
    // The server's building type: 13, the map object type, on buildings of the map.
    int32_t type { -9999 };
    // 1 city, 2 flag, 3 resource tower, 4 to 7 resource sites (the server's "typeid").
    int32_t typeId { -9999 };
    std::string name;
    // Local cell; -1 while not placed.
    int32_t x { -1 };
    int32_t y { -1 };
    int32_t level { 1 };
    int32_t buildingValue { 0 };
    std::vector<int32_t> states;
    int32_t place_time { 0 };
    // When construction finished; 0 or below while unfinished.
    int32_t create_done_time { 0 };
    std::shared_ptr<AllianceVO> owner_alliance;
    std::shared_ptr<AllianceVO> occupier_alliance;

    bool IsCity() const { return typeId == CITY; }
    bool IsFlag() const { return typeId == FLAG; }
    bool IsTower() const { return typeId == TOWER; }
    // The territory radius in cells: 3 for the city and the resource tower, 1 for a
    // flag, 0 for anything else.
    int32_t r() const { return IsCity() || IsTower() ? 3 : IsFlag() ? 1 : 0; }
};

}
