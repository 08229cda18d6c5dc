#pragma once
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include "core/utils/ArrivalMap.h"
#include "content/tables/AllianceTables.h"
#include "game/alliance/AllianceVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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
    ZR::OutsideText player_name;
    int32_t player_icon { 0 };
    int32_t march_type { 0 };
    // As the server listed them: the troop grids follow this order.
    ZR::ArrivalIdCounts troops;
    int32_t start_time { 0 };
    int32_t end_time { 0 };
    int32_t TroopCount { 0 };
    bool isExtended { false };
    int32_t dragon_type { -1 };
    int32_t dragon_level { 0 };

    void Seed(const ZRServer::AllianceJoinMemberVO& member);
    int32_t leftTime() const;
    int32_t duration() const;
    std::string statusDesc() const;
    bool IsMarching() const;
};

// One line of a building's effects; the value carries its "%" (none on an empty value).
struct AllianceBuildingBuffVO {
    AllianceBuildingBuffVO(int32_t id, std::string title, std::string desc, const std::string& value, bool debuff)
        : title(std::move(title)), desc(std::move(desc)), value(value.empty() ? std::string() : value + "%"), isDeBuff(debuff), effectId(id) { }
    std::string title;
    std::string desc;
    std::string value;
    bool isDeBuff { false };
    int32_t effectId { 0 };
};

// The building_type list of the territory request, and the kinds of building.
enum class AllianceBuildingType : int32_t {
    RESOOURCE_SITE = -1,
    CITY = 1,
    FLAG = 2,
    TOWER = 3,
};

enum class AllianceBuildingStatus : int32_t {
    BUILDING = 0,
    NOT_FINISH = 1,
    TROOP_RESIDE = 2,
    NO_TROOP_RESIDE = 3,
    DAMAGED = 4,
    REPAIRING = 5,
    BE_ATTACK = 6,
};

// The client's record of one alliance territory building (the alliance city, a flag, the
// resource tower) or of one kind of alliance resource site: its copied fields, the seed
// from a server record, and what the map derives from them.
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
    ZR::OutsideText occupier_player_name;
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
    ZR::ArrivalMap<std::string, ZR::OutsideText> slotsSpecial;
    int32_t troops_num { 0 };
    int32_t troops_capacity { 0 };
    std::vector<ZR::OutsideText> slotsSpecialList;
    std::vector<AllianceBuildingMember> joinMembers;
    int32_t job_left_seconds { 0 };
    int32_t job_start_time { 0 };
    int32_t job_end_time { 0 };
    int32_t to_value { 0 };
    std::shared_ptr<AllianceVO> owner_alliance;
    std::shared_ptr<AllianceVO> occupier_alliance;
    int32_t resource_site_count { 0 };
    // Declared for the views; this record does not fill them.
    std::map<int32_t, int32_t> effects;
    std::map<int32_t, int32_t> debuffs;
    int32_t apply_resource_site_count { 0 };

    static constexpr int32_t RESOURCE_SITE = -1;
    static constexpr int32_t haveBuilding = 10;

    bool IsCity() const { return typeId == CITY; }
    bool IsFlag() const { return typeId == FLAG; }
    bool IsTower() const { return typeId == TOWER; }
    bool isResourceSite() const { return type == RESOURCE_SITE && typeId >= FIRST_SITE && typeId <= LAST_SITE; }
    // Placed on the map.
    bool HavePlace() const { return place_time >= 1 && x >= 0 && y >= 0; }
    // The territory radius in cells: 3 for the city and the resource tower, 1 for a
    // flag, 0 for anything else.
    int32_t r() const { return IsCity() || IsTower() ? 3 : IsFlag() ? 1 : 0; }
    // The translated name of a building type: city, flag, resource tower; the city's for
    // any other.
    static std::string GetBuildingNameByTypeId(int32_t typeId);
    std::string buildingName() const { return GetBuildingNameByTypeId(typeId); }
    // Placed, and finished after it was placed.
    bool HaveDone() const { return place_time < create_done_time && x > 0 && y > 0; }
    // Finished, with a defence value below its total.
    bool IsDamaged() const { return create_done_time > 0 && buildingValue < TotalDefenseValue(); }
    bool IsNotFinish() const { return CurrentStatus() == AllianceBuildingStatus::NOT_FINISH; }
    // A member stationed with troops; with none, whether no other alliance occupies it.
    bool HaveTroops() const;
    int64_t TotalTroops() const;
    // The player is among the members.
    bool cantRally() const;
    // The last member's job; 0 without members.
    int64_t rallyJobID() const { return joinMembers.empty() ? 0 : joinMembers.back().job_id; }
    // Ownership against the player's alliance.
    bool IsSameAlliance() const;
    bool IsOccupyBySameAlliance() const;
    bool IsOccupyByOther() const;
    bool IsOccupyBySelf() const;
    AllianceBuildingStatus CurrentStatus() const;
    // The translated texts of the status.
    std::string statusDesc() const;
    std::string troopDesc() const;
    std::string bannerDesc() const;
    std::string TapJoinDesc() const;
    std::string buildSpeedDesc() const;
    std::string statusico() const;
    // The job's countdown while building, repairing or attacked; empty otherwise.
    std::string FormatStatusTime() const;
    // "value/total", both with thousands separators.
    std::string FormatValue(int32_t value) const;
    std::string FormatValue() const { return FormatValue(buildingValue); }
    int32_t leftTime() const;
    // The defence value now: moving from buildingValue to to_value while a build or repair
    // job runs.
    int32_t leftBuildValue() const;
    // BUILDING_VALUE of the static row of the type id; 0 without one.
    int32_t TotalDefenseValue() const;
    int32_t CurrentDefenseValue() const { return buildingValue; }
    int32_t leftValue() const { return HaveTroops() ? TotalDefenseValue() - haveBuilding : TotalDefenseValue(); }
    // The static row of the type id; none (and looked up again next time) without one.
    std::shared_ptr<const AllianceBuildingGDS> gds() const;
    // Built once: the tower's four site lines, else the row's effects then its debuffs.
    const std::vector<AllianceBuildingBuffVO>& Buffs() const;
    // Of the site kinds 4 to 7 only; 0 for any other.
    int32_t need_loyalty() const;
    int32_t site_upper() const;
    // The tower's extra function is open to the alliance; true for anything else.
    bool isUnlockExtra() const;

    // A resource-site record refreshes only its kind, site count and alliance; any other
    // takes every field, the members (only the first with a dragon keeps it) and the two
    // alliances (null when not sent).
    void Seed(const ZRServer::AllianceBuildingResultVO& building);

private:
    mutable std::shared_ptr<const AllianceBuildingGDS> m_gds;
    mutable std::optional<std::vector<AllianceBuildingBuffVO>> m_buffs;
};
using AllianceBuildingPtr = std::shared_ptr<AllianceBuildingVO>;

}
