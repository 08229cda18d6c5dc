/*
 * Fills a world-map cell record from server objects and answers questions about it: owner,
 * alliance, terrain, title and visibility. Seed checks the place, copies the plain fields, then
 * builds the attached building, throne and merchant records from them. The queries store nothing;
 * they compare those fields with the current state of the player, fog, dragon and kingdom proxies,
 * so an answer can change while the record does not. Where a proxy is tested for null, its absence
 * gives a neutral result such as 0, false or a zero origin.
 */
#include "game/map/MapCellVO.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/map/MapConstants.h"
#include "core/records/ZRGameVO.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceVO.h"
#include "game/catalogue/ServerProxy.h"
#include "game/city/CityProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MapMerchantVO.h"
#include "game/march/MonsterProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "game/war/ThroneVO.h"
#include "net/records/MapRecords.h"
#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

namespace ZRClient {

namespace {

// The king's state is also a title state: 7 - 6 = 1, the value of KING_TITLE.
constexpr int32_t KING_STATE = 7;
constexpr int32_t FIRST_TITLE_STATE = 6;
constexpr int32_t LAST_TITLE_STATE = 22;
constexpr int32_t KING_TITLE = 1;
constexpr int32_t CASTLE_BUILDING = 1;

// Covers the same five types as MAPRESOURCES. A resource type added there needs a row here too, or
// objTypeSpriteName returns an empty name for it.
constexpr std::pair<MapTypeConstants, const char*> RESOURCE_ICONS[] = {
    { MapTypeConstants::FOOD, "ico_food" },
    { MapTypeConstants::WOOD, "ico_wood" },
    { MapTypeConstants::STONE, "ico_stone" },
    { MapTypeConstants::ORE, "ico_ore" },
    { MapTypeConstants::GOLD, "ico_gold" },
};

int32_t Wrap(int64_t v) { return ZR::Hex::detail::Wrap(v); }

MapCoord KingdomOrigin(int32_t kid)
{
    const auto servers = ServerProxy::Instance();
    return servers ? servers->GetOffsetCoordByKid(kid) : MapCoord::zero;
}

int32_t MyPlayerId()
{
    const auto player = PlayerProxy::Instance();
    // 0 stands for no player, but also for a cell without an owner, so a caller must rule out 0
    // before it takes equal ids for ownership.
    return player ? player->playerId() : 0;
}

int64_t MyAllianceId()
{
    const auto player = PlayerProxy::Instance();
    return player ? player->allianceID() : 0;
}

std::shared_ptr<AllianceVO> NewAlliance(int64_t id, const ZR::OutsideText& name, const ZR::OutsideText& tag, const std::string& icon)
{
    auto alliance = std::make_shared<AllianceVO>();
    alliance->Id = id;
    alliance->Name = name;
    alliance->tag = tag;
    alliance->badge = AllianceBadgeVO(icon);
    return alliance;
}

// MAX_LEVEL of building 1, the level that scouting shows for thrones and alliance buildings.
int32_t CastleMaxLevel()
{
    // No catalogue, no row and a failed lookup all give 0; only the exception is logged, and it
    // does not reach the caller.
    const auto gds = GDSManager::Instance();
    if (!gds)
        return 0;
    try {
        if (const auto row = gds->GetBuildingGDS(CASTLE_BUILDING))
            return row->MAX_LEVEL;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("MapCellVO: building 1: ") + e.what());
    }
    return 0;
}

}

MapCellVO::MapCellVO(int32_t localX, int32_t localY, int32_t kid)
{
    Seed(localX, localY, kid);
}

void MapCellVO::Seed(int32_t x, int32_t y, int32_t kingdom)
{
    kid = kingdom;
    offsetCoord = KingdomOrigin(kingdom);
    localX = x;
    localY = y;
}

bool MapCellVO::IsInKingdom(int64_t x, int64_t y, int32_t kingdom)
{
    int64_t maxX = MapConstants::MAX_X, maxY = MapConstants::MAX_Y;
    if (const auto servers = ServerProxy::Instance())
        if (const auto k = servers->GetServerById(kingdom); k && k->x_max >= k->x_min && k->y_max >= k->y_min) {
            // Local coordinates start at 0, so the kingdom's span is the upper bound: x_min 800
            // and x_max 1299 allow 0 to 499. The list can only narrow the map's own limit, and a
            // row with its bounds reversed is ignored.
            maxX = std::min<int64_t>(maxX, int64_t { k->x_max } - k->x_min);
            maxY = std::min<int64_t>(maxY, int64_t { k->y_max } - k->y_min);
        }
    return x >= 0 && y >= 0 && x <= maxX && y <= maxY;
}

bool MapCellVO::Seed(const ZRServer::ApiSceneObj& obj, int32_t kingdom)
{
    // The cell cache files a cell by its local place: one from elsewhere would sit in a
    // slot it does not name.
    if (!IsInKingdom(obj.x, obj.y, kingdom)) {
        ZRLog::PrintfWarning("MapCellVO: object " + std::to_string(obj.obj_id) + " at (" + std::to_string(obj.x) + ", " + std::to_string(obj.y)
            + ") lies outside kingdom " + std::to_string(kingdom) + ", refused");
        return false;
    }
    kid = kingdom;
    offsetCoord = KingdomOrigin(kingdom);
    obj_id = obj.obj_id;
    obj_type = obj.obj_type;
    obj_typeid = obj.obj_typeid;
    localX = obj.x;
    localY = obj.y;
    playerId = obj.player_id;
    _playerName = obj.player_name;
    level = obj.level;
    kind = static_cast<ResourceKindConstants>(obj.kind);
    city_level = obj.city_level;
    name = obj.name;
    states = obj.states;
    alliance_id = obj.alliance_id;
    alliance_name = obj.alliance_name;
    alliance_tag = obj.alliance_tag;
    alliance_icon = obj.alliance_icon;
    building_value = obj.building_value;
    place_time = obj.place_time;
    done_time = obj.done_time;
    skin = obj.skin;
    from_world_id = obj.from_world_id;

    // This test and the merchant tests below read obj_type and obj_typeid from the record, so they
    // have to follow the copying above.
    if (isAllianceBuilding()) {
        building = std::make_shared<AllianceBuildingVO>();
        building->id = obj_id;
        building->alliance_id = alliance_id;
        building->occupier_player_id = obj.occupier_player_id;
        building->occupier_player_name = obj.occupier_player_name.Raw();
        building->type = obj_type;
        building->typeId = obj_typeid;
        // A building that nobody named carries its alliance's name.
        building->name = (name.empty() ? alliance_name : name).Raw();
        building->x = localX;
        building->y = localY;
        building->level = level;
        building->buildingValue = building_value;
        building->states = obj.states;
        building->place_time = place_time;
        building->create_done_time = done_time;
        building->owner_alliance = NewAlliance(alliance_id, alliance_name, alliance_tag, alliance_icon);
        if (const auto& occupier = obj.occupier_alliance) {
            building->occupier_alliance_id = occupier->alliance_id;
            building->occupier_alliance = NewAlliance(occupier->alliance_id, occupier->alliance_name, occupier->alliance_tag, occupier->alliance_icon);
        } else {
            building->occupier_alliance_id = 0;
        }
    } else {
        // The record is reused for other objects, so each attached record is either rebuilt or
        // cleared; otherwise a former building would stay on a plain cell.
        building = nullptr;
    }

    const auto& occupier = obj.occupier_alliance;
    // Set for any kind of object. An alliance building gets a separate AllianceVO of its own
    // above, so a change to one does not show in the other.
    occupyAlliance = occupier ? NewAlliance(occupier->alliance_id, occupier->alliance_name, occupier->alliance_tag, occupier->alliance_icon) : nullptr;

    if (obj.throne_detail) {
        throne = std::make_shared<ThroneVO>();
        throne->SeedDetails(*obj.throne_detail);
    } else {
        throne = nullptr;
    }

    if (IsMapMerchant() || IsMapMerchantStation()) {
        merchant = std::make_shared<MapMerchantVO>();
        merchant->id = obj.gen_id;
        merchant->coc_id = obj.coc_id;
        merchant->obj_id = obj_id;
        merchant->status = static_cast<MapMerchantStatus>(obj.status);
        merchant->buyRadius = obj.buy_radius;
        merchant->startTime = obj.start_time;
        merchant->endTime = obj.end_time;
    } else {
        merchant = nullptr;
    }
    return true;
}

void MapCellVO::ToNormalTile()
{
    obj_id = 0;
    obj_type = static_cast<int32_t>(MapTypeConstants::NONE);
    obj_typeid = -1;
    level = -1;
    // Has to be cleared along with the type, as isOccupyTile takes an empty cell with an owner for
    // an occupied one.
    playerId = 0;
    _playerName.clear();
    states.reset();
    skin = 0;
    isShowTeleportAni = false;
}

// With a kingdom origin of 800, local 5 is world 805. The sum is made in 64 bits because the
// addition could overflow 32.
int32_t MapCellVO::worldx() const { return Wrap(int64_t { localX } + offsetCoord.x); }
int32_t MapCellVO::worldy() const { return Wrap(int64_t { localY } + offsetCoord.y); }

int32_t MapCellVO::Distance(int32_t x, int32_t y) const
{
    return MapCoord(localX, localY).Distance(MapCoord(x, y));
}

bool MapCellVO::isResource() const
{
    return std::find(MAPRESOURCES.begin(), MAPRESOURCES.end(), obj_type) != MAPRESOURCES.end();
}

bool MapCellVO::IsFogTower() const { return isMonster() && MonsterProxy::isFogTower(obj_typeid); }
bool MapCellVO::IsMapMerchant() const { return isMonster() && MonsterProxy::isMapMerchant(obj_typeid); }
bool MapCellVO::IsMapMerchantStation() const { return isMonster() && MonsterProxy::isMapMerchantStation(obj_typeid); }

bool MapCellVO::isKing() const
{
    return isCity() && states && std::find(states->begin(), states->end(), KING_STATE) != states->end();
}

bool MapCellVO::isOccupyTile() const
{
    return (isReside() || IsEmpty()) && playerId != 0;
}

ZR::OutsideText MapCellVO::playerName() const
{
    // The brackets and the client's word are plain text too: the whole prints as it stands.
    if (IsFogTower())
        return Utils::AddBrackets(alliance_tag.Raw(), _playerName.Raw());
    if (IsBySelfOccupy())
        return ZR::Translate("common.mycastle");
    return _playerName;
}

bool MapCellVO::IsBySelfOccupy() const
{
    return playerId != 0 && playerId == MyPlayerId();
}

bool MapCellVO::isSelfTower() const
{
    return IsFogTower() && playerId == MyPlayerId();
}

// The owner decides when there is one; the alliance counts only for cells without an owner. With
// playerId 0, alliance 5 and the player in alliance 9 the answer is true, and also when the player
// has no alliance, since 5 differs from 0.
bool MapCellVO::IsByOtherPlayerOccupy() const
{
    if (playerId != 0)
        return playerId != MyPlayerId();
    if (alliance_id > 0)
        return alliance_id != MyAllianceId();
    return false;
}

bool MapCellVO::IsSameAlliance() const
{
    const int64_t mine = MyAllianceId();
    // Without the test for mine above 0, a player and a cell that both have no alliance would
    // match as 0 and 0.
    return mine > 0 && mine == alliance_id;
}

int32_t MapCellVO::titleType() const
{
    if (!states)
        return -1;
    // Searches from the back, so the latest entry wins: states 2, 8 and 10 give 10 - 6 = 4.
    const auto last = std::find_if(states->rbegin(), states->rend(), [](int32_t v) { return v >= FIRST_TITLE_STATE && v <= LAST_TITLE_STATE; });
    return last == states->rend() ? -1 : *last - FIRST_TITLE_STATE;
}

int32_t MapCellVO::soutLevel() const
{
    if (isCity())
        return level;
    if (isThrone() || isThroneTower() || isAllianceBuilding())
        return CastleMaxLevel();
    return city_level;
}

bool MapCellVO::IsIce() const { return MapConstants::IsIce(type); }
bool MapCellVO::IsFire() const { return MapConstants::IsFire(type); }
bool MapCellVO::IsGrass() const { return MapConstants::Contains(MapConstants::grassTypes, type); }
// Snow, sand and lake are matched by the thousands of the terrain id: 12034 is looked up as 12.
// Grass above compares the whole id.
bool MapCellVO::IsSnow() const { return MapConstants::Contains(MapConstants::snowTypes, type / 1000); }
bool MapCellVO::IsSand() const { return MapConstants::Contains(MapConstants::sandTypes, type / 1000); }
bool MapCellVO::IsLake() const { return MapConstants::Contains(MapConstants::watertypes, type / 1000); }
bool MapCellVO::IsTree() const { return MapConstants::Contains(MapConstants::treeTypes, dectype); }

bool MapCellVO::IsStone() const
{
    // Ids up to 100 are looked up as they are, larger ones without their last two digits: 100
    // stays 100, while 1203 becomes 12.
    return MapConstants::Contains(MapConstants::stonetypes, dectype <= 100 ? dectype : dectype / 100);
}

bool MapCellVO::IsBlock() const
{
    return IsStone() || IsLake() || MapConstants::IsFire(type);
}

// The cheap terrain test comes first and holds in any kingdom; after it, one reason is enough to
// lift the fog.
bool MapCellVO::IsView() const
{
    if (IsIce() || IsFire())
        return true;
    // Ends the search for other kingdoms, so all reasons below, the king's title and travelling
    // included, work only in the kingdom of ZRGameVO::kid.
    if (kid != ZRGameVO::kid)
        return false;
    const auto fog = MapFogProxy::Instance();
    if (fog && fog->IsInViewPoint(localX, localY))
        return true;
    if (fog && fog->IsMarchTarget(localX, localY))
        return true;
    if ((isResource() || isReside()) && IsBySelfOccupy())
        return true;
    if (isKing())
        return true;
    const auto player = PlayerProxy::Instance();
    if (player && player->playerVO->title == KING_TITLE)
        return true;
    return IsInKvKTravelingKingdom();
}

bool MapCellVO::IsInKvKTravelingKingdom() const
{
    const auto cross = CrossKVKProxy::Instance();
    const auto city = CityProxy::Instance();
    return cross && city && cross->isTravelingToAnotherKingdom() && kid == city->City.to_world_id;
}

// Does not look at the cell: while there is a travelling dragon, the answer is true for every
// cell.
bool MapCellVO::HaveDragonView() const
{
    const auto dragons = DragonProxy::Instance();
    return dragons && dragons->getTravalDragon() != nullptr;
}

bool MapCellVO::IsInAllianceCityRange() const
{
    const auto territory = AllianceTerritoryProxy::Instance();
    return territory && territory->IsInAllianceCityRange(*this);
}

std::string MapCellVO::objTypeName() const
{
    if (IsEmpty())
        return "";
    const auto typeName = MapTypeName(obj_type);
    // A type without a known name falls back to its number, so type 99 would ask for the key
    // "common.99.name".
    return ZR::Translate("common." + (typeName ? *typeName : std::to_string(obj_type)) + ".name");
}

std::string MapCellVO::objTypeSpriteName() const
{
    for (const auto& [t, icon] : RESOURCE_ICONS)
        if (Is(t))
            return icon;
    return "";
}

bool MapCellVO::Equals(const MapCellVO& other) const
{
    // Kingdom, owner and states are not compared, so two records that differ only in those count
    // as equal.
    return type == other.type && obj_id == other.obj_id && obj_type == other.obj_type && localX == other.localX && localY == other.localY
        && level == other.level;
}

size_t MapCellVO::GetHashCode() const
{
    return std::hash<const void*> {}(this);
}

}
