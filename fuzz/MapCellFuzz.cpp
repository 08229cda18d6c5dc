// A map object as the server sends it: read, seeded into the cached cell at its place and
// into the cell at its route start, every derivation of the cell read, the territories,
// lines, throne crossing and route built from its coordinates, and the cell emptied. The
// world has two kingdoms (the second before its throne contest), the player, monster types
// of every kind and a small terrain library.
#include "fuzz/FuzzTarget.h"
#include "content/GDSManager.h"
#include "content/resources/MapLib.h"
#include "content/tables/GDS.h"
#include "core/json/JsonUtil.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "game/catalogue/ServerProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapVO.h"
#include "game/player/PlayerProxy.h"
#include "net/records/MapRecords.h"
#include <memory>
#include <string>

namespace {

// Builds one small world per process, then reads each input as a scene object and runs it through
// a map cache of its own. The world is reached through the facade, the resource registry and
// static fields, so it outlives the single input, while the cache and its cells do not. Within a
// run the cells are seeded first, then read, then used for the territories, and emptied last. The
// line and route checks use just the object's coordinates and do not depend on the cache.
std::shared_ptr<ZRClient::ServerVO> Kingdom(int32_t id, int32_t xMin, int32_t contest)
{
    auto k = std::make_shared<ZRClient::ServerVO>();
    k->world_id = id;
    k->x_min = xMin;
    k->y_min = 0;
    // The bounds are inclusive and span 800 columns: xMin 0 ends at 799 and xMin 800 at 1599, so
    // the two kingdoms neither overlap nor leave a gap.
    k->x_max = xMin + 799;
    k->y_max = 799;
    k->has_throne_contest = contest;
    return k;
}

void MakeWorld()
{
    auto& facade = ZR::MVC::Facade::Instance();
    auto gds = std::make_shared<GDSManager>();
    std::string monsters = "ID,TYPE,LEVEL,AVATAR,NAME,BUY_RADIUS,HP_MAX,LIFE_TIME,DEFENSE,STAMINA_COST,HP_PERCENT_H,HP_PERCENT_L,EXP_H,"
                           "EXP_L,BUILD_COST,ITEM_DROP,RANDOM_DROP,H_NUM_DROP1,L_NUM_DROP1,H_PER_DROP1,L_PER_DROP1,MATERIAL_ID,"
                           "MATERIAL_NUM,MATERIAL_RANDOM,ALLIANCE_GIFT\n";
    // Gives monsters 101 to 104 the types 1 to 4, with all other fields alike. The row has 25
    // fields for the 25 header names, empty from BUILD_COST to L_NUM_DROP1 and at ALLIANCE_GIFT; a
    // new column must be added to both strings at the same place.
    for (int type = 1; type <= 4; ++type)
        monsters += std::to_string(100 + type) + "," + std::to_string(type) + ",1,11,m,0,1000,3600,50,5,80,20,10,5,,,,,,0,0,0,0,0,\n";
    gds->SetGDSText(GDS::GDS_monster, monsters);
    gds->SetGDSText(GDS::GDS_buildings, "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n1,Castle,0,1,1,25\n");
    facade.RegisterProxy(gds);
    auto servers = std::make_shared<ServerProxy>();
    servers->servers = { Kingdom(1, 0, 1), Kingdom(2, 800, 0) };
    facade.RegisterProxy(servers);
    auto player = std::make_shared<PlayerProxy>();
    facade.RegisterProxy(player);
    player->playerVO->id = 7;
    player->playerVO->setAllianceID(70);
    // The two ids differ, so code that takes one for the other does not get the right answer by
    // chance.
    ZRGameVO::kid = 1;
    ZRGameVO::CurrentKid = 2;
    Settings::SetServerTime(1'700'000'000);

    auto lib = std::make_shared<MapLib>();
    // Fills both arrays to the same length. Entry 151, for example, gets 151 % 150 = 1 in rawData
    // and, being odd, 7003 in rawDecData.
    for (int32_t i = 0; i < static_cast<int32_t>(MapLib::ENTRIES); ++i) {
        lib->rawData.push_back(i % 150);
        lib->rawDecData.push_back(i % 2 ? 7003 : 40);
    }
    // Registered under the path MapVO itself names, so a lookup by that path can be met from
    // memory.
    engine::Resources::Register<MapLib>(std::string(ZRClient::MapVO::LIB_PATH), lib);
}

// Also called on cells whose Seed refused the object, so the getters must cope with a cell that
// was never filled as well as with a seeded one.
void ReadEverything(const ZRClient::MapCellVO& cell)
{
    (void)cell.worldx();
    (void)cell.worldy();
    (void)cell.Distance(399, 399);
    (void)cell.isResource();
    (void)cell.isAllianceResourceSite();
    (void)cell.isMonsterDropRes();
    (void)cell.IsFogTower();
    (void)cell.IsMapMerchant();
    (void)cell.IsMapMerchantStation();
    (void)cell.isKing();
    (void)cell.isOccupyTile();
    (void)cell.playerName();
    (void)cell.IsBySelfOccupy();
    (void)cell.isSelfTower();
    (void)cell.IsByOtherPlayerOccupy();
    (void)cell.IsSameAlliance();
    const int32_t title = cell.titleType();
    fuzz::Check(title >= -1 && title <= 16, "a title is a state 6 to 22 less 6, or -1");
    (void)cell.soutLevel();
    (void)cell.IsBlock();
    (void)cell.IsTree();
    (void)cell.IsGrass();
    (void)cell.IsSnow();
    (void)cell.IsSand();
    (void)cell.IsView();
    (void)cell.HaveDragonView();
    (void)cell.IsInAllianceCityRange();
    (void)cell.objTypeName();
    (void)cell.objTypeSpriteName();
    const auto& info = cell.extraInfo;
    (void)info.res_total();
    (void)info.leftRes();
    (void)info.leftBuildValue();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The comma expression puts MakeWorld into the initialiser of a local static, so it runs on
    // the first input and not again.
    static const bool world = (MakeWorld(), true);
    (void)world;

    ZRServer::ApiSceneObj obj;
    if (!JsonUtil::FillObject(fuzz::Text(data, size), obj, "fuzz"))
        return 0;

    ZRClient::MapVO cache;
    auto isLocal = [](const ZRClient::MapCellVO& c) { return c.localX >= 0 && c.localX <= 799 && c.localY >= 0 && c.localY <= 799; };
    // The coordinates come straight from the input and may be negative or far off the map; GetCell
    // must still return a cell with local coordinates from 0 to 799.
    auto cell = cache.GetCell(obj.x, obj.y);
    fuzz::Check(cell && isLocal(*cell), "a cached cell is local");
    // Kept before Seed, which may change the cell's coordinates, so that a refusal can be checked
    // against the old place.
    const int32_t slotX = cell->localX, slotY = cell->localY;
    const bool seeded = cell->Seed(obj, cell->kid);
    fuzz::Check(isLocal(*cell), "a cached cell stays local after seeding");
    fuzz::Check(seeded ? cell->localX == obj.x && cell->localY == obj.y : cell->localX == slotX && cell->localY == slotY,
        "a seeded cell is where its object is, a refused one where it was");
    // Copied by hand so that the resource and build values read next are worked out from input
    // numbers, extremes included. Both to_value and total take hp.
    cell->extraInfo.speed = obj.speed_t;
    cell->extraInfo.start_time = obj.start_time;
    cell->extraInfo.end_time = obj.end_time;
    cell->extraInfo.from_value = obj.building_value;
    cell->extraInfo.to_value = obj.hp;
    cell->extraInfo.total = obj.hp;
    cell->extraInfo.troops = obj.troops;
    ReadEverything(*cell);
    auto start = cache.GetCell(obj.start_x, obj.start_y);
    // The object need not belong at this cell, and the cell may be the one seeded above if the
    // coordinates match. Accepted or refused, the cell must stay local.
    start->Seed(obj, start->kid);
    fuzz::Check(isLocal(*start), "a cached cell stays local after seeding");
    ReadEverything(*start);
    (void)cache.GetCell(800 + 399, 399);

    // Must follow the seeding, since the territories are gathered from what the cache holds.
    cache.UpdateTerritory();
    for (const auto* list : { &cache.GetMerchantTerritory(), &cache.GetAllianceBuildingTerritory() })
        for (const auto& area : *list) {
            const size_t n = static_cast<size_t>(MapCoord::MAX_RADIUS);
            // A hexagonal area of radius n has 3n(n + 1) + 1 cells: for n = 2 that is 1 + 6 + 12 =
            // 19.
            fuzz::Check(area.mergeList.size() <= 3 * n * (n + 1) + 1, "an area is no wider than the largest radius");
        }

    const MapCoord from(obj.start_x, obj.start_y), to(obj.end_x, obj.end_y);
    const auto line = ZRClient::MapVO::GetDrawLineList(from, to);
    // Both ends count, so a distance of 4 gives 5 cells. An empty line is accepted too.
    fuzz::Check(line.empty() || line.size() == static_cast<size_t>(from.Distance(to)) + 1, "a line holds its distance and one cells");
    fuzz::Check(ZRClient::MapVO::GetThroneSides(from, to).size() <= 2, "a line has at most two throne sides");
    (void)ZRClient::MapVO::GetThroneSidePointLength(from, to);
    // The size is 3 even when start and end are the same cell.
    fuzz::Check(ZRClient::MapVO::FindPath(from, to).size() == 3, "a route is start, corner and end");

    cell->ToNormalTile();
    fuzz::Check(cell->IsEmpty() && !cell->states, "an emptied cell holds nothing");
    // The grid corner is input as well and may name a grid the cache does not hold.
    cache.ClearByGrids({ { obj.corner_x, obj.corner_y } });
    cache.Clear();
    return 0;
}
