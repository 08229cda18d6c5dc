// The map model seeding a map reply: cells, monsters and merchants, then the routes.
#include "core/mvc/Mediator.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/map/UpdateMapNotication.h"
#include "game/march/MapMerchantProxy.h"
#include "game/march/MarchLineVO.h"
#include "net/records/MapRecords.h"
#include "tests/game/map/MapFixture.h"
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The map's notifications with the cells they carry ("x,y" local).
class MapJournal final : public ZR::MVC::Mediator {
public:
    MapJournal() : Mediator("MapSeedJournal") { }
    Lines lines;
    // One handler serves all three names and writes a line for each notification, in order of
    // arrival. A single cell comes before the listed ones, and a notification of another class
    // leaves just its name.
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        auto cells = [this](const ZR::MVC::NotificationPtr& n) {
            std::string line(n->Name());
            if (auto u = std::dynamic_pointer_cast<UpdateMapNotication>(n)) {
                if (u->mapCell)
                    line += " " + Cell(*u->mapCell);
                for (const auto& c : u->updateList)
                    line += " " + Cell(*c);
            }
            lines.push_back(line);
        };
        return { { std::string(UpdateMapNotication::UPDATE_MAP_DATA), cells }, { std::string(UpdateMapNotication::UPDATE_MARCHANT_STATUS), cells },
            { std::string(MapProxy::UPDATE_MARCH_LINE), cells } };
    }
    static std::string Cell(const ZRClient::MapCellVO& c) { return std::to_string(c.localX) + "," + std::to_string(c.localY); }
};

using maptest::NOW;

// Registers a merchant model whose current merchant is object 9000, and a journal of what the map
// model announces. Seeding a scene object with that id concerns the current merchant; other ids
// don't.
class MapProxySeedTest : public maptest::MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(merchants);
        facade.RegisterMediator(journal);
        merchants->currentMerchant = std::make_shared<MapMerchantVO>();
        merchants->currentMerchant->id = 55;
        merchants->currentMerchant->obj_id = 9000;
        merchants->currentMerchant->buyRadius = 3;
    }

    // Every object carries hit points, a status and a span from NOW - 100 to NOW + 500, whatever
    // its type, so the tests can tell which types make use of them.
    static ZRServer::ApiSceneObj Object(int32_t type, int64_t id, int32_t typeId, int32_t x, int32_t y)
    {
        ZRServer::ApiSceneObj o;
        o.obj_type = type;
        o.obj_id = id;
        o.obj_typeid = typeId;
        o.x = x;
        o.y = y;
        o.start_time = NOW - 100;
        o.end_time = NOW + 500;
        o.hp = 40;
        o.status = 1;
        return o;
    }
    // A march from x 100 to x 110. The id names the line and the job says that a march is behind
    // it.
    static ZRServer::ApiSceneObj Route(int64_t id, int64_t job)
    {
        auto o = Object(static_cast<int32_t>(MapTypeConstants::MARCH_ROUTE), id, 0, 0, 0);
        o.job_id = job;
        o.start_x = 100;
        o.end_x = 110;
        return o;
    }
    std::shared_ptr<ZRClient::MapCellVO> CellAt(int32_t x, int32_t y) { return map->MapVO()->GetCell(x, y); }
    // Puts all the merchant's fields in one string, so a single comparison also notices a field
    // that should have stayed as it was.
    std::string Merchant() const
    {
        const auto& m = *merchants->currentMerchant;
        return std::to_string(m.id) + " obj " + std::to_string(m.obj_id) + " status " + std::to_string(static_cast<int>(m.status)) + " "
            + std::to_string(m.startTime) + "-" + std::to_string(m.endTime) + " radius " + std::to_string(m.buyRadius);
    }

    static constexpr int32_t MONSTER = static_cast<int32_t>(MapTypeConstants::MONSTER);
    std::shared_ptr<MapMerchantProxy> merchants { std::make_shared<MapMerchantProxy>() };
    std::shared_ptr<MapJournal> journal { std::make_shared<MapJournal>() };
};

TEST_F(MapProxySeedTest, MonstersKeepTheirLifetimeMerchantsNeverRunOutAndTellTheMerchantModelOfTheirOwn)
{
    struct Case {
        const char* name;
        ZRServer::ApiSceneObj object;
        int32_t hp;
        Lines journal;
        std::string merchant;
    };
    // Status 0 is PREPARE, the value each case starts from; the seeded object brings status 1 and
    // its own times. The radius of 3 isn't part of the map reply and must survive.
    const auto before = "55 obj 9000 status 0 0-0 radius 3";
    const auto seeded = "55 obj 9000 status 1 " + std::to_string(NOW - 100) + "-" + std::to_string(NOW + 500) + " radius 3";
    // Types 103 and 104 are merchants. Their hit points become the largest int32 instead of the 40
    // sent, and their status goes out before the cell. Only object 9000 touches the current
    // merchant: 503 is of the same type and leaves it unchanged.
    const Case cases[] = {
        { "a monster takes its hit points", Object(MONSTER, 501, 101, 10, 20), 40, { "update_map_data 10,20" }, before },
        { "a fog tower is a monster too", Object(MONSTER, 502, 102, 11, 20), 40, { "update_map_data 11,20" }, before },
        { "another merchant: the largest hit points, the current merchant left as it is", Object(MONSTER, 503, 103, 12, 20),
            std::numeric_limits<int32_t>::max(), { "update_merchant_status 12,20", "update_map_data 12,20" }, before },
        { "the current merchant's own cell: its status and times", Object(MONSTER, 9000, 103, 14, 20), std::numeric_limits<int32_t>::max(),
            { "update_merchant_status 14,20", "update_map_data 14,20" }, seeded },
        { "a merchant station likewise", Object(MONSTER, 9000, 104, 13, 20), std::numeric_limits<int32_t>::max(),
            { "update_merchant_status 13,20", "update_map_data 13,20" }, seeded },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one merchant, so what an earlier case seeded is undone first.
        merchants->currentMerchant->status = MapMerchantStatus::PREPARE;
        merchants->currentMerchant->startTime = merchants->currentMerchant->endTime = 0;
        journal->lines.clear();
        map->SeedMap({ c.object }, 1);
        const auto cell = CellAt(c.object.x, c.object.y);
        EXPECT_EQ(cell->obj_id, c.object.obj_id);
        EXPECT_EQ(cell->obj_typeid, c.object.obj_typeid);
        EXPECT_EQ(cell->extraInfo.start_time, NOW - 100);
        EXPECT_EQ(cell->extraInfo.end_time, NOW + 500);
        EXPECT_EQ(cell->extraInfo.hp, c.hp);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(Merchant(), c.merchant);
    }
}

TEST_F(MapProxySeedTest, OnlyAMonsterTakesLifetimeAndHitPoints)
{
    // The castle is sent with 40 hit points and an end time like any object here; the cell must
    // take its id and leave both of those at 0.
    auto castle = Object(static_cast<int32_t>(MapTypeConstants::CITY), 601, 1, 30, 40);
    map->SeedMap({ castle }, 1);
    const auto cell = CellAt(30, 40);
    EXPECT_EQ(cell->obj_id, 601);
    EXPECT_EQ(cell->extraInfo.hp, 0);
    EXPECT_EQ(cell->extraInfo.end_time, 0);
}

TEST_F(MapProxySeedTest, AMerchantWithNoCurrentMerchantIsStillAnnounced)
{
    // With no current merchant there is nothing to compare or update, yet the status notification
    // still has to go out for the cell.
    merchants->currentMerchant = nullptr;
    map->SeedMap({ Object(MONSTER, 503, 103, 12, 20) }, 1);
    EXPECT_EQ(merchants->currentMerchant, nullptr);
    EXPECT_EQ(journal->lines, (Lines { "update_merchant_status 12,20", "update_map_data 12,20" }));
}

TEST_F(MapProxySeedTest, CellsGoOutInOneListBeforeTheRoutesAndRoutesWithoutJobOrObjectAreNoLines)
{
    struct Case {
        const char* name;
        std::vector<ZRServer::ApiSceneObj> objects;
        Lines journal;
        std::vector<int64_t> lines;
    };
    // The second case puts the route first in the reply, so its place at the end of the journal
    // comes from the model's order and not the input's. A job of -1 or an object id of 0 means
    // there is none: such routes add no line, though the update is still announced.
    const Case cases[] = {
        { "nothing: no notification", {}, {}, {} },
        { "a cell seeded twice is listed twice; the routes after the cells", { Route(701, 5401), Object(MONSTER, 501, 101, 10, 20), Object(MONSTER, 501, 101, 10, 20) },
            { "update_map_data 10,20 10,20", "update_march_line" }, { 701 } },
        { "routes alone", { Route(701, 5401), Route(702, 5402) }, { "update_march_line" }, { 701, 702 } },
        { "a route without a job or without an object still announces, and is no line", { Route(703, -1), Route(0, 5403) }, { "update_march_line" }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines stay in the model between seeds, so each case clears them to see only its own.
        map->marchLineLib.clear();
        journal->lines.clear();
        map->SeedMap(c.objects, 1);
        EXPECT_EQ(journal->lines, c.journal);
        std::vector<int64_t> ids;
        for (const auto& [id, line] : map->marchLineLib)
            ids.push_back(id);
        EXPECT_EQ(ids, c.lines);
    }
    map->marchLineLib.clear();
    map->SeedMap({ Route(701, 5401) }, 1);
    // Keeps the pointer from the first seed, so the second can be shown to change that same
    // object.
    const auto first = map->marchLineLib.at(701);
    auto again = Route(701, 5401);
    again.end_x = 120;
    map->SeedMap({ again }, 1);
    EXPECT_EQ(map->marchLineLib.at(701), first) << "re-seeded in place";
    // The end moved from 110 to 120 on the line already held, so whoever keeps a pointer to it
    // sees the new route.
    EXPECT_EQ(first->endX, 120);
}

}
