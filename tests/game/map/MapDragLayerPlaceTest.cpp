// Confirming and cancelling a placement, through the request catalogue to the devserver.
#include "engine/ui/UILabel.h"
#include "game/catalogue/ServerProxy.h"
#include "game/items/StoreProxy.h"
#include "game/map/MapDragLayer.h"
#include "game/map/MapDragLayerTemplate.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/PlaceBuildingNotication.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include <string>
#include <vector>

namespace cataloguetest {
namespace {

// Hands the placement notifications to the layer, as the map scene object does.
class PlaceRoute final : public ZR::MVC::Mediator {
public:
    PlaceRoute() : Mediator("PlaceRoute") { }
    // Weak, so the route does not keep the layer alive. Once the layer is gone, or before it is
    // set, notifications are dropped and not recorded.
    std::weak_ptr<MapDragLayer> layer;
    std::vector<std::string> seen;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        const auto route = [this](const ZR::MVC::NotificationPtr& n) {
            auto place = std::dynamic_pointer_cast<PlaceBuildingNotication>(n);
            auto target = layer.lock();
            if (!place || !target)
                return;
            // Recorded before the layer is called, so notifications sent from inside that call are
            // listed after this one. Direct calls to the layer never appear here.
            seen.push_back(std::string(n->Name()) + " " + std::to_string(place->localX) + "," + std::to_string(place->localY));
            if (n->Name() == MapProxy::ENTER_PLACE_CITY_MODE)
                target->EnterPlace(place->building, place->localX, place->localY);
            else
                target->ExitPlace(place->building, place->localX, place->localY);
        };
        return { { MapProxy::ENTER_PLACE_CITY_MODE, route }, { MapProxy::EXIT_PLACE_CITY_MODE, route } };
    }
};

class MapDragLayerPlaceTest : public CatalogueTest {
public:
    void SetUp() override
    {
        // The base fixture goes first, since the proxies and the mediator below are added to what
        // it prepares.
        CatalogueTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        auto kingdom = std::make_shared<ZRClient::ServerVO>();
        kingdom->world_id = 1;
        // Bounds of the one kingdom; the cells used in the tests, such as 160,260, lie well inside
        // them.
        kingdom->x_max = 799;
        kingdom->y_max = 799;
        servers->servers = { kingdom };
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { servers, territory, netProxy })
            facade.RegisterProxy(model);
        facade.RegisterMediator(route);
        root = engine::SceneObject::Create("Map");
        layer = MapDragLayerTemplate::Build(root, nullptr, nullptr);
        route->layer = layer;
    }
    void TearDown() override
    {
        // Ends placement while the scene objects still exist. It also runs after tests that have
        // already left placement.
        layer->ExitPlace(nullptr, 0, 0);
        engine::SceneObject::DestroyImmediate(root);
        CatalogueTest::TearDown();
    }
    // A wood-site entry; the limit of each kind at tower level 1 is upper.
    std::shared_ptr<ZRClient::AllianceBuildingVO> Site(int32_t apply, int32_t placed, int32_t upper)
    {
        const std::string limit = std::to_string(upper);
        // The quotes around the content keep its commas inside one CSV column. With upper = 3 the
        // column reads [{3,3,3,3}].
        gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n120012,ALLIANCE_RESOURCE_UPPER_LIMIT,\"[{" + limit + "," + limit + "," + limit + "," + limit + "}]\"\n");
        auto site = std::make_shared<ZRClient::AllianceBuildingVO>();
        site->type = ZRClient::AllianceBuildingVO::RESOURCE_SITE;
        site->typeId = 5;
        site->apply_resource_site_count = apply;
        site->resource_site_count = placed;
        return site;
    }
    // Places a site at (160, 260) and waits for the alliance chat line.
    void PlaceSite(const std::shared_ptr<ZRClient::AllianceBuildingVO>& site)
    {
        // Calls the layer directly, so this entry leaves nothing in the route's list.
        layer->EnterPlace(site, 160, 260);
        // The two waits are nested so that one OnPlace call has to bring about both the placement
        // request, 16200, and the chat line, 12002.
        ASSERT_TRUE(Handled(12002, [&] { ASSERT_TRUE(Handled(16200, [&] { layer->OnPlace(); })); }));
    }

    std::shared_ptr<ServerProxy> servers { std::make_shared<ServerProxy>() };
    std::shared_ptr<AllianceTerritoryProxy> territory { std::make_shared<AllianceTerritoryProxy>() };
    std::shared_ptr<NetProxy> netProxy { std::make_shared<NetProxy>() };
    std::shared_ptr<PlaceRoute> route { std::make_shared<PlaceRoute>() };
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<MapDragLayer> layer;
};

TEST_F(MapDragLayerPlaceTest, TheLastSiteLeavesPlacementAfterTheToastAndTheChatLine)
{
    // One site to place, two standing, limit five. After this placement 1 - 1 = 0 remain, so
    // placement ends although the limit still has room.
    PlaceSite(Site(1, 2, 5));
    // A resource site has no identity of its own in the request: type and object id are 0, and
    // scene_obj_type carries the typeId 5.
    EXPECT_EQ(Body(16200), R"({"x":160,"y":260,"building_typeid":0,"building_objid":0,"use_gold":0,"scene_obj_type":5})");
    EXPECT_EQ(route->seen, std::vector<std::string> { "exit_place_city_mode 160,260" }) << "left at once, not entered again";
    EXPECT_FALSE(layer->isPlaceMode);
    // The count of sites placed in this run survives the exit, and the toast shows the same
    // number.
    EXPECT_EQ(layer->aleadysiteCount, 1);
    EXPECT_EQ(layer->vo->apply_resource_site_count, 0);
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "toast toaster.place.resourcesite.success count=1 | common_tanhao"),
        journal->lines.end());
    EXPECT_NE(Body(12002).find("system.chat.place.alliance.rss"), std::string::npos);
    EXPECT_NE(Body(12002).find("160"), std::string::npos);
}

TEST_F(MapDragLayerPlaceTest, OneOfSeveralSitesEntersAgainAtTheSameCellWithTheCountCappedByTheRoomLeft)
{
    // Three to place, two standing, limit three. Placing one leaves 3 - 1 = 2, the limit leaves 3
    // - 2 = 1, and the smaller number wins.
    PlaceSite(Site(3, 2, 3));
    EXPECT_TRUE(layer->isPlaceMode);
    EXPECT_TRUE(layer->Object()->ActiveSelf());
    EXPECT_EQ(layer->vo->apply_resource_site_count, 1) << "2 left to place, room for 1";
    EXPECT_EQ(layer->placeCoord, (std::array<int32_t, 2> { 160, 260 }));
    // The label has to follow the capped count, not the 2 that were still wanted.
    EXPECT_EQ(layer->lblSiteCount.Get()->Text(), "1");
    EXPECT_EQ(layer->aleadysiteCount, 1);
    // Cancelling resets the run's count to 0, unlike the exit after the last site, which keeps it
    // at 1.
    layer->OnCancel();
    EXPECT_EQ(layer->aleadysiteCount, 0);
    EXPECT_FALSE(layer->isPlaceMode);
}

// Covers the two paths for buildings with an id: a flag is sent at once, while a city that already
// stands is moved only after a confirmation, with a different request.
TEST_F(MapDragLayerPlaceTest, OtherBuildingsGoWithTheirIdAndAPlacedCityAsksFirst)
{
    auto flag = std::make_shared<ZRClient::AllianceBuildingVO>();
    flag->typeId = ZRClient::AllianceBuildingVO::FLAG;
    flag->id = 302;
    layer->EnterPlace(flag, 150, 250);
    ASSERT_TRUE(Handled(16200, [&] { layer->OnPlace(); }));
    // Here the type and id are filled in, and scene_obj_type is absent from the body.
    EXPECT_EQ(Body(16200), R"({"x":150,"y":250,"building_typeid":2,"building_objid":302,"use_gold":0})");
    EXPECT_EQ(layer->aleadysiteCount, 0);

    auto city = std::make_shared<ZRClient::AllianceBuildingVO>();
    city->typeId = ZRClient::AllianceBuildingVO::CITY;
    city->id = 301;
    // A set place_time marks the city as standing already, at 100,100, which turns the placement
    // into a relocation.
    city->place_time = 1;
    city->x = 100;
    city->y = 100;
    layer->EnterPlace(city, 155, 255);
    journal->lines.clear();
    layer->OnPlace();
    EXPECT_FALSE(layer->isPlaceMode) << "placement is left while the alert asks";
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "alert.notice.relocate.alliancecity");
    EXPECT_EQ(alert->title, "common.notice");
    EXPECT_EQ(alert->confirmLabel, "common.confirm");
    // The request goes out from the confirm callback. Its body still names 155,255, so the chosen
    // cell must outlast the placement mode that ended before the alert.
    ASSERT_TRUE(Handled(16205, [&] { alert->confirmCallBack(); }));
    // The gold is read from the store at run time, so a change of the item's price does not break
    // the test.
    EXPECT_EQ(Body(16205), R"({"x":155,"y":255,"item_id":20006,"item_count":1,"gold":)" + std::to_string(StoreProxy::getStorePrice(20006))
            + R"(,"building_objid":301})");
}

}
}
