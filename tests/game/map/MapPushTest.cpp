// The map objects the server pushes: added, removed and changed in place.
#include "core/mvc/Facade.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapVO.h"
#include "game/map/UpdateMapNotication.h"
#include "game/march/MarchLineVO.h"
#include "net/records/MapRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/game/map/MapFixture.h"
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Copies the cell list of the last update into a vector owned by the fixture. Each update replaces
// the list, so an empty vector can mean an empty update or none at all; the tests tell these apart
// by the notice names.
class CellsHeard final : public ZR::MVC::Mediator {
public:
    explicit CellsHeard(std::vector<std::shared_ptr<ZRClient::MapCellVO>>& into) : Mediator("MapPushCells"), m_into(into) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { std::string(UpdateMapNotication::UPDATE_MAP_DATA), [this](const ZR::MVC::NotificationPtr& n) {
                      if (auto u = std::dynamic_pointer_cast<UpdateMapNotication>(n))
                          m_into = u->updateList;
                  } } };
    }

private:
    // Held by reference, so the vector must live as long as notices can arrive.
    std::vector<std::shared_ptr<ZRClient::MapCellVO>>& m_into;
};

class MapPushTest : public maptest::MapTest {
protected:
    // The listeners register after the base set-up and before a test pushes its first object, so
    // they miss no notice.
    void SetUp() override
    {
        MapTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterMediator(names);
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
    }
    static ZRServer::ApiSceneObj Object(int32_t type, int64_t id, int32_t x, int32_t y)
    {
        ZRServer::ApiSceneObj o;
        o.obj_type = type;
        o.obj_id = id;
        o.x = x;
        o.y = y;
        o.level = 3;
        return o;
    }
    // The cache is asked by world coordinates. The probe, seeded with kingdom 1, turns the local
    // pair into them, so tests can write local positions.
    std::shared_ptr<ZRClient::MapCellVO> Cell(int32_t x, int32_t y)
    {
        auto probe = std::make_shared<ZRClient::MapCellVO>();
        probe->Seed(x, y, 1);
        return map->MapVO()->GetCell(probe->worldx(), probe->worldy());
    }
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(
        std::vector<std::string> { "update_map_data", "update_march_line", "finish_march_line" }) };
    // The cells of the last "update_map_data".
    std::vector<std::shared_ptr<ZRClient::MapCellVO>> cells;
    std::shared_ptr<CellsHeard> heard { std::make_shared<CellsHeard>(cells) };
};

}

TEST_F(MapPushTest, AddedAndRemovedObjectsReachTheirCellOrTheRouteTable)
{
    map->SeedAddObj(Object(3, 501, 40, 50));
    EXPECT_EQ(Cell(40, 50)->obj_id, 501);
    auto route = Object(9, 900, 0, 0);
    route.job_id = 77;
    route.end_x = 60;
    map->SeedAddObj(route);
    // The route is filed under its object id 900, not under its job id 77, and it must not touch a
    // cell.
    ASSERT_TRUE(map->marchLineLib.count(900));
    EXPECT_EQ(map->marchLineLib.at(900)->endX, 60);
    EXPECT_EQ(names->seen, (std::vector<std::string> { "update_map_data", "update_march_line" })) << "a route alone changes no cell";

    names->seen.clear();
    map->SeedDeleteObj(Object(3, 501, 40, 50));
    EXPECT_EQ(Cell(40, 50)->obj_id, 0);
    map->SeedDeleteObj(route);
    EXPECT_FALSE(map->marchLineLib.count(900));
    // Deleting a route that is no longer in the table must be silent: the list below holds a
    // single "finish_march_line" for the two deletes.
    map->SeedDeleteObj(route); // gone already: nothing
    EXPECT_EQ(names->seen, (std::vector<std::string> { "update_map_data", "finish_march_line" }));
}

TEST_F(MapPushTest, ADeleteForAnOlderObjectLeavesTheNewerOneOnItsCell)
{
    map->SeedAddObj(Object(3, 501, 40, 50));
    map->SeedAddObj(Object(4, 502, 40, 50));
    // The two adds left a cell in the list, so it is cleared first; otherwise the emptiness check
    // after the stale delete could not pass.
    cells.clear();
    // A delete can arrive after its cell has been taken over. The ids decide: 501 is asked for,
    // 502 is there, so the cell keeps its object.
    map->SeedDeleteObj(Object(3, 501, 40, 50));
    EXPECT_EQ(Cell(40, 50)->obj_id, 502);
    EXPECT_EQ(Cell(40, 50)->obj_type, 4);
    EXPECT_TRUE(cells.empty()) << "no cell changed";
    map->SeedDeleteObj(Object(4, 502, 40, 50));
    EXPECT_EQ(Cell(40, 50)->obj_id, 0);
    ASSERT_EQ(cells.size(), 1u);
}

TEST_F(MapPushTest, AStateChangeAppliesOnlyToTheCellHoldingThatObject)
{
    map->SeedAddObj(Object(2, 77, 10, 11));
    struct Case {
        const char* push;
        int32_t level;
        int64_t alliance;
        // The cells "update_map_data" carried; -1: none sent.
        int32_t sent;
    };
    // The rows share one cell and build on each other, so their order matters. Level 9 and
    // alliance 70 come from the first push and stay through the three that apply nothing; the last
    // changes the alliance to 71 and stops at the level. Ids sent as strings, such as "70" and
    // "77", are accepted.
    const Case cases[] = {
        { R"({"x":10,"y":11,"obj_id":77,"level":9,"alliance_id":"70","hp":5,"player_name":"Rex","states":[1,"x",3]})", 9, 70, 1 },
        { R"({"x":10,"y":11,"obj_id":78,"level":1})", 9, 70, 0 }, // another object: an empty list
        { R"({"x":10,"y":11,"level":2})", 9, 70, -1 },             // no object id
        { R"({"x":"ten","y":11,"obj_id":77,"level":2})", 9, 70, -1 },
        // A value that does not convert ends the push: the keys before it stay applied.
        { R"({"x":10,"y":11,"obj_id":"77","alliance_id":71,"level":"high","city_level":4})", 9, 71, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.push);
        cells.clear();
        names->seen.clear();
        map->SeedUpdateObjStates(boost::json::parse(c.push).as_object());
        const auto cell = Cell(10, 11);
        EXPECT_EQ(cell->level, c.level);
        EXPECT_EQ(cell->alliance_id, c.alliance);
        // A push for another object still sends a notice with an empty list, while a push that is
        // rejected or breaks off sends none. The sizes 0 and -1 in the table keep these two apart.
        EXPECT_EQ(names->seen.size(), c.sent < 0 ? 0u : 1u);
        if (c.sent >= 0) {
            EXPECT_EQ(cells.size(), static_cast<size_t>(c.sent));
        }
    }
    // These fields are read after all the pushes. The name, the hit points and the mixed state
    // list came with the first one, the city level with the last.
    const auto cell = Cell(10, 11);
    EXPECT_EQ(cell->playerName().Raw(), "Rex");
    EXPECT_EQ(cell->extraInfo.hp, 0) << "hit points only for a monster";
    EXPECT_FALSE(cell->states) << "a list with something other than integers is no state list";
    EXPECT_EQ(cell->city_level, -1) << "past the value that did not convert";
}

TEST_F(MapPushTest, StateKeysApplyInThePushsOrder)
{
    map->SeedAddObj(Object(3, 88, 20, 21));
    struct Case {
        const char* push;
        int32_t hp;
        std::optional<std::vector<int32_t>> states;
    };
    // Again the rows build on one another. The third push turns the object into type 2 before its
    // hp is read, so 7 is dropped. In the fourth the cell is still type 2 when hp 9 comes, and
    // only then goes back to 3, so 40 stays until the fifth push. An empty state list is kept as a
    // list, unlike a value that is no list, which clears it.
    const Case cases[] = {
        { R"({"x":20,"y":21,"obj_id":88,"hp":40,"states":[4,5]})", 40, std::vector<int32_t> { 4, 5 } },
        { R"({"x":20,"y":21,"obj_id":88,"states":"4,5"})", 40, std::nullopt },
        { R"({"x":20,"y":21,"obj_id":88,"obj_type":2,"hp":7})", 40, std::nullopt }, // no longer a monster when hp comes
        { R"({"x":20,"y":21,"obj_id":88,"hp":9,"obj_type":3})", 40, std::nullopt },
        { R"({"x":20,"y":21,"obj_id":88,"hp":9,"states":[]})", 9, std::vector<int32_t> {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.push);
        // A boost::json object iterates in insertion order, so the parsed push keeps the key order
        // of its text. A container that sorts its keys would change these results.
        map->SeedUpdateObjStates(boost::json::parse(c.push).as_object());
        EXPECT_EQ(Cell(20, 21)->extraInfo.hp, c.hp);
        EXPECT_EQ(Cell(20, 21)->states, c.states);
    }
}

TEST_F(MapPushTest, ATileDetailFillsItsCellOfThePlayersKingdomWhenTheObjectMatches)
{
    map->SeedAddObj(Object(3, 99, 30, 31));
    ZRGameVO::CurrentKid = 2; // the detail applies in the player's kingdom whatever is on view
    ZRServer::ServerResponseTileInfo info;
    info.x = 30;
    info.y = 31;
    info.obj_id = 99;
    info.obj_type = 3;
    info.player_id = 12;
    info.player_name = "Orc";
    info.total = 500;
    info.speed = 60;
    info.end_time = 1234;
    info.hp = 70;
    info.attack_time = 3;
    info.streak_level = 2;
    info.troops = { { "101", 5 } };
    cells.clear();
    map->SeedSceneExtraInfo(info);
    ASSERT_EQ(cells.size(), 1u);
    const auto cell = Cell(30, 31);
    // This compares pointers: the notice carries the cached cell itself, not a copy.
    EXPECT_EQ(cells[0], cell);
    EXPECT_EQ(cell->playerId, 12);
    EXPECT_EQ(cell->playerName().Raw(), "Orc");
    EXPECT_EQ(cell->extraInfo.total, 500);
    EXPECT_EQ(cell->extraInfo.speed, 60);
    EXPECT_EQ(cell->extraInfo.end_time, 1234);
    EXPECT_EQ(cell->extraInfo.hp, 70);
    EXPECT_EQ(cell->extraInfo.attackTime, 3);
    EXPECT_EQ(cell->extraInfo.streakLevel, 2);
    ASSERT_TRUE(cell->extraInfo.troops);
    EXPECT_EQ(cell->extraInfo.troops->size(), 1u);

    // With id 98 the reply no longer matches the 99 on the cell, so the new total of 1 must not
    // replace 500.
    info.obj_id = 98;
    info.total = 1;
    // The cell list is deliberately not cleared here: it still holds the cell from the first
    // reply, so finding it empty proves that an empty list arrived.
    names->seen.clear();
    map->SeedSceneExtraInfo(info);
    EXPECT_EQ(names->seen, (std::vector<std::string> { "update_map_data" }));
    EXPECT_TRUE(cells.empty()) << "another object: an empty list";
    EXPECT_EQ(Cell(30, 31)->extraInfo.total, 500);
}
