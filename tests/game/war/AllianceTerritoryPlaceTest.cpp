// Starting a placement: refused below R4 with the notice, else the map moves to the start
// cell and enters placement mode for the building there.
#include "core/scene/SearchMapNotification.h"
#include "core/utils/Translate.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapCellVO.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritory.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/PlaceBuildingNotication.h"
#include "net/records/WarRecords.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "ui/alert/AlertVO.h"
#include <string>
#include <vector>

namespace cataloguetest {
namespace {

// Runs the map move's callback at once and writes down the move and the placement.
class MapStandIn final : public ZR::MVC::Mediator {
public:
    MapStandIn() : Mediator("MapStandIn") { }
    std::vector<std::string> seen;
    // Both map notifications go to the same handler, so the tests pass whichever of the two
    // carries the move.
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        const auto move = [this](const ZR::MVC::NotificationPtr& n) {
            auto search = std::dynamic_pointer_cast<SearchMapNotification>(n);
            // A notification of another class under these names is left out of seen instead of
            // being read as a move.
            if (!search)
                return;
            // Written before the callback runs, so a placement sent from inside the callback lands
            // after its move: "map 1 100,200", then "place 1 100,200". The " menu" suffix appears
            // just when the cell's menu is asked for; the expected texts here have none, so a
            // placement that opened the menu would fail.
            seen.push_back("map " + std::to_string(search->kid) + " " + std::to_string(search->localX) + "," + std::to_string(search->localY)
                + (search->isShowMenu ? " menu" : ""));
            // Run within the notification, so whatever it sends is already in seen when
            // PlaceBuilding returns and the tests need no frame step.
            if (search->callback)
                search->callback();
        };
        const auto place = [this](const ZR::MVC::NotificationPtr& n) {
            auto p = std::dynamic_pointer_cast<PlaceBuildingNotication>(n);
            if (p && p->building)
                seen.push_back("place " + std::to_string(p->building->typeId) + " " + std::to_string(p->localX) + "," + std::to_string(p->localY));
        };
        return { { SearchMapNotification::SEARCH_MAP, move }, { SearchMapNotification::MAP_COMMAND, move }, { MapProxy::ENTER_PLACE_CITY_MODE, place } };
    }
};

class AllianceTerritoryPlaceTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(territory);
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        facade.RegisterMediator(standIn);
        // Seed puts the same id on its records. A record of another alliance would not last in the
        // territory.
        player->playerVO->setAllianceID(77);
        // The cell is static and outlives a test. One left behind would replace the start cells
        // expected below, so it is cleared both here and in TearDown.
        AllianceTerritory::vo = nullptr;
    }
    void TearDown() override
    {
        AllianceTerritory::vo = nullptr;
        CatalogueTest::TearDown();
    }
    // Feeds one building through SeedTerritoryInfo, as a server reply would. The type id also
    // names the type the reply answers for, and gives the record its id: 301 for the city, 303 for
    // the tower.
    void Seed(int32_t typeId, int32_t x, int32_t y)
    {
        ZRServer::AllianceBuildingResponseVO reply;
        ZRServer::AllianceBuildingResultVO b;
        b.building_id = 300 + typeId;
        b.building_type = 13;
        b.building_typeid = typeId;
        b.alliance_id = 77;
        b.x = x;
        b.y = y;
        // A place time makes the record count as placed; a cell alone does not.
        b.place_time = 5;
        reply.buildings = { b };
        territory->SeedTerritoryInfo(reply, typeId);
    }
    // Sets just the kind. A start cell such as 150,250 can therefore come from the territory or
    // the dialog, but not from the entry passed in.
    static ZRClient::AllianceBuildingPtr Entry(int32_t type, int32_t typeId)
    {
        auto b = std::make_shared<ZRClient::AllianceBuildingVO>();
        b->type = type;
        b->typeId = typeId;
        return b;
    }

    std::shared_ptr<AllianceTerritoryProxy> territory { std::make_shared<AllianceTerritoryProxy>() };
    std::shared_ptr<MapStandIn> standIn { std::make_shared<MapStandIn>() };
};

TEST_F(AllianceTerritoryPlaceTest, BelowR4TheNoticeShowsAndNothingMoves)
{
    // Rank 3 is the highest rank still refused; the next test starts at 4, the lowest one let
    // through.
    player->setAlliancePos(3);
    EXPECT_FALSE(territory->PlaceBuilding(Entry(13, 1)));
    const auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, ZR::Translate("alert.notice.server.21011"));
    EXPECT_EQ(alert->title, "");
    EXPECT_EQ(alert->level, ZRClient::ALERT_LEVEL::NOTICE);
    // The flag equals the confirm bit exactly, so the notice offers no other button.
    EXPECT_EQ(alert->flag, ZRClient::AlertVO::CONFIRM_BIT);
    EXPECT_EQ(alert->alignment, 2);
    // The rank is checked before the map move, so a refusal leaves neither a move nor a placement.
    EXPECT_TRUE(standIn->seen.empty());
}

TEST_F(AllianceTerritoryPlaceTest, EachKindStartsAtItsCellAndTheDialogsCellComesFirst)
{
    player->setAlliancePos(4);
    struct Case {
        const char* what;
        int32_t type, typeId;
        const char* seen;
    };
    // Nothing is seeded yet. The city starts at the castle, 100,200, while a flag looks for the
    // city and a site for the tower; each finds a placeholder and takes its cell, -1,-1. The
    // placement still starts and returns true.
    const Case without[] = {
        { "the city at the castle", 13, 1, "map 1 100,200 place 1 100,200" },
        { "a flag without a city", 13, 2, "map 1 -1,-1 place 2 -1,-1" },
        { "a site without a tower: the placeholder's cell", -1, 5, "map 1 -1,-1 place 5 -1,-1" },
    };
    for (const auto& c : without) {
        SCOPED_TRACE(c.what);
        // The mediator keeps adding to one list, so it is emptied before each case.
        standIn->seen.clear();
        EXPECT_TRUE(territory->PlaceBuilding(Entry(c.type, c.typeId)));
        std::string seen;
        // Joined into one text, the entries are checked for number, order and cells at once.
        for (const auto& s : standIn->seen)
            seen += (seen.empty() ? "" : " ") + s;
        EXPECT_EQ(seen, c.seen);
    }
    // The city and the tower get different cells, so the cases below show which of the two a kind
    // starts from.
    Seed(1, 150, 250);
    Seed(3, 30, 40);
    const Case with[] = {
        { "the city still at the castle", 13, 1, "map 1 100,200 place 1 100,200" },
        { "a flag at the alliance city", 13, 2, "map 1 150,250 place 2 150,250" },
        { "the tower at the alliance city", 13, 3, "map 1 150,250 place 3 150,250" },
        { "a site at the tower", -1, 6, "map 1 30,40 place 6 30,40" },
    };
    for (const auto& c : with) {
        SCOPED_TRACE(c.what);
        standIn->seen.clear();
        EXPECT_TRUE(territory->PlaceBuilding(Entry(c.type, c.typeId)));
        std::string seen;
        for (const auto& s : standIn->seen)
            seen += (seen.empty() ? "" : " ") + s;
        EXPECT_EQ(seen, c.seen);
    }
    player->setAlliancePos(5);
    // The cell left by the dialog goes before the tower's 30,40, which a site would otherwise
    // take.
    AllianceTerritory::vo = std::make_shared<ZRClient::MapCellVO>(321, 123, 1);
    standIn->seen.clear();
    EXPECT_TRUE(territory->PlaceBuilding(Entry(-1, 6)));
    EXPECT_EQ(standIn->seen, (std::vector<std::string> { "map 1 321,123", "place 6 321,123" }));
    // The proxy keeps hold of the entry being placed after the call has returned.
    EXPECT_EQ(territory->placingBuilding->typeId, 6);
}

}
}
