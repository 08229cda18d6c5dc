// The cell cache: slots and take-overs, terrain, the placeholder throne, clearing,
// routes, throne crossings and territories.
#include "game/map/MapVO.h"
#include "game/map/MapCellVO.h"
#include "game/march/MapMerchantVO.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/ThroneVO.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using ZRClient::MapCellVO;
using ZRClient::MapVO;

// A new fixture object is made for each test, so each starts with an empty cache. The default
// set-up has two kingdoms side by side: world column 800 is local column 0 of kingdom 2.
class MapVOTest : public maptest::MapTest {
protected:
    // x and y are local to the kingdom of the cell, unlike the world coordinates Place takes. For
    // world cell (801, 5) the object carries (1, 5).
    static ZRServer::ApiSceneObj Obj(MapTypeConstants type, int32_t x, int32_t y, int64_t id = 1)
    {
        ZRServer::ApiSceneObj obj;
        obj.obj_type = static_cast<int32_t>(type);
        obj.obj_id = id;
        obj.x = x;
        obj.y = y;
        return obj;
    }
    // Puts an object on the cached cell of a world cell.
    std::shared_ptr<MapCellVO> Place(const ZRServer::ApiSceneObj& obj, int32_t worldX, int32_t worldY)
    {
        auto cell = cache.GetCell(worldX, worldY);
        // Seed's result is dropped here, so the coordinates in obj have to lie inside the kingdom,
        // else the cell stays without the object. The GetCell above also marks the cache changed,
        // which makes the next UpdateTerritory rebuild.
        cell->Seed(obj, cell->kid);
        return cell;
    }
    // The terrain entry of a local cell, read back from the numbered library.
    int32_t Entry(int32_t x, int32_t y) { return cache.GetBaseLayerType(x, y); }

    MapVO cache;
};

TEST_F(MapVOTest, ACellIsMadeOnceAndMovedWhenAnotherTakesItsSlot)
{
    auto first = cache.GetCell(10, 20);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->localX, 10);
    EXPECT_EQ(first->localY, 20);
    EXPECT_EQ(first->kid, 1);
    // The numbered library holds its own index at each place, so the value tells which entry was
    // read: 10 + 80 * 20 = 1610. The dectype entries are the same index plus 100000.
    EXPECT_EQ(first->type, 10 + 80 * 20);
    EXPECT_EQ(first->dectype, 100000 + 10 + 80 * 20);
    EXPECT_EQ(cache.GetCell(10, 20), first);

    first->Seed(Obj(MapTypeConstants::CITY, 10, 20), 1);
    first->playerId = 55;
    auto moved = cache.GetCell(40, 50); // the same slot: 40 mod 30, 50 mod 30
    // Whoever kept the first pointer now sees cell (40, 50), so a cell pointer is no lasting
    // handle to a place. The city and its player must not survive the move.
    EXPECT_EQ(moved, first);
    EXPECT_EQ(moved->localX, 40);
    EXPECT_EQ(moved->localY, 50);
    EXPECT_TRUE(moved->IsEmpty());
    EXPECT_EQ(moved->playerId, 0);
    EXPECT_EQ(moved->type, 40 + 80 * 50);
    EXPECT_EQ(cache.mapCells[10][20], moved);

    // In the other kingdom the same slot is taken over as well, by its world coordinate.
    auto east = cache.GetCell(800 + 40, 50);
    EXPECT_EQ(east, first);
    // The slot comes from the local coordinate modulo 30. World column 840 taken directly would
    // give slot 0, while local column 40 gives slot 10, the one already in use.
    EXPECT_EQ(east->kid, 2);
    EXPECT_EQ(east->worldx(), 840);
    EXPECT_EQ(east->localX, 40);
}

TEST_F(MapVOTest, AnObjectOutsideItsKingdomIsRefusedAndTheCachedCellKeepsItsPlace)
{
    // A cell is fetched by world coordinates and then offered an object with the same numbers as
    // local ones. For (800, 10) that is a cell of kingdom 2 with local column 0, and the object is
    // refused because 800 lies beyond 799.
    const struct Case {
        int32_t x, y;
        bool taken;
    } cases[] = {
        { 0, 0, true }, { 799, 799, true }, { 110, 1001, false }, { 800, 10, false }, { -5, 10, false }, { 10, -5, false },
        { INT32_MIN, 3, false }, { 3, INT32_MAX, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        LogCapture log;
        auto cell = cache.GetCell(c.x, c.y);
        ASSERT_TRUE(cell);
        // Noted before Seed, to prove that a refused object does not move the cell it was offered
        // to.
        const int32_t x = cell->localX, y = cell->localY;
        EXPECT_EQ(cell->Seed(Obj(MapTypeConstants::CITY, c.x, c.y, 42), cell->kid), c.taken);
        EXPECT_EQ(cell->isCity(), c.taken);
        EXPECT_EQ(cell->localX, x);
        EXPECT_EQ(cell->localY, y);
        EXPECT_TRUE(cell->localX >= 0 && cell->localX <= 799 && cell->localY >= 0 && cell->localY <= 799);
        // The comparison works both ways: a refused object must be logged with its id and place,
        // and an accepted one must not be.
        EXPECT_EQ(log.Has(engine::LogType::Warning, "MapCellVO: object 42 at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") lies outside kingdom " + std::to_string(cell->kid) + ", refused"), !c.taken);
        // Empties the cells, so that no case depends on an object taken in an earlier one.
        cache.Clear();
    }
}

TEST_F(MapVOTest, AKingdomOfASmallerSpanRefusesWhatLiesBeyondIt)
{
    // The bounds are inclusive: 399 and 599 are the last column and row. The list now names
    // kingdom 1 alone, so kingdom 3 falls under the default span.
    servers->servers = { Kingdom(1, 0, 0, 399, 599) };
    EXPECT_TRUE(MapCellVO::IsInKingdom(399, 599, 1));
    EXPECT_FALSE(MapCellVO::IsInKingdom(400, 10, 1));
    EXPECT_FALSE(MapCellVO::IsInKingdom(10, 600, 1));
    EXPECT_TRUE(MapCellVO::IsInKingdom(799, 799, 3)) << "a kingdom the list does not name spans 0 to 799";
    EXPECT_FALSE(MapCellVO::IsInKingdom(800, 0, 3));
}

TEST_F(MapVOTest, WorldCellsOutsideEveryKingdomFallBackToTheOwnKingdom)
{
    auto cell = cache.GetCell(-1, 5);
    // -1 wraps round the 800 columns to 799, so it cannot become a negative index into the slots.
    EXPECT_EQ(cell->localX, 799);
    EXPECT_EQ(cell->localY, 5);
    EXPECT_EQ(cell->kid, 1);
    EXPECT_EQ(cell->worldx(), 799); // the own kingdom's origin: not (-1, 5)
    EXPECT_EQ(cache.mapCells[799 % 30][5], cell);
    // At the ends of the int32_t range careless arithmetic would overflow. The result still has to
    // land within 0 to 799.
    auto extreme = cache.GetCell(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    EXPECT_GE(extreme->localX, 0);
    EXPECT_LE(extreme->localY, 799);
}

TEST_F(MapVOTest, EveryAccessMarksTheCacheChanged)
{
    // UpdateTerritory clears the mark. GetCell sets it even on a hit, because it hands out a
    // pointer through which the caller can change the cell without the cache noticing.
    cache.UpdateTerritory();
    EXPECT_FALSE(cache.isMapCellsChanged);
    cache.GetCell(3, 3);
    EXPECT_TRUE(cache.isMapCellsChanged);
    cache.UpdateTerritory();
    cache.GetCell(3, 3); // a hit
    EXPECT_TRUE(cache.isMapCellsChanged);
}

TEST_F(MapVOTest, TheMiddleHoldsAPlaceholderThroneUntilTheContestIsLaunched)
{
    // With no contest in the kingdom's record, reading the middle cell is enough to put a throne
    // on it that is not launched. No object has to be seeded first.
    servers->servers[0]->has_throne_contest = 0;
    auto middle = cache.GetCell(399, 399);
    EXPECT_TRUE(middle->isThrone());
    ASSERT_TRUE(middle->throne);
    EXPECT_TRUE(middle->throne->IsNotLaunched());
    EXPECT_EQ(middle->localX, 399);
    EXPECT_EQ(middle->kid, 1);
    const auto throne = middle->throne;
    EXPECT_EQ(cache.GetCell(399, 399)->throne, throne); // not seeded twice

    // In kingdom 2 the viewed kingdom's contest decides.
    ZRGameVO::CurrentKid = 2;
    auto east = cache.GetCell(800 + 399, 399);
    // Local (399, 399) of kingdom 2 uses slot (9, 9) like the middle of kingdom 1, so this access
    // moved the very object that middle points to and took its throne away.
    EXPECT_FALSE(east->isThrone());
    ZRGameVO::CurrentKid = 1;

    // Without a kingdom record nothing is placed.
    servers->servers.clear();
    // Emptied by hand first, so that a throne seen afterwards could come from the next access
    // alone.
    middle->ToNormalTile();
    EXPECT_FALSE(cache.GetCell(399, 399)->isThrone());
}

TEST_F(MapVOTest, AThroneFromTheServerIsKept)
{
    // The record would allow the placeholder here, so finding object 77 again shows that a throne
    // already on the cell is not overwritten.
    servers->servers[0]->has_throne_contest = 0;
    auto obj = Obj(MapTypeConstants::THRONE, 399, 399, 77);
    obj.throne_detail = std::make_shared<ZRServer::ApiThroneDetailsVO>();
    obj.throne_detail->state = 2;
    Place(obj, 399, 399);
    auto middle = cache.GetCell(399, 399);
    EXPECT_EQ(middle->obj_id, 77);
    EXPECT_FALSE(middle->throne->IsNotLaunched());
}

TEST_F(MapVOTest, ClearingEmptiesCellsWithObjects)
{
    // Grids are 10 cells wide, so (15, 25) lies in grid (1, 2). The three cells have different
    // slots, hence none takes over another's.
    auto a = Place(Obj(MapTypeConstants::CITY, 5, 5), 5, 5);     // grid (0, 0)
    auto b = Place(Obj(MapTypeConstants::FOOD, 15, 25), 15, 25);  // grid (1, 2)
    auto c = Place(Obj(MapTypeConstants::WOOD, 28, 28), 28, 28);  // grid (2, 2)
    a->alliance_id = 9;
    cache.UpdateTerritory();
    // Grid (7, 7) holds none of the objects and must pass without effect, as must the empty list
    // further down.
    cache.ClearByGrids({ { 1, 2 }, { 2, 2 }, { 7, 7 } });
    EXPECT_TRUE(cache.isMapCellsChanged);
    EXPECT_FALSE(a->IsEmpty());
    EXPECT_TRUE(b->IsEmpty());
    EXPECT_EQ(b->level, -1);
    EXPECT_TRUE(c->IsEmpty());
    cache.ClearByGrids({});
    EXPECT_FALSE(a->IsEmpty());
    cache.Clear();
    EXPECT_TRUE(a->IsEmpty());
    // Clear takes the object off the cell but leaves alliance_id as it was.
    EXPECT_EQ(a->alliance_id, 9);
    EXPECT_EQ(cache.GetCell(5, 5), a); // slots are never emptied
}

TEST_F(MapVOTest, TerrainComesFromTheTileOfItsBand)
{
    struct Case {
        int32_t x, y, entry;
    };
    // The library holds four tiles of 80 * 80 = 6400 entries. Rows 0 to 319 read the first, rows
    // 320 to 479 the second, rows from 480 on the fourth, and the square from 360 to 439 both ways
    // the third. Within a tile the index is column + 80 * row, with coordinates taken modulo 80:
    // (85, 3) becomes (5, 3) and gives 5 + 240 = 245. The square counts from its own corner
    // instead, so (360, 360) is its entry 0, at 12800.
    const Case cases[] = {
        { 0, 0, 0 },
        { 85, 3, 245 },
        { 79, 319, 79 + 80 * 79 },
        { 0, 320, 6400 },
        { 360, 360, 12800 },
        { 439, 439, 19199 },
        { 359, 400, 6439 },
        { 440, 400, 6400 + 40 + 80 * 0 },
        { 400, 439, 12800 + 40 + 80 * 79 },
        { 400, 479, 6400 + 0 + 80 * 79 },
        { 0, 480, 19200 },
        { 799, 799, 25599 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Entry(c.x, c.y), c.entry) << c.x << "," << c.y;

    // With two entries instead of full tiles, an index past the end has to give 0 rather than read
    // beyond the array, and so does a coordinate outside the map.
    const std::vector<int32_t> data { 5, 6 };
    EXPECT_EQ(MapVO::GetTypeFromRawData(1, 0, data), 6);
    EXPECT_EQ(MapVO::GetTypeFromRawData(2, 0, data), 0); // past a short array
    EXPECT_EQ(MapVO::GetTypeFromRawData(-1, 0, data), 0);
    EXPECT_EQ(MapVO::GetTypeFromRawData(0, 800, data), 0);
}

TEST_F(MapVOTest, WithoutAUsableLibraryTerrainIsZeroAndSaidOnce)
{
    const auto root = engine::Resources::Root();
    // This library is one entry short in one of its arrays. That makes the whole of it unusable:
    // types read 0 as well, though nothing was taken from theirs.
    auto shortLib = maptest::NumberedLib();
    shortLib->rawDecData.pop_back();
    for (const auto& lib : { std::shared_ptr<MapLib>(), shortLib }) {
        // Drops what is already loaded, and a root that does not exist keeps the library from
        // being loaded again, so the null case really finds none.
        engine::Resources::Clear();
        engine::Resources::SetRoot("/nonexistent");
        if (lib)
            engine::Resources::Register<MapLib>(std::string(MapVO::LIB_PATH), lib);
        LogCapture log;
        // Three reads on a new cache must leave a single log line between them, not one per cell.
        MapVO withoutTerrain;
        EXPECT_EQ(withoutTerrain.GetCell(85, 3)->type, 0);
        EXPECT_EQ(withoutTerrain.GetCell(86, 3)->dectype, 0);
        EXPECT_EQ(withoutTerrain.GetBaseLayerType(0, 0), 0);
        EXPECT_EQ(log.Count("MapLib"), 1);
    }
    // The root is shared by the whole process, so it has to be put back for the tests that run
    // later.
    engine::Resources::SetRoot(root);
}

TEST_F(MapVOTest, LinesAndThroneCrossings)
{
    // Both ends belong to the line, so a line to its own start is one cell.
    const auto line = MapVO::GetDrawLineList(MapCoord(10, 10), MapCoord(13, 10));
    EXPECT_EQ(line, (std::vector<MapCoord> { { 10, 10 }, { 11, 10 }, { 12, 10 }, { 13, 10 } }));
    EXPECT_EQ(MapVO::GetDrawLineList(MapCoord(4, 4), MapCoord(4, 4)), std::vector<MapCoord> { MapCoord(4, 4) });

    // Along row 399 the area runs from column 379 to 419.
    const auto crossing = MapVO::GetThroneSides(MapCoord(300, 399), MapCoord(500, 399));
    EXPECT_EQ(crossing, (std::vector<MapCoord> { { 379, 399 }, { 419, 399 } }));
    // Columns 379 to 419 are 40 steps apart.
    EXPECT_EQ(MapVO::GetThroneSidePointLength(MapCoord(300, 399), MapCoord(500, 399)), 40);

    const auto entering = MapVO::GetThroneSides(MapCoord(300, 399), MapCoord(379, 399));
    EXPECT_EQ(entering, std::vector<MapCoord> { MapCoord(379, 399) });
    // With a single crossing there is no second point to measure to, and the length is 1.
    EXPECT_EQ(MapVO::GetThroneSidePointLength(MapCoord(300, 399), MapCoord(379, 399)), 1);

    EXPECT_TRUE(MapVO::GetThroneSides(MapCoord(10, 10), MapCoord(20, 20)).empty());
    EXPECT_EQ(MapVO::GetThroneSidePointLength(MapCoord(10, 10), MapCoord(20, 20)), 0);

    // World cells are reduced to local ones for the test: the area of kingdom 2 counts.
    EXPECT_EQ(MapVO::GetThroneSides(MapCoord(1100, 399), MapCoord(1179, 399)), std::vector<MapCoord> { MapCoord(1179, 399) });
}

TEST_F(MapVOTest, RoutesTurnAtMostOnce)
{
    struct Case {
        MapCoord start, end, corner;
    };
    // On the hexagonal map a step may also change column and row by one in opposite ways. With
    // equal signs the route has one leg along each axis, and both directions share the corner (10,
    // 20). With opposite signs one leg is diagonal: (10, 10) to (20, 4) goes 4 columns to (14,
    // 10), then 6 diagonal steps, while (12, 2) is reached by 2 diagonal steps to (12, 8), then 6
    // rows. A corner of (0, 0) means that the route does not turn.
    const Case cases[] = {
        { { 10, 10 }, { 15, 20 }, { 10, 20 } },
        { { 15, 20 }, { 10, 10 }, { 10, 20 } },
        { { 10, 10 }, { 20, 4 }, { 14, 10 } },
        { { 10, 10 }, { 12, 2 }, { 12, 8 } },
        { { 10, 10 }, { 15, 5 }, { 0, 0 } },
        { { 10, 10 }, { 30, 10 }, { 0, 0 } },
        { { 10, 10 }, { 10, 30 }, { 0, 0 } },
        { { 10, 10 }, { 10, 10 }, { 0, 0 } },
    };
    const std::vector<MapCoord>* shared = nullptr;
    for (const auto& c : cases) {
        const auto& route = MapVO::FindPath(c.start, c.end);
        // The list has three places even without a turn, so the end is at index 2 in either case.
        // Read it before the next FindPath, which changes the same list.
        ASSERT_EQ(route.size(), 3u);
        EXPECT_EQ(route[0], c.start);
        EXPECT_EQ(route[1], c.corner) << c.start.ToString() << " to " << c.end.ToString() << " turned at " << route[1].ToString();
        EXPECT_EQ(route[2], c.end);
        if (shared) {
            EXPECT_EQ(&route, shared); // one list, written over
        }
        shared = &route;
    }
    // Far ends do not overflow.
    const auto& far = MapVO::FindPath(MapCoord(std::numeric_limits<int32_t>::min(), 0), MapCoord(std::numeric_limits<int32_t>::max(), 5));
    EXPECT_EQ(far[2].y, 5);
    // Both distances are 2^32 - 1, too large for int32_t. A 32-bit subtraction would overflow and
    // could miss that they are equal.
    const auto& across = MapVO::FindPath(MapCoord(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()),
        MapCoord(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()));
    EXPECT_EQ(across[1], MapCoord::zero) << "opposite ways of the same length turn nowhere";
}

TEST_F(MapVOTest, RoutesFromTwoThreadsLeaveOneWholeRoute)
{
    // Four threads write the one shared list at the same time. Their routes are not checked, since
    // another call may already have replaced them; what counts is that a call made after the joins
    // gives a complete route.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i)
                MapVO::FindPath(MapCoord(t, t), MapCoord(t + 5, t + 10));
        });
    for (auto& thread : threads)
        thread.join();
    const auto& route = MapVO::FindPath(MapCoord(1, 1), MapCoord(6, 11));
    // 5 columns and 10 rows with equal signs: the rows come first, so the turn is at (1, 11).
    EXPECT_EQ(route[1], MapCoord(1, 11));
}

TEST_F(MapVOTest, EarlierAllianceBuildingsKeepSharedCells)
{
    auto building = [&](int64_t id, int32_t x, int32_t y, int32_t typeId, int32_t doneTime) {
        auto obj = Obj(MapTypeConstants::ALLIANCE_BUILDING, x, y, id);
        obj.obj_typeid = typeId;
        obj.done_time = doneTime;
        return Place(obj, x, y);
    };
    auto late = building(1, 100, 100, 1, 500);   // city, radius 3
    auto early = building(2, 103, 100, 1, 200);  // city, overlapping
    auto unfinished = building(3, 101, 102, 2, 0); // flag, radius 1
    // Not a building, so the expected number of areas stays 3.
    auto monster = Place(Obj(MapTypeConstants::MONSTER, 110, 110, 4), 110, 110);
    cache.UpdateTerritory();
    const auto& areas = cache.GetAllianceBuildingTerritory();
    ASSERT_EQ(areas.size(), 3u);
    // Done times 500, 200 and 0 come out as 200, 500, 0: the earlier building goes first, and 0,
    // meaning unfinished, sorts last instead of lowest.
    EXPECT_EQ(areas[0].vo, early);
    EXPECT_EQ(areas[1].vo, late);
    EXPECT_EQ(areas[2].vo, unfinished);
    // A hex area of radius r has 1 + 3r(r + 1) cells, so radius 3 gives 37. The first building in
    // the order keeps all of its cells.
    EXPECT_EQ(areas[0].mergeList.size(), 37u);
    const auto has = [](const DrawLineVO& area, MapCoord c) { return std::find(area.mergeList.begin(), area.mergeList.end(), c) != area.mergeList.end(); };
    // (101, 100) is 1 away from the later city and 2 from the earlier one. It lies in both areas,
    // and the done time decides, not the distance. (97, 100) is 6 from the earlier city, beyond
    // its radius, so the later one keeps it.
    EXPECT_TRUE(has(areas[0], MapCoord(101, 100)));
    EXPECT_FALSE(has(areas[1], MapCoord(101, 100)));
    EXPECT_TRUE(has(areas[1], MapCoord(97, 100)));
    EXPECT_LT(areas[1].mergeList.size(), 37u);
    for (const auto& c : areas[2].mergeList) // the flag keeps only what both cities left
        EXPECT_FALSE(has(areas[0], c) || has(areas[1], c));
    EXPECT_EQ(&cache.GetAllianceBuildingTerritory(), &cache.allianceBuildingTerritoryList);
    EXPECT_FALSE(cache.isMapCellsChanged);
    (void)monster;
}

TEST_F(MapVOTest, TerritoriesStayInTheBuildingsKingdomMerchantsReachEverywhere)
{
    // Radius 3 from column 798 would reach 801, but a building's area ends with its kingdom at
    // 799.
    auto cityObj = Obj(MapTypeConstants::ALLIANCE_BUILDING, 798, 5, 1);
    cityObj.obj_typeid = 1;
    cityObj.done_time = 10;
    Place(cityObj, 798, 5);
    auto merchantObj = Obj(MapTypeConstants::MONSTER, 1, 5, 2);
    merchantObj.obj_typeid = 103;
    merchantObj.buy_radius = 2;
    auto merchant = Place(merchantObj, 801, 5); // kingdom 2, at its west edge
    auto station = Obj(MapTypeConstants::MONSTER, 50, 50, 3);
    station.obj_typeid = 104;
    // A radius of 0 still leaves the station's own cell, not an empty area.
    station.buy_radius = 0;
    Place(station, 50, 50);
    cache.UpdateTerritory();

    ASSERT_EQ(cache.GetAllianceBuildingTerritory().size(), 1u);
    for (const auto& c : cache.GetAllianceBuildingTerritory()[0].mergeList)
        EXPECT_LE(c.x, 799) << c.ToString(); // kingdom 1 only
    const auto& trade = cache.GetMerchantTerritory();
    ASSERT_EQ(trade.size(), 2u);
    // The order of the two areas is left open, so they are told apart by their cell.
    const auto& merchantArea = trade[0].vo == merchant ? trade[0] : trade[1];
    // Radius 2 gives 1 + 3 * 2 * 3 = 19 cells. All are kept, although they reach from column 801
    // back to 799 in kingdom 1.
    EXPECT_EQ(merchantArea.mergeList.size(), 19u);
    EXPECT_TRUE(std::any_of(merchantArea.mergeList.begin(), merchantArea.mergeList.end(), [](const MapCoord& c) { return c.x < 800; }));
    const auto& stationArea = trade[0].vo == merchant ? trade[1] : trade[0];
    EXPECT_EQ(stationArea.mergeList, std::vector<MapCoord> { MapCoord(50, 50) });
}

TEST_F(MapVOTest, TerritoriesAreRebuiltOnlyAfterACellAccess)
{
    auto obj = Obj(MapTypeConstants::ALLIANCE_BUILDING, 20, 20, 1);
    obj.obj_typeid = 2;
    auto cell = Place(obj, 20, 20);
    cache.UpdateTerritory();
    ASSERT_EQ(cache.GetAllianceBuildingTerritory().size(), 1u);
    cell->ToNormalTile(); // a direct change, no access
    // Nothing marked the cache since the last rebuild, so this call does no work and the old area
    // stays although the building is gone.
    cache.UpdateTerritory();
    EXPECT_EQ(cache.GetAllianceBuildingTerritory().size(), 1u);
    // An access to an unrelated cell is enough: it marks the cache, and the rebuild then goes
    // through the cached cells and misses the building.
    cache.GetCell(0, 0);
    cache.UpdateTerritory();
    EXPECT_TRUE(cache.GetAllianceBuildingTerritory().empty());

    // A building whose record was never made (a type changed by hand) is left out.
    auto bare = cache.GetCell(40, 40);
    bare->obj_type = static_cast<int32_t>(MapTypeConstants::ALLIANCE_BUILDING);
    cache.UpdateTerritory();
    EXPECT_TRUE(cache.GetAllianceBuildingTerritory().empty());
}

}
