// The map objects the server pushes: added, removed and changed in place.
#include "core/mvc/Facade.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapVO.h"
#include "game/march/MarchLineVO.h"
#include "net/records/MapRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/game/map/MapFixture.h"
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class MapPushTest : public maptest::MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterMediator(names);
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
    std::shared_ptr<ZRClient::MapCellVO> Cell(int32_t x, int32_t y)
    {
        auto probe = std::make_shared<ZRClient::MapCellVO>();
        probe->Seed(x, y, 1);
        return map->MapVO()->GetCell(probe->worldx(), probe->worldy());
    }
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(
        std::vector<std::string> { "update_map_data", "update_march_line", "finish_march_line" }) };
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
    ASSERT_TRUE(map->marchLineLib.count(900));
    EXPECT_EQ(map->marchLineLib.at(900)->endX, 60);
    EXPECT_EQ(names->seen, (std::vector<std::string> { "update_map_data", "update_march_line" })) << "a route alone changes no cell";

    names->seen.clear();
    map->SeedDeleteObj(Object(3, 501, 40, 50));
    EXPECT_EQ(Cell(40, 50)->obj_id, 0);
    map->SeedDeleteObj(route);
    EXPECT_FALSE(map->marchLineLib.count(900));
    map->SeedDeleteObj(route); // gone already: nothing
    EXPECT_EQ(names->seen, (std::vector<std::string> { "update_map_data", "finish_march_line" }));
}

TEST_F(MapPushTest, AStateChangeAppliesOnlyToTheCellHoldingThatObject)
{
    map->SeedAddObj(Object(2, 77, 10, 11));
    struct Case {
        const char* push;
        int32_t level;
        int64_t alliance;
        bool sent;
    };
    const Case cases[] = {
        { R"({"x":10,"y":11,"obj_id":77,"level":9,"alliance_id":"70","hp":5,"player_name":"Rex","states":[1,"x",3]})", 9, 70, true },
        { R"({"x":10,"y":11,"obj_id":78,"level":1})", 9, 70, false }, // another object
        { R"({"x":10,"y":11,"level":2})", 9, 70, false },             // no object id
        { R"({"x":"ten","y":11,"obj_id":77,"level":2})", 9, 70, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.push);
        names->seen.clear();
        map->SeedUpdateObjStates(boost::json::parse(c.push).as_object());
        const auto cell = Cell(10, 11);
        EXPECT_EQ(cell->level, c.level);
        EXPECT_EQ(cell->alliance_id, c.alliance);
        EXPECT_EQ(names->seen.size(), c.sent ? 1u : 0u);
    }
    EXPECT_EQ(Cell(10, 11)->extraInfo.hp, 5);
    EXPECT_EQ(Cell(10, 11)->states, (std::vector<int32_t> { 1, 3 })) << "a state that is no number is left out";
}
