#pragma once
#include "core/map/MapCoord.h"
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include "core/utils/ArrivalMap.h"
#include "core/utils/FlatMap.h"
#include "game/map/MapTypeConstants.h"
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZRServer {
struct ApiSceneObj;
}
struct MapMerchantVO;

namespace ZRClient {

struct AllianceBuildingVO;
struct AllianceVO;
struct ThroneVO;

// One world-map cell: where it is (kingdom, local coordinate, the kingdom's origin), its
// terrain (from the terrain library), and the object on it as the server last described
// it. The cell cache reuses a few of these as the view moves; everything a reply put
// here is outside data and is only read through checked derivations.
class MapCellVO final : public ZRClientVO {
public:
    // What a tile detail reply and the marches put on a cell.
    struct ExtraInfo {
        // Resources in the field (as of start_time while someone gathers there).
        int32_t total { 0 };
        int32_t load { 0 };
        // Resource units an hour.
        int32_t speed { 0 };
        int32_t speed_base { 0 };
        // Server seconds: the gathering, building or monster's lifetime.
        int32_t start_time { 0 };
        int32_t end_time { 0 };
        // An alliance building's value at start_time and at end_time.
        int32_t from_value { 0 };
        int32_t to_value { 0 };
        // Troop type key to count; absent or empty while nobody is there.
        // In the order the server listed them.
        std::optional<ZR::ArrivalIdCounts> troops;
        int32_t hp { 0 };
        int32_t attackTime { 0 };
        int32_t streakLevel { 0 };
        int32_t res_amount { 0 };
        int32_t res_amount_got { 0 };
        int32_t dragon_type { -1 };
        int32_t dragon_level { 0 };

        int32_t res_total() const;
        // Gathered since start_time.
        int32_t haveGethed() const;
        // total, less what was gathered while troops are there.
        int32_t leftRes() const;
        int32_t leftTime() const;
        // The building value now, interpolated in single precision and truncated; -1 once
        // less than a second is left.
        int32_t leftBuildValue() const;
    };

    // The resource object types: FOOD, WOOD, ORE, STONE, GOLD.
    static constexpr std::array<int32_t, 5> MAPRESOURCES { 4, 5, 7, 6, 8 };

    int32_t from_world_id { 0 };
    int32_t kid { 0 };
    // Base terrain and decoration ids, set by the cell cache.
    int32_t type { 0 };
    int32_t dectype { 0 };
    int64_t obj_id { 0 };
    // A MapTypeConstants value.
    int32_t obj_type { static_cast<int32_t>(MapTypeConstants::NONE) };
    int32_t obj_typeid { -1 };
    int32_t localX { 0 };
    int32_t localY { 0 };
    // -1 once the cell was emptied.
    int32_t level { 0 };
    ResourceKindConstants kind {};
    // What players named: the object, its owner and the owner's alliance.
    ZR::OutsideText name;
    int32_t city_level { 0 };
    // As received; on a castle 6 to 22 carry a title (title - 6) and 7 marks the king.
    std::optional<std::vector<int32_t>> states;
    int32_t playerId { 0 };
    ZR::OutsideText _playerName;
    // 0 or below: none.
    int64_t alliance_id { 0 };
    ZR::OutsideText alliance_name;
    ZR::OutsideText alliance_tag;
    std::string alliance_icon;
    int32_t building_value { 0 };
    int32_t place_time { 0 };
    int32_t done_time { 0 };
    std::shared_ptr<AllianceBuildingVO> building;
    std::shared_ptr<ThroneVO> throne;
    std::shared_ptr<MapMerchantVO> merchant;
    std::shared_ptr<AllianceVO> occupyAlliance;
    int32_t skin { 0 };
    ExtraInfo extraInfo;
    // The origin of the cell's kingdom: world = local + origin.
    MapCoord offsetCoord;
    // Set on the player's castle after a relocation until the arrival effect has played.
    bool isShowTeleportAni { false };

    MapCellVO() = default;
    MapCellVO(int32_t localX, int32_t localY, int32_t kid);

    // Moves the record to the local cell of kingdom kid (origin (0, 0) for a kingdom the
    // list does not know); terrain and object stay.
    void Seed(int32_t localX, int32_t localY, int32_t kid);
    // Copies a server object into the record; terrain, detail block and the teleport flag
    // stay. An object outside kingdom kid is refused (logged with its id and place), the
    // record left as it was: false.
    bool Seed(const ZRServer::ApiSceneObj& obj, int32_t kid);
    // A local coordinate of kingdom kid: 0 to 799 each, and within the kingdom list's span
    // (x_min..x_max, y_min..y_max) where it names the kingdom.
    static bool IsInKingdom(int64_t localX, int64_t localY, int32_t kid);
    // Empties the object; alliance, names, times and the attached records stay until the
    // next object is seeded.
    void ToNormalTile();

    int32_t worldx() const;
    int32_t worldy() const;
    // Hex distance between local coordinates; no wrapping.
    int32_t Distance(int32_t x, int32_t y) const;

    // Object kind.
    bool IsEmpty() const { return Is(MapTypeConstants::NONE); }
    bool isCity() const { return Is(MapTypeConstants::CITY); }
    bool isMonster() const { return Is(MapTypeConstants::MONSTER); }
    bool isReside() const { return Is(MapTypeConstants::RESIDE); }
    bool isThrone() const { return Is(MapTypeConstants::THRONE); }
    bool isThroneTower() const { return Is(MapTypeConstants::THRONE_TOWER); }
    bool isAllianceBuilding() const { return Is(MapTypeConstants::ALLIANCE_BUILDING); }
    bool isCampsite() const { return Is(MapTypeConstants::CAMPSITE); }
    bool isAllianceCampsite() const { return Is(MapTypeConstants::ALLIANCE_CAMPSITE); }
    bool isResource() const;
    bool isAllianceResourceSite() const { return isResource() && kind == ResourceKindConstants::ALLIANCE; }
    bool isMonsterDropRes() const { return isResource() && kind == ResourceKindConstants::MON_DROP; }
    bool IsFogTower() const;
    bool IsMapMerchant() const;
    bool IsMapMerchantStation() const;
    bool isKing() const;
    bool isOccupyTile() const;

    // Owner and alliance, against the player's own id and alliance.
    // A fog tower's reads "(tag)name"; the player's own castle the translated word.
    ZR::OutsideText playerName() const;
    void playerName(ZR::OutsideText value) { _playerName = std::move(value); }
    bool IsOccupy() const { return playerId != 0; }
    bool IsBySelfOccupy() const;
    bool isSelfTower() const;
    bool IsByOtherPlayerOccupy() const;
    bool IsSameAlliance() const;
    bool HaveAlliance() const { return alliance_id > 0; }
    // The last state 6 to 22 less 6; -1 with none.
    int32_t titleType() const;
    // The level scouting uses.
    int32_t soutLevel() const;

    // Terrain.
    bool IsIce() const;
    bool IsFire() const;
    bool IsGrass() const;
    bool IsSnow() const;
    bool IsSand() const;
    bool IsLake() const;
    bool IsTree() const;
    bool IsStone() const;
    // Cannot be occupied, relocated to or built on.
    bool IsBlock() const;

    // Out of the fog of war.
    bool IsView() const;
    bool IsFog() const { return !IsView(); }
    bool IsInKvKTravelingKingdom() const;
    bool HaveDragonView() const;
    bool IsInAllianceCityRange() const;

    // The translated kind name; empty for NONE.
    std::string objTypeName() const;
    // The icon of a resource field; empty for anything else.
    std::string objTypeSpriteName() const;

    // The same terrain, object, cell and level.
    bool Equals(const MapCellVO& other) const;
    // By identity, like the record it is.
    size_t GetHashCode() const;

private:
    bool Is(MapTypeConstants t) const { return obj_type == static_cast<int32_t>(t); }
};

}
