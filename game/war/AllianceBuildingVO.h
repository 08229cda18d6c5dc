#pragma once
#include "core/records/ZRClientVO.h"
#include "core/utils/FlatMap.h"
#include "game/alliance/AllianceVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZRServer {
struct AllianceBuildingResultVO;
struct AllianceJoinMemberVO;
}

namespace ZRClient {

// One march to or troop group at an alliance building; march_type 11: stationed there.
struct AllianceBuildingMember {
    int32_t march_id { 0 };
    int64_t job_id { 0 };
    int32_t player_id { 0 };
    std::string player_name;
    int32_t player_icon { 0 };
    int32_t march_type { 0 };
    ZR::IdCounts troops;
    int32_t start_time { 0 };
    int32_t end_time { 0 };
    int32_t TroopCount { 0 };
    bool isExtended { false };
    int32_t dragon_type { -1 };
    int32_t dragon_level { 0 };

    void Seed(const ZRServer::AllianceJoinMemberVO& member);
};

// The client's record of one alliance territory building (the alliance city, a flag, the
// resource tower) or of one kind of alliance resource site. So far its copied fields, the
// seed from a server record and the territory radius; the derived status, values and
// texts come with the territory views.
struct AllianceBuildingVO : ZRClientVO {
    static constexpr int32_t UNSEEDED = -9999;
    // Kinds of building (typeId).
    static constexpr int32_t CITY = 1;
    static constexpr int32_t FLAG = 2;
    static constexpr int32_t TOWER = 3;
    // Resource sites of food, wood, stone and ore.
    static constexpr int32_t FIRST_SITE = 4;
    static constexpr int32_t LAST_SITE = 7;

    int64_t id { UNSEEDED };
    int64_t alliance_id { 0 };
    int64_t occupier_alliance_id { 0 };
    int32_t occupier_player_id { 0 };
    std::string occupier_player_name;
    // The server's building type: -1 a resource-site entry, 13 (the map object type) a
    // territory building.
    int32_t type { UNSEEDED };
    // 1 city, 2 flag, 3 resource tower, 4 to 7 resource sites (the server's "typeid").
    int32_t typeId { UNSEEDED };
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
    bool IsInfoStatus { false };
    int32_t slotsCount { 0 };
    std::map<std::string, std::string> slotsSpecial;
    int32_t troops_num { 0 };
    int32_t troops_capacity { 0 };
    std::vector<std::string> slotsSpecialList;
    std::vector<AllianceBuildingMember> joinMembers;
    int32_t job_left_seconds { 0 };
    int32_t job_start_time { 0 };
    int32_t job_end_time { 0 };
    int32_t to_value { 0 };
    std::shared_ptr<AllianceVO> owner_alliance;
    std::shared_ptr<AllianceVO> occupier_alliance;
    int32_t resource_site_count { 0 };
    int32_t apply_resource_site_count { 0 };
    // The alliance's limit of sites of this kind.
    int32_t site_upper { 0 };

    bool IsCity() const { return typeId == CITY; }
    bool IsFlag() const { return typeId == FLAG; }
    bool IsTower() const { return typeId == TOWER; }
    bool isResourceSite() const { return typeId >= FIRST_SITE && typeId <= LAST_SITE; }
    // Placed on the map.
    bool HavePlace() const { return place_time >= 1 && x >= 0 && y >= 0; }
    // The territory radius in cells: 3 for the city and the resource tower, 1 for a
    // flag, 0 for anything else.
    int32_t r() const { return IsCity() || IsTower() ? 3 : IsFlag() ? 1 : 0; }
    // The translated name of a building type: city, flag, resource tower; the city's for
    // any other.
    static std::string GetBuildingNameByTypeId(int32_t typeId);
    // The defence value now: moving from buildingValue to to_value while a build or repair
    // job runs.
    int32_t leftBuildValue() const;
    // BUILDING_VALUE of the building's row (its kind and level); 0 without one.
    int32_t TotalDefenseValue() const;
    int32_t CurrentDefenseValue() const { return leftBuildValue(); }
    // "value/total" with thousands separators.
    std::string FormatValue(int32_t value) const;
    bool HaveTroops() const { return troops_num > 0; }
    // Held by an alliance other than its owner, or by a player.
    bool IsOccupyByOther() const { return (occupier_alliance_id > 0 && occupier_alliance_id != alliance_id) || occupier_player_id > 0; }
    // The player's alliance owns it.
    bool IsSameAlliance() const;

    // A resource-site record refreshes only its kind, site count and alliance; any other
    // takes every field, the members (only the first with a dragon keeps it) and the two
    // alliances (null when not sent).
    void Seed(const ZRServer::AllianceBuildingResultVO& building);
};
using AllianceBuildingPtr = std::shared_ptr<AllianceBuildingVO>;

}
