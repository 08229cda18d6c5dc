// The map model streaming grids around the view centre: what a load asks for and drops,
// how its reply lands in the cache, and how pushes fare while another kingdom is shown.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Mediator.h"
#include "core/records/ZRGameVO.h"
#include "engine/SceneObject.h"
#include "game/map/HexCell.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/map/MapVO.h"
#include "game/map/UpdateMapNotication.h"
#include "game/march/MarchLineVO.h"
#include "net/records/MapRecords.h"
#include "tests/game/map/MapFixture.h"
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Grids = MapProxy::Grids;

// Gives the grids in the order they were asked for, as "[[6,5],[7,4]]", so the expectations pin
// the order too. A comma is added once the text is longer than its opening bracket; an empty list
// reads "[]".
std::string Text(const Grids& grids)
{
    std::string text = "[";
    for (const auto& [x, y] : grids)
        text += (text.size() > 1 ? "," : "") + std::string("[") + std::to_string(x) + "," + std::to_string(y) + "]";
    return text + "]";
}

// The map's notifications, update_map_data with the local cells it carries.
class StreamJournal final : public ZR::MVC::Mediator {
public:
    StreamJournal() : Mediator("MapStreamJournal") { }
    Lines lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // Every name shares this handler. A name with nothing after it therefore means that the
        // notification was not an UpdateMapNotication or that its list was empty, and the tests
        // read it as "announced, but no cell changed".
        auto note = [this](const ZR::MVC::NotificationPtr& n) {
            std::string line(n->Name());
            if (auto u = std::dynamic_pointer_cast<UpdateMapNotication>(n))
                for (const auto& c : u->updateList)
                    line += " " + std::to_string(c->localX) + "," + std::to_string(c->localY);
            lines.push_back(line);
        };
        ZR::MVC::NotificationInterests interests;
        for (std::string_view name : { DefaultNotication::LOAD_MAP_START, DefaultNotication::LOAD_MAP_END, MapProxy::UPDATE_MAP_DATA,
                 MapProxy::UPDATE_MARCH_LINE, MapProxy::FINISH_MARCH_LINE })
            interests.emplace_back(name, note);
        return interests;
    }
};

// The request catalogue as the map model sees it: each map request as it goes out, and
// its reply applied as the catalogue's reply handler does.
struct FakeCatalogue {
    struct Sent {
        bool own;
        std::string address;
        Grids cells;
        // No value marks a whole-grid load, whose reply starts from an empty cache. A value marks
        // a slice, which keeps everything outside the listed grids. Reply() branches on this
        // alone.
        std::optional<Grids> drops;
    };
    std::vector<Sent> sent;
    Lines Requests() const
    {
        Lines out;
        for (const auto& s : sent)
            out.push_back(std::string(s.own ? "15001 " : "11007 " + s.address + " ") + Text(s.cells) + (s.drops ? " drop " + Text(*s.drops) : ""));
        return out;
    }
    // Answers the latest request. The kingdom stamped on a guest reply is the one current now, not
    // when the request left, so a test must reply before it changes CurrentKid. The assertion ends
    // just this helper, not the calling test.
    void Reply(MapProxy& map, const std::vector<ZRServer::ApiSceneObj>& objects)
    {
        ASSERT_FALSE(sent.empty());
        const auto request = sent.back();
        // Clearing has to come before SeedMap, or it would wipe the objects the reply has just
        // brought. Routes belong to no grid here, so a slice leaves them in place and a whole load
        // empties them.
        if (request.drops) {
            map.MapVO()->ClearByGrids(*request.drops);
        } else {
            map.MapVO()->Clear();
            map.marchLineLib.clear();
        }
        map.SeedMap(objects, request.own ? ZRGameVO::kid : ZRGameVO::CurrentKid);
        map.SendLoadMapEnd();
    }
};

class MapStreamingTest : public maptest::MapTest {
protected:
    // The base fixture goes first because servers and map are used straight after it.
    void SetUp() override
    {
        MapTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterMediator(journal);
        servers->servers[0]->ip = "own.example";
        servers->servers[1]->ip = "guest.example";
        // The port shows up changed in the expected address: 9002 is listed as 19002 in the wss
        // URL.
        servers->servers[1]->port = 9002;
        // Replaces the sending step with a recorder. It raises the load start itself, which is why
        // the journal shows loadMapStart before anything the reply announces. Nothing is answered
        // until a test calls Reply().
        map->sendMapRequest = [this](const std::shared_ptr<ZRClient::ServerVO>& kingdom, const Grids& cells, std::optional<Grids> drops) {
            // Decided when the request is sent and stored with it. The address is read for a guest
            // kingdom alone; for the player's own it stays empty.
            const bool own = ZRGameVO::kid == ZRGameVO::CurrentKid;
            map->SendLoadMapStart();
            catalogue.sent.push_back({ own, own ? std::string() : kingdom->Address(), cells, std::move(drops) });
        };
    }
    // Another kingdom's socket is open already: its callback comes at once.
    void GuestOpen() { servers->currentGuestKingDom = servers->servers[1]; }

    static ZRServer::ApiSceneObj Object(int32_t type, int64_t id, int32_t x, int32_t y)
    {
        ZRServer::ApiSceneObj o;
        o.obj_type = type;
        o.obj_id = id;
        o.x = x;
        o.y = y;
        // A known starting level: the state pushes below carry 9 or 7, so a level still at 2
        // proves that a push did not touch the cell.
        o.level = 2;
        return o;
    }
    static ZRServer::ApiSceneObj Route(int64_t id, int64_t job)
    {
        auto o = Object(static_cast<int32_t>(MapTypeConstants::MARCH_ROUTE), id, 0, 0);
        o.job_id = job;
        return o;
    }
    // The record in the cell's cache slot, without taking the slot over.
    std::shared_ptr<ZRClient::MapCellVO> Slot(int32_t localX, int32_t localY) const
    {
        // Coordinates must not be negative, as the remainder is cast to an unsigned index. Cells
        // (45,55) and (75,55) both land in slot [15][25], the clash that the push test builds on.
        return map->MapVO()->mapCells[static_cast<size_t>(localX % 30)][static_cast<size_t>(localY % 30)];
    }
    // Tells a slot never filled ("none") from one that was cleared but still has its record ("kid
    // 1 empty"). It does not show which coordinates the record holds, so tests that care check
    // localX through Slot().
    std::string Holds(int32_t localX, int32_t localY) const
    {
        const auto cell = Slot(localX, localY);
        if (!cell)
            return "none";
        return "kid " + std::to_string(cell->kid) + (cell->IsEmpty() ? " empty" : " obj " + std::to_string(cell->obj_id));
    }
    // Walks the table in its own order without sorting, which is what lets a test check the order
    // of arrival.
    std::string RouteIds() const
    {
        std::string ids;
        for (const auto& [id, line] : map->marchLineLib)
            ids += (ids.empty() ? "" : " ") + std::to_string(id);
        return ids;
    }

    std::shared_ptr<StreamJournal> journal { std::make_shared<StreamJournal>() };
    FakeCatalogue catalogue;
};

constexpr int32_t CITY = static_cast<int32_t>(MapTypeConstants::CITY);
constexpr int32_t MONSTER = static_cast<int32_t>(MapTypeConstants::MONSTER);

}

// A grid is ten cells wide, so x 55 lies in column 5. A whole load names its centre grid alone. A
// slide of one grid names the new centre, then the three grids entered, and drops the three now
// two behind: from 5 to 6 it enters column 7 and drops column 4.
TEST_F(MapStreamingTest, ALoadAsksForTheGridsTheMoveEntersAndDropsThoseItLeaves)
{
    struct Step {
        int32_t kid;
        int32_t x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Lines requests;
    };
    // At the low edge indices are raised to 0, which yields repeats: moving to column 0 at row 0
    // enters (-1,-1), (-1,0) and (-1,1), listed as [0,0],[0,0],[0,1]. The high edge has no such
    // limit, so column 80 appears.
    const Case cases[] = {
        { "the first load: the whole grid", { { 1, 55, 55 } }, { "15001 [[5,5]]" } },
        { "one grid right: the centre, the column entered; the column two behind dropped", { { 1, 55, 55 }, { 1, 65, 57 } },
            { "15001 [[5,5]]", "15001 [[6,5],[7,4],[7,5],[7,6]] drop [[4,5],[4,4],[4,6]]" } },
        { "within the same grid: nothing", { { 1, 65, 57 }, { 1, 66, 58 } }, { "15001 [[6,5]]" } },
        { "one grid left", { { 1, 55, 55 }, { 1, 45, 55 } }, { "15001 [[5,5]]", "15001 [[4,5],[3,4],[3,5],[3,6]] drop [[6,5],[6,4],[6,6]]" } },
        { "one grid up", { { 1, 55, 55 }, { 1, 55, 45 } }, { "15001 [[5,5]]", "15001 [[5,4],[4,3],[5,3],[6,3]] drop [[5,6],[4,6],[6,6]]" } },
        { "one grid down", { { 1, 55, 55 }, { 1, 55, 65 } }, { "15001 [[5,5]]", "15001 [[5,6],[4,7],[5,7],[6,7]] drop [[5,4],[4,4],[6,4]]" } },
        { "diagonal: the centre grid alone", { { 1, 55, 55 }, { 1, 65, 65 } }, { "15001 [[5,5]]", "15001 [[6,6]]" } },
        { "two grids: the centre grid alone", { { 1, 55, 55 }, { 1, 75, 55 } }, { "15001 [[5,5]]", "15001 [[7,5]]" } },
        { "left at column 0: nothing below 0", { { 1, 15, 5 }, { 1, 5, 5 } }, { "15001 [[1,0]]", "15001 [[0,0],[0,0],[0,0],[0,1]] drop [[2,0],[2,0],[2,1]]" } },
        { "right at column 79: column 80 is listed", { { 1, 785, 55 }, { 1, 795, 55 } },
            { "15001 [[78,5]]", "15001 [[79,5],[80,4],[80,5],[80,6]] drop [[77,5],[77,4],[77,6]]" } },
        { "another kingdom in the same grid: the whole grid from its guest socket", { { 1, 55, 55 }, { 2, 55, 55 } },
            { "15001 [[5,5]]", "11007 wss://guest.example:19002/websocket [[5,5]]" } },
        { "across a border the local grid wraps: the whole grid", { { 1, 795, 55 }, { 2, 5, 55 } },
            { "15001 [[79,5]]", "11007 wss://guest.example:19002/websocket [[0,5]]" } },
        { "a one-grid move that also changes the kingdom still slides", { { 1, 55, 55 }, { 2, 65, 55 } },
            { "15001 [[5,5]]", "11007 wss://guest.example:19002/websocket [[6,5],[7,4],[7,5],[7,6]] drop [[4,5],[4,4],[4,6]]" } },
        { "an unknown kingdom: nothing, each time", { { 9, 55, 55 }, { 9, 56, 56 } }, {} },
        { "after an unknown kingdom the last grid asked for slides on", { { 1, 55, 55 }, { 9, 65, 55 }, { 1, 65, 55 } },
            { "15001 [[5,5]]", "15001 [[6,5],[7,4],[7,5],[7,6]] drop [[4,5],[4,4],[4,6]]" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        catalogue.sent.clear();
        // Forgets the last grid asked for, so each case begins with a first load. Without it the
        // "within the same grid" case, which starts at (65,57) where the case before it ended,
        // would send no first request.
        map->ResetOldMapIndex();
        for (const auto& s : c.steps) {
            // The guest socket must be set before the load, since the request is expected to have
            // gone out by the time LoadNewMap returns.
            if (s.kid == 2)
                GuestOpen();
            ZRGameVO::CurrentKid = s.kid;
            map->LoadNewMap(s.x, s.y);
        }
        EXPECT_EQ(catalogue.Requests(), c.requests);
        // CurrentKid is static and outlives the case, so it is put back to the player's kingdom
        // before the next one.
        ZRGameVO::CurrentKid = 1;
    }
}

// A load that finds no such kingdom must not record its grid as asked for. Points (55,55) and
// (56,56) share grid [5,5], so if the first had been recorded, the second would send nothing and
// the map would stay blank.
TEST_F(MapStreamingTest, AnUnknownKingdomsGridIsAskedForOnceTheKingdomIsKnown)
{
    map->ResetOldMapIndex();
    ZRGameVO::CurrentKid = 3;
    map->LoadNewMap(55, 55);
    EXPECT_TRUE(catalogue.sent.empty());
    auto third = Kingdom(3, 1600, 0, 2399, 799);
    third->ip = "third.example";
    third->port = 9003;
    servers->servers.push_back(third);
    servers->currentGuestKingDom = third;
    map->LoadNewMap(56, 56);
    EXPECT_EQ(catalogue.Requests(), (Lines { "11007 wss://third.example:19003/websocket [[5,5]]" })) << "the same grid, asked now";
    ZRGameVO::CurrentKid = 1;
}

// The cache keeps one slot for cells 30 apart: a push or a tile detail for a cell beyond the
// loaded grids would take over the slot of a cell on show. It is dropped; the load that
// reaches it brings it.
TEST_F(MapStreamingTest, APushOrTileDetailBeyondTheLoadedGridsLeavesTheCachedSlotAlone)
{
    const auto tile = [](int32_t x, int32_t y) {
        ZRServer::ServerResponseTileInfo info;
        info.obj_id = 601;
        info.obj_type = MONSTER;
        info.x = x;
        info.y = y;
        return info;
    };
    // A null "heard" means that no notification at all is expected, unlike a bare name, which is
    // an announcement without cells.
    struct Case {
        const char* name;
        std::function<void(MapProxy&, int32_t x, int32_t y)> apply;
        const char* heard; // at (75, 55); "update_map_data 59,69" is heard at (59, 69) alike
    };
    const Case cases[] = {
        { "added (15002)", [](MapProxy& m, int32_t x, int32_t y) { m.SeedAddObj(Object(MONSTER, 601, x, y)); }, "update_map_data" },
        { "states (15004)",
            [](MapProxy& m, int32_t x, int32_t y) {
                m.SeedUpdateObjStates(boost::json::parse(R"({"obj_id":0,"level":9,"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + "}").as_object());
            },
            "update_map_data" },
        { "deleted (15003)", [](MapProxy& m, int32_t x, int32_t y) { m.SeedDeleteObj(Object(CITY, 0, x, y)); }, "update_map_data" },
        { "tile detail (15005)", [&](MapProxy& m, int32_t x, int32_t y) { m.SeedSceneExtraInfo(tile(x, y)); }, "update_map_data" },
        { "attack streak (15005)", [&](MapProxy& m, int32_t x, int32_t y) { m.SeedHeroAttackStreakInfo(tile(x, y)); }, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->ResetOldMapIndex();
        // Centre grid [4,5] brings columns 3 to 5 and rows 4 to 6, so x 30 to 59 and y 40 to 69
        // count as loaded. Cell (75,55) lies outside yet shares the slot of (45,55); (59,69) is
        // the last cell inside.
        map->LoadNewMap(45, 55);
        catalogue.Reply(*map, { Object(CITY, 501, 45, 55) });
        ASSERT_EQ(Holds(45, 55), "kid 1 obj 501");

        journal->lines.clear();
        c.apply(*map, 75, 55);
        EXPECT_EQ(journal->lines, c.heard ? Lines { c.heard } : Lines {});
        EXPECT_EQ(Holds(45, 55), "kid 1 obj 501") << "the cached object stays";
        // The id alone would not reveal a slot whose coordinates or level had been overwritten, so
        // both are checked as well.
        EXPECT_EQ(Slot(45, 55)->localX, 45);
        EXPECT_EQ(Slot(45, 55)->level, 2);
    }

    // The neighbouring grids are loaded: pushes there land.
    map->SeedAddObj(Object(MONSTER, 602, 59, 69));
    EXPECT_EQ(journal->lines.back(), "update_map_data 59,69");
    EXPECT_EQ(Holds(59, 69), "kid 1 obj 602");
    // The detail names object 601 while the cell holds 602. The ids must match before a detail is
    // applied; the copy below, with its id set to 602, gets through and sets the player name.
    map->SeedSceneExtraInfo(tile(59, 69));
    EXPECT_EQ(journal->lines.back(), "update_map_data") << "another object's detail changes nothing";
    auto detail = tile(59, 69);
    detail.obj_id = 602;
    detail.player_name = "Beast";
    map->SeedSceneExtraInfo(detail);
    EXPECT_EQ(journal->lines.back(), "update_map_data 59,69");
    EXPECT_EQ(Slot(59, 69)->playerName().Raw(), "Beast");
}

TEST_F(MapStreamingTest, AWholeGridReplyClearsEverythingASliceOnlyTheGridsItDrops)
{
    map->ResetOldMapIndex();
    map->LoadNewMap(55, 55);
    // The first three cities sit in grids [4,5], [4,4] and [4,6], exactly those a move to column 6
    // drops. The fourth is in [5,5], which stays loaded.
    catalogue.Reply(*map, { Object(CITY, 501, 45, 55), Object(CITY, 502, 42, 48), Object(CITY, 503, 41, 61), Object(CITY, 504, 55, 55), Route(901, 77) });
    ASSERT_EQ(RouteIds(), "901");

    journal->lines.clear();
    map->LoadNewMap(65, 57);
    catalogue.Reply(*map, { Object(MONSTER, 601, 72, 55) });
    EXPECT_EQ(journal->lines, (Lines { "loadMapStart", "update_map_data 72,55", "loadMapEnd" }));
    EXPECT_EQ(Holds(45, 55), "kid 1 empty");
    EXPECT_EQ(Holds(42, 48), "kid 1 empty");
    EXPECT_EQ(Holds(41, 61), "kid 1 empty");
    EXPECT_EQ(Holds(55, 55), "kid 1 obj 504") << "the centre grid stays";
    EXPECT_EQ(RouteIds(), "901") << "a slice keeps the routes";

    // From [6,5] to [8,6] is more than one grid, so nothing is reused and the request has no drop
    // list.
    map->LoadNewMap(85, 67);
    ASSERT_EQ(catalogue.Requests().back(), "15001 [[8,6]]");
    catalogue.Reply(*map, {});
    EXPECT_EQ(Holds(55, 55), "kid 1 empty");
    EXPECT_EQ(Holds(72, 55), "kid 1 empty");
    EXPECT_EQ(RouteIds(), "") << "the whole grid empties the route table";
    EXPECT_EQ(journal->lines.back(), "loadMapEnd") << "an empty reply still ends the load";
}

TEST_F(MapStreamingTest, RoutesStayInTheOrderTheyCameWhateverTheirIds)
{
    map->SeedMap({ Route(30, 3), Route(10, 1), Route(20, 2) }, 1);
    map->SeedAddObj(Route(5, 4));
    // Storing an id that is already present replaces its data and keeps its place: 10 stays second
    // with job 11. Only after a delete does the same id go to the end.
    map->SeedMap({ Route(10, 11) }, 1);
    EXPECT_EQ(RouteIds(), "30 10 20 5");
    EXPECT_EQ(map->marchLineLib.at(10)->job_id, 11);
    map->SeedDeleteObj(Route(10, 11));
    map->SeedAddObj(Route(10, 12));
    EXPECT_EQ(RouteIds(), "30 20 5 10") << "a route stored again goes last";

    journal->lines.clear();
    // A route with job -1 or with id 0 is not stored, though each still sends its notification.
    // Deleting the unknown id 99 sends none, hence two lines for three calls.
    map->SeedAddObj(Route(6, -1));
    map->SeedAddObj(Route(0, 13));
    map->SeedDeleteObj(Route(99, 1));
    EXPECT_EQ(journal->lines, (Lines { "update_march_line", "update_march_line" })) << "ignored routes still announce; an unknown one is not deleted";
    EXPECT_EQ(RouteIds(), "30 20 5 10");
}

TEST_F(MapStreamingTest, ARouteKnowsWhetherItIsThePlayersOrHisAlliances)
{
    struct Case {
        int32_t player;
        int64_t alliance;
        bool self, same;
    };
    const Case cases[] = { { maptest::ME, 3, true, false }, { 8, maptest::MY_ALLIANCE, false, true }, { 8, 0, false, false } };
    // All cases reuse id 40, so the line is fetched again after each push. The third case checks
    // that alliance 0 never counts as a shared alliance.
    for (const auto& c : cases) {
        auto route = Route(40, 4);
        route.player_id = c.player;
        route.alliance_id = c.alliance;
        route.start_x = 11;
        route.end_y = 12;
        map->SeedAddObj(route);
        const auto line = map->marchLineLib.at(40);
        EXPECT_EQ(line->self(), c.self) << c.player;
        EXPECT_EQ(line->isSameAlliance(), c.same) << c.alliance;
        EXPECT_EQ(line->startX, 11);
        EXPECT_EQ(line->endY, 12);
        EXPECT_EQ(line->kid, 1);
    }
}

TEST_F(MapStreamingTest, RemovingTheModelEmptiesTheHexLayersQueues)
{
    auto object = engine::SceneObject::Create("cell");
    auto cell = object->AddComponent<HexCell>();
    map->updateQueue.push_back(cell);
    map->updateQueue1.push_back(cell);
    ZR::MVC::Facade::Instance().RemoveProxy(std::string(MapProxy::NAME));
    // The queues are read after the removal, so the fixture's map handle has to keep the model
    // alive beyond the facade.
    EXPECT_TRUE(map->updateQueue.empty());
    EXPECT_TRUE(map->updateQueue1.empty());
    engine::SceneObject::DestroyImmediate(object);
}

TEST_F(MapStreamingTest, WhileAnotherKingdomIsShownPushesChangeNoCellAndTheReturnRefillsTheCache)
{
    map->ResetOldMapIndex();
    map->LoadNewMap(40, 50);
    catalogue.Reply(*map, { Object(CITY, 501, 40, 50) });
    ZRGameVO::CurrentKid = 2;
    GuestOpen();
    map->LoadNewMap(40, 50);
    ASSERT_EQ(catalogue.Requests().back(), "11007 wss://guest.example:19002/websocket [[4,5]]");
    catalogue.Reply(*map, { Object(CITY, 801, 40, 50) });
    ASSERT_EQ(Holds(40, 50), "kid 2 obj 801");

    journal->lines.clear();
    auto tile = ZRServer::ServerResponseTileInfo {};
    tile.x = 40;
    tile.y = 50;
    tile.obj_id = 801;
    map->SeedAddObj(Object(MONSTER, 502, 40, 50));
    // Coordinates and id both match the guest city on show, so the kingdom is all that can keep
    // this push, and the state and detail pushes for 801, from changing it.
    map->SeedDeleteObj(Object(CITY, 801, 40, 50));
    map->SeedUpdateObjStates(boost::json::parse(R"({"x":40,"y":50,"obj_id":801,"level":9})").as_object());
    map->SeedSceneExtraInfo(tile);
    map->SeedHeroAttackStreakInfo(tile);
    map->SeedAddObj(Route(902, 78));
    // Six pushes give five lines: the attack streak is silent here, and the four cell pushes
    // announce no cells.
    EXPECT_EQ(journal->lines, (Lines { "update_map_data", "update_map_data", "update_map_data", "update_map_data", "update_march_line" }));
    EXPECT_EQ(Holds(40, 50), "kid 2 obj 801") << "the foreign cell on show is left alone";
    EXPECT_EQ(Slot(40, 50)->level, 2);
    EXPECT_EQ(RouteIds(), "902") << "routes still reach the table";

    ZRGameVO::CurrentKid = 1;
    map->LoadNewMap(40, 50);
    ASSERT_EQ(catalogue.Requests().back(), "15001 [[4,5]]") << "back home: the whole grid, though the grid is the same";
    // Route 902 is sent again because a whole-grid reply empties the route table first; without it
    // the final check would find no routes.
    catalogue.Reply(*map, { Object(CITY, 501, 40, 50), Object(MONSTER, 502, 41, 50), Route(902, 78) });
    EXPECT_EQ(Holds(40, 50), "kid 1 obj 501");
    EXPECT_EQ(Holds(41, 50), "kid 1 obj 502");
    EXPECT_EQ(RouteIds(), "902");
}

// What counts for a push is the kingdom the cache was last loaded for, not the one under the
// camera. CurrentKid is 2 here, but no load has followed, so the cells are still kingdom 1's and
// its pushes must land.
TEST_F(MapStreamingTest, APanOverTheBorderAndBackWithoutARequestKeepsThePushes)
{
    map->ResetOldMapIndex();
    map->LoadNewMap(795, 50);
    catalogue.Reply(*map, {});
    // The camera crosses into kingdom 2 and comes back before any load asked for it.
    ZRGameVO::CurrentKid = 2;
    journal->lines.clear();
    map->SeedAddObj(Object(MONSTER, 503, 796, 50));
    map->SeedUpdateObjStates(boost::json::parse(R"({"x":796,"y":50,"obj_id":503,"level":7})").as_object());
    ZRGameVO::CurrentKid = 1;
    EXPECT_EQ(journal->lines, (Lines { "update_map_data 796,50", "update_map_data 796,50" }));
    EXPECT_EQ(Holds(796, 50), "kid 1 obj 503");
    EXPECT_EQ(Slot(796, 50)->level, 7);
    // Grid [79,5] and kingdom 1 are both those of the last load, so no request goes out. Had the
    // pushes been dropped, nothing would have brought object 503 back.
    map->LoadNewMap(795, 51);
    EXPECT_EQ(catalogue.sent.size(), 1u) << "nothing new to fetch";
}
