// What the map model offers the map's views and other features: the open menu, placement,
// textures, map queries, rallies and the flight of a monster's drops.
#include "core/mvc/Mediator.h"
#include "core/services/IChrome.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/map/HexCell.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/march/MapViewPoint.h"
#include "game/march/MarchLineVO.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/PlaceBuildingNotication.h"
#include "net/records/CityRecords.h"
#include "net/records/MapRecords.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include <boost/json/value.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Dialogs and alerts as they open, and placement notifications.
class Opened final : public ZR::MVC::Mediator {
public:
    Opened() : Mediator("MapServicesOpened") { }
    // One line for each event in order of arrival, so a test compares what opened, with what, and
    // how often, in one check.
    Lines lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        interests.emplace_back(ShowFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
            auto f = std::dynamic_pointer_cast<ShowFrameNotication>(n);
            if (!f)
                return;
            // Alerts and dialogs arrive under the same notification and are told apart by their
            // data. The pointer form of any_cast returns null for another type instead of
            // throwing, so both kinds can be tried in turn.
            if (const auto* alert = std::any_cast<std::shared_ptr<ZRClient::AlertVO>>(&f->Data))
                lines.push_back("alert " + (*alert)->desc + " | " + (*alert)->title);
            else
                lines.push_back("show " + f->ID + " " + f->ContentId + " " + f->StyleID + (std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&f->Data) ? " cell" : ""));
        });
        // One handler serves both names and writes the name it received, so entering and leaving
        // stay distinct in the list.
        for (std::string_view name : { MapProxy::ENTER_PLACE_CITY_MODE, MapProxy::EXIT_PLACE_CITY_MODE })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) {
                auto p = std::dynamic_pointer_cast<PlaceBuildingNotication>(n);
                // A flag entered at 10,20 gives "enter_place_city_mode 2 10,20". Without a
                // building the number is replaced by "none", and without the expected notification
                // type the coordinates stay empty as well.
                lines.push_back(n->Name() + (p && p->building ? " " + std::to_string(p->building->typeId) : " none") + " "
                    + (p ? std::to_string(p->localX) + "," + std::to_string(p->localY) : ""));
            });
        return interests;
    }
};

// The HUD's item collector, as the drop flight reaches it.
struct Collector final : IChrome, IChrome::ICollectItemEffect {
    // One line for each flight: the start's x cut to a whole number, the icon's name and the
    // count.
    Lines flown;
    std::shared_ptr<engine::SceneObject> root { engine::SceneObject::Create("UIRoot") };
    // The HUD hangs below the root so that a scale set on the root reaches it; the drop test
    // relies on this for the spacing of the flights.
    std::shared_ptr<engine::SceneObject> hud { engine::SceneObject::Create("Chrome", root) };
    engine::SceneObject* Object() override { return hud.get(); }
    IChrome::ICollectItemEffect* collectItemEffect() override { return this; }
    IChrome::ICollectionEffect* collectionEffect() override { return nullptr; }
    // Of the overloads this is the one that records; a flight sent through another would leave the
    // list empty and fail the comparison.
    void collectionItems(engine::Vector3 position, std::shared_ptr<engine::Texture> texture, int32_t count, float) override
    {
        flown.push_back(std::to_string(static_cast<int>(position.x)) + " " + (texture ? texture->Name() : "no icon") + " x" + std::to_string(count));
    }
    void collectionItems(engine::Vector3, engine::Vector3, std::shared_ptr<engine::Texture>, int32_t, float) override { }
    void collectionItems(engine::SceneObject*, int32_t, float) override { }
    void collectionItems(engine::SceneObject*, engine::Vector3, float) override { }
    void collectionItems(engine::Vector3, engine::Vector3, const std::string&, int32_t, float) override { }
    void collectionResItems(engine::Vector3, engine::Vector3, const std::string&, int32_t, float) override { }
    void collectionBookMarkIco(engine::SceneObject*, float) override { }
    void collectionEquipment(engine::SceneObject*, int32_t, float) override { }
};

std::shared_ptr<engine::Texture2D> Picture(const std::string& name)
{
    // The picture's content does not matter, so it is tiny; the name is what tells one loaded
    // texture from another.
    auto t = std::make_shared<engine::Texture2D>(2, 2);
    t->SetName(name);
    return t;
}

class MapServicesTest : public maptest::MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<ZRFrameManager>());
        facade.RegisterMediator(opened);
    }
    // Builds a loose record of kingdom 1 that is not put into the map's data, so the tests using
    // it check functions that work from the record they are given.
    static std::shared_ptr<ZRClient::MapCellVO> Cell(int32_t type, int32_t x, int32_t y, int32_t level)
    {
        auto cell = std::make_shared<ZRClient::MapCellVO>(x, y, 1);
        cell->obj_type = type;
        cell->level = level;
        return cell;
    }
    // Gives the city a single building of type 12 at level 1, which is enough to pass the hall
    // check before a rally.
    void HallOfWar()
    {
        ZRServer::ApiBuildingVO hall;
        hall.building_id = 12;
        hall.type_id = 12;
        hall.level = 1;
        hall.slot = 3;
        city->SeedBuildings({ hall });
    }
    std::shared_ptr<Opened> opened { std::make_shared<Opened>() };
};

// The records keep the object type as a plain integer, and a scoped enum does not convert to one
// by itself.
constexpr int32_t T(MapTypeConstants t) { return static_cast<int32_t>(t); }

}

TEST_F(MapServicesTest, OneMenuIsOpenAtATime)
{
    // The value -1 stands for no menu, so asking for -1,-1 or for route -1 is how a caller learns
    // that nothing is open.
    EXPECT_TRUE(map->IsSameMapMenu(-1, -1)) << "no menu open";
    EXPECT_TRUE(map->IsSameMapMarchLineMenu(-1));
    map->ShowMapMarchLineMenu(55);
    // Opening the tile menu must also reset the route's id; otherwise both checks would report an
    // open menu.
    map->ShowMapMenu(3, 4);
    EXPECT_TRUE(map->IsSameMapMenu(3, 4));
    EXPECT_FALSE(map->IsSameMapMarchLineMenu(55)) << "a tile menu closes the route menu";
    map->ShowMapMarchLineMenu(56);
    EXPECT_TRUE(map->IsSameMapMarchLineMenu(56));
    EXPECT_TRUE(map->IsSameMapMenu(-1, -1)) << "and the reverse";
    map->HideMapMenu();
    EXPECT_TRUE(map->IsSameMapMenu(-1, -1));
    EXPECT_TRUE(map->IsSameMapMarchLineMenu(-1));
}

TEST_F(MapServicesTest, PlacementIsAnnouncedWithTheBuildingAndItsCell)
{
    auto flag = std::make_shared<ZRClient::AllianceBuildingVO>();
    flag->typeId = ZRClient::AllianceBuildingVO::FLAG;
    map->EnterPlaceMode(flag, 10, 20);
    // Leaves at another cell than it entered, so a notice repeating the first coordinates would be
    // caught.
    map->ExitPlaceMode(flag, 11, 21);
    EXPECT_EQ(opened->lines, (Lines { "enter_place_city_mode 2 10,20", "exit_place_city_mode 2 11,21" }));
}

TEST_F(MapServicesTest, TheResourceRingIsASquareAroundTheMiddle)
{
    struct Case {
        int32_t x, y, bound;
    };
    // Squares nest around the middle with bounds 320 to 479, 240 to 559, 160 to 639 and 80 to 719,
    // worth 5 down to 2; the rest is 1. The axis farther out decides: 239,400 is central in y, but
    // its x lies just outside 240, so it gets 3. Most rows sit on a bound or one cell past it to
    // catch comparisons that are off by one.
    const Case cases[] = {
        { 320, 479, 5 }, { 479, 320, 5 }, { 319, 400, 4 }, { 480, 400, 4 }, { 240, 559, 4 }, { 239, 400, 3 }, { 160, 639, 3 },
        { 80, 80, 2 }, { 719, 719, 2 }, { 79, 400, 1 }, { 0, 400, 1 }, { 400, 799, 1 }, { 720, 720, 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapProxy::GetResourceBound(c.x, c.y), c.bound) << c.x << "," << c.y;
}

TEST_F(MapServicesTest, TheScoutCostIsTheFirstRowOfTheLevel)
{
    // Level 2 has two rows, so a search that ran on to the last match would return 999 instead of
    // 250.
    gds->SetGDSText(GDS::GDS_scoutCost, "LEVEL,FOOD\n1,100\n2,250\n2,999\n");
    EXPECT_EQ(MapProxy::GetScoutCost(1), 100);
    EXPECT_EQ(MapProxy::GetScoutCost(2), 250);
    LogCapture log;
    // A level without a row costs 0, and the log line is the one sign that the table had no
    // answer.
    EXPECT_EQ(MapProxy::GetScoutCost(3), 0);
    EXPECT_EQ(log.Count("no scout cost for level 3"), 1);
}

TEST_F(MapServicesTest, AMarchFindsItsRouteInTheTablesOrder)
{
    auto line = [](int64_t obj, int64_t job) {
        auto l = std::make_shared<ZRClient::MarchLineVO>();
        l->obj_id = obj;
        l->job_id = job;
        return l;
    };
    // Routes 30 and 10 carry the same job, with the larger id stored first. A container sorted by
    // key would give 10, so the expected 30 fixes that the lookup follows the order of insertion.
    map->marchLineLib[30] = line(30, 7);
    map->marchLineLib[10] = line(10, 7);
    map->marchLineLib[20] = line(20, 8);
    auto march = std::make_shared<ZRClient::Worker>();
    march->type = WorkerType::MARCH;
    march->id = 7;
    // The type alone is not enough: without its march payload the worker is treated as having no
    // route, even though its id matches two.
    EXPECT_EQ(map->GetMarchLineObjIdByMarchWorker(march), -1) << "no march payload";
    march->marchWorker = std::make_shared<ZRClient::MarchWorker>();
    EXPECT_EQ(map->GetMarchLineObjIdByMarchWorker(march), 30) << "the first stored, not the smallest id";
    march->id = 9;
    // A job that no route carries and a null worker give the same -1 as a missing payload, so
    // callers have one value to check.
    EXPECT_EQ(map->GetMarchLineObjIdByMarchWorker(march), -1);
    EXPECT_EQ(map->GetMarchLineObjIdByMarchWorker(nullptr), -1);
}

TEST_F(MapServicesTest, AMarchJobIsFoundByTheCellItHeadsFor)
{
    auto job = [](int64_t id, int32_t type, int32_t x, int32_t y) {
        ZRServer::ApiJobVO j;
        j.id = id;
        j.player_id = maptest::ME;
        j.type = type;
        j.sub_type = 1;
        j.start_time = maptest::NOW - 10;
        j.end_time = maptest::NOW + 100;
        // The destination is kept in the job's content under end_x and end_y, and this is what
        // gets compared with the cell.
        j.content = { { "end_x", boost::json::value(x) }, { "end_y", boost::json::value(y) } };
        return j;
    };
    // Job 1 heads for the right cell but has type 10, and job 2 has the right type but heads for
    // 41,50. Jobs 3 and 4 both fit, and the earlier one is taken.
    city->SeedWorkers({ job(1, 10, 40, 50), job(2, 30, 41, 50), job(3, 30, 40, 50), job(4, 30, 40, 50) });
    const auto target = Cell(T(MapTypeConstants::MONSTER), 40, 50, 1);
    const auto found = MapProxy::GetMarchWorkerByMapCell(*target);
    // Stops the test here on a null result, as the next line dereferences it.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, 3);
    EXPECT_FALSE(MapProxy::GetMarchWorkerByMapCell(*Cell(T(MapTypeConstants::MONSTER), 42, 50, 1)));
}

TEST_F(MapServicesTest, BookmarkNamesFollowWhatTheCellHolds)
{
    auto seen = std::make_shared<MapViewPoint>();
    seen->type = MapViewPointType::EXPLORE;
    seen->x = 100;
    seen->y = 200;
    seen->r = 3;
    // Opens the fog around 100,200 with radius 3. The cells named below lie within about one cell
    // of that point, apart from 600,600, which stays covered.
    fog->viewpoints.push_back(seen);
    struct Case {
        const char* name;
        std::shared_ptr<ZRClient::MapCellVO> cell;
        std::string text;
    };
    auto owned = [](std::shared_ptr<ZRClient::MapCellVO> c) {
        c->alliance_tag = "TAG";
        c->playerName("Rex");
        c->playerId = 12;
        return c;
    };
    // Puts markup characters into both the tag and the name, to show that neither is stripped or
    // escaped in the raw text.
    auto marked = [](std::shared_ptr<ZRClient::MapCellVO> c) {
        c->alliance_tag = "[u]T";
        c->playerName("[ff0000]Rex[-]");
        c->playerId = 12;
        return c;
    };
    // The kind defaults to normal; the sawmill row overrides it, because a wood cell of the
    // alliance kind is named as a building and carries no level.
    auto typed = [](std::shared_ptr<ZRClient::MapCellVO> c, int32_t typeId, ResourceKindConstants kind = ResourceKindConstants::NORMAL) {
        c->obj_typeid = typeId;
        c->kind = kind;
        return c;
    };
    const Case cases[] = {
        { "under the fog", Cell(T(MapTypeConstants::CITY), 600, 600, 3), "common.fog" },
        { "a castle: its owner with the tag", owned(Cell(T(MapTypeConstants::CITY), 100, 201, 3)), "(TAG)Rex" },
        { "a resource field", Cell(T(MapTypeConstants::FOOD), 101, 200, 3), "common.food.name common.lv3" },
        { "an alliance resource site", typed(Cell(T(MapTypeConstants::WOOD), 101, 200, 3), 0, ResourceKindConstants::ALLIANCE),
            "building.allianceresource.sawmill" },
        { "an alliance flag", typed(owned(Cell(T(MapTypeConstants::ALLIANCE_BUILDING), 99, 200, 1)), 2), "(TAG)common.allianceflag.name" },
        { "a monster: its name and level", typed(Cell(T(MapTypeConstants::MONSTER), 100, 199, 1), 101), "monster.name.m101 common.lv1" },
        { "a fog tower: the cell's owner name, tagged", typed(owned(Cell(T(MapTypeConstants::MONSTER), 100, 199, 1)), 102), "(TAG)Rex" },
        { "a typed name stays as typed for the name input", marked(Cell(T(MapTypeConstants::CITY), 100, 201, 3)), "([u]T)[ff0000]Rex[-]" },
    };
    // Raw gives the name as plain text, which is what the name input needs.
    for (const auto& c : cases)
        EXPECT_EQ(MapProxy::getBookmarkName(*c.cell).Raw(), c.text) << c.name;
    // For camps only sameness is checked: the plain and the alliance camp of level 4 agree, and
    // level 5 differs.
    const auto camp = MapProxy::getBookmarkName(*Cell(T(MapTypeConstants::CAMPSITE), 101, 201, 4));
    EXPECT_EQ(camp, MapProxy::getBookmarkName(*Cell(T(MapTypeConstants::ALLIANCE_CAMPSITE), 101, 201, 4))) << "both camps of a level share a name";
    EXPECT_NE(camp, MapProxy::getBookmarkName(*Cell(T(MapTypeConstants::CAMPSITE), 101, 201, 5)));
}

TEST_F(MapServicesTest, ARallyNeedsAHallOfWarAndATargetWorthIt)
{
    // No alliance is set, so the level alone decides whether this target is worth a rally.
    const auto lone = [](int32_t level) { return Cell(T(MapTypeConstants::MONSTER), 10, 10, level); };
    // Level 1 is far below the 15 a lone target needs, so the alliance must be what lets this one
    // pass.
    auto allied = Cell(T(MapTypeConstants::CITY), 10, 10, 1);
    allied->alliance_id = 3;
    struct Case {
        const char* name;
        bool hall;
        std::shared_ptr<ZRClient::MapCellVO> target;
        std::string opened;
    };
    // The dialog's id and its content id are the same string, and the closing word shows that the
    // target cell was passed along as data.
    const std::string confirm = "show alliancewarrally_confirm alliancewarrally_confirm popsmallwindow cell";
    // The row without a hall has to come first, because a seeded hall stays in the city for the
    // rows after it. Its target is level 20, so the missing hall is the one thing that can refuse
    // it. Levels 14 and 15 stand on either side of the limit, while throne, tower and alliance
    // camp pass at level 1.
    const Case cases[] = {
        { "no hall of war", false, lone(20), "alert alert.notice.nohallofwar | common.notice" },
        { "a lone target of level 14", true, lone(14), "alert alert.notice.rallycondition | common.notice" },
        { "a lone target of level 15", true, lone(15), confirm },
        { "a target with an alliance", true, allied, confirm },
        { "the throne", true, Cell(T(MapTypeConstants::THRONE), 399, 399, 1), confirm },
        { "a throne tower", true, Cell(T(MapTypeConstants::THRONE_TOWER), 399, 398, 1), confirm },
        { "an alliance camp", true, Cell(T(MapTypeConstants::ALLIANCE_CAMPSITE), 10, 10, 1), confirm },
        { "a plain camp", true, Cell(T(MapTypeConstants::CAMPSITE), 10, 10, 1), "alert alert.notice.rallycondition | common.notice" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hall)
            HallOfWar();
        // Emptied for each row, so the comparison also proves that exactly one window opened.
        opened->lines.clear();
        MapProxy::OnRallyWar(c.target);
        EXPECT_EQ(opened->lines, Lines { c.opened });
    }
}

TEST_F(MapServicesTest, ViewPointsSortByDistanceFromTheCastle)
{
    auto point = [](int32_t id, int32_t x, int32_t y) {
        auto p = std::make_shared<MapViewPoint>();
        p->id = id;
        p->x = x;
        p->y = y;
        return p;
    };
    // Measured from 100,200, the points lie about 30, 10, 224 and 1.4 cells away in the order
    // given, which sorts the ids to 4, 2, 1, 3.
    std::vector<std::shared_ptr<MapViewPoint>> list { point(1, 130, 200), point(2, 100, 190), point(3, 0, 0), point(4, 101, 201) };
    MapProxy::sortMapViewList(list);
    std::vector<int32_t> ids;
    for (const auto& p : list)
        ids.push_back(p->id);
    EXPECT_EQ(ids, (std::vector<int32_t> { 4, 2, 1, 3 }));
}

TEST_F(MapServicesTest, ATexturePathLoadsOnceAndAFailedOneStaysNone)
{
    engine::Resources::Register<engine::Texture>("Textures/Map/obj_a", Picture("a"));
    auto material = engine::Material::Create("Unlit/Texture");
    map->setMainTexture(*material, "Textures/Map/obj_a");
    ASSERT_TRUE(material->MainTexture());
    EXPECT_EQ(material->MainTexture()->Name(), "a");
    // Replaces the registered picture after the first load. The widget below must still get the
    // earlier texture object, so the path was answered from the model's own store.
    engine::Resources::Register<engine::Texture>("Textures/Map/obj_a", Picture("a2"));
    engine::UITexture widget;
    map->setMainTexture(widget, "Textures/Map/obj_a");
    EXPECT_EQ(widget.MainTexture(), material->MainTexture()) << "the first load is kept";

    // The material still shows the first picture at this point, so a failed load that left it
    // alone would be noticed.
    map->setMainTexture(*material, "Textures/Map/missing");
    EXPECT_FALSE(material->MainTexture()) << "the target is cleared first";
    // Registers the picture too late on purpose: the failure has already been stored for this
    // path, and the widget gets nothing.
    engine::Resources::Register<engine::Texture>("Textures/Map/missing", Picture("late"));
    map->setMainTexture(widget, "Textures/Map/missing");
    EXPECT_FALSE(widget.MainTexture()) << "a path that failed is not tried again";
    // The failed path has an entry of its own, which is how it is told apart from a path not yet
    // asked for.
    EXPECT_TRUE(map->textureLib.count("Textures/Map/missing"));
}

TEST_F(MapServicesTest, TheAtlasShowsEachObjectTypesPicture)
{
    engine::Resources::Register<engine::Texture>(std::string(MapProxy::MAP_ATLAS), Picture("atlas"));
    struct Case {
        int32_t type;
        engine::Rect uv;
        bool atlas;
    };
    // Three outcomes are covered: types with their own part of the atlas, a monster that gets the
    // atlas with an empty rectangle, and a city that gets an empty rectangle and no texture at
    // all.
    const Case cases[] = {
        { T(MapTypeConstants::FOOD), { 0, 0.86f, 0.166f, 0.1387f }, true },
        { T(MapTypeConstants::ORE), { 0, 0.7285f, 0.166f, 0.1387f }, true },
        { T(MapTypeConstants::RESIDE), { 0.166f, 0.7227f, 0.166f, 0.1387f }, true },
        { T(MapTypeConstants::ALLIANCE_STONE), { 0.5f, 0.5f, 0.25f, 0.25f }, true },
        { T(MapTypeConstants::MONSTER_DROP), { 0, 0.25f, 0.25f, 0.25f }, true },
        { T(MapTypeConstants::MONSTER), { 0, 0, 0, 0 }, true },
        { T(MapTypeConstants::CITY), { 0, 0, 0, 0 }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A new widget and a new material for each row keep a texture set by one type from passing
        // for the next type's.
        engine::UITexture widget;
        map->setAtlasTexture(widget, c.type);
        EXPECT_EQ(widget.UVRect(), c.uv);
        EXPECT_EQ(widget.MainTexture() != nullptr, c.atlas);

        auto material = engine::Material::Create("Unlit/Texture");
        map->setAtlasTexture(material.get(), c.type, true, nullptr);
        // A material has no rectangle, so the same numbers are split up: for food the offset is 0,
        // 0.86 and the scale is 0.166, 0.1387.
        EXPECT_EQ(material->MainTextureOffset(), (engine::Vector2 { c.uv.x, c.uv.y }));
        EXPECT_EQ(material->MainTextureScale(), (engine::Vector2 { c.uv.width, c.uv.height }));
        EXPECT_EQ(material->MainTexture() != nullptr, c.atlas);
    }
}

// Adds what a drop's flight needs to the services setup: a collector installed as the HUD, and a
// map whose layer displays one monster cell under a camera looking straight down. The tests move
// that cell about the screen and read the recorded flights.
class MapDropFlightTest : public MapServicesTest {
protected:
    void SetUp() override
    {
        MapServicesTest::SetUp();
        // With an orthographic half height of 300, the 600 pixels of height show 600 world units,
        // so one pixel equals one unit and the positions are easy to follow.
        engine::Camera::SetScreenSize(800, 600);
        Service<IChrome>::Install(collector);
        // Half scale at the root halves the gap between flights, which the test expects as 139 *
        // 0.5 = 69.5.
        collector->root->SetLocalScale({ 0.5f, 0.5f, 0.5f });
        main = engine::SceneObject::Create("MainGame");
        game = main->AddComponent<MainGame>();
        auto mapObject = engine::SceneObject::Create("Map", main);
        auto mapView = mapObject->AddComponent<Map>();
        game->map = mapView;
        auto layerObject = engine::SceneObject::Create("HexLayer", mapObject);
        layer = layerObject->AddComponent<HexLayer>();
        mapView->hexLayer = layer;
        auto cameraObject = engine::SceneObject::Create("Camera", layerObject);
        auto camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(300);
        // The height of 375 is also the depth PutCellAt passes, which is what places the cell on
        // the ground at height 0; change the two together.
        cameraObject->SetPosition({ 0, 375, 0 });
        cameraObject->SetLocalEulerAngles({ 90, 0, 0 });
        layer->curCamera = camera;
        monster = std::make_shared<ZRClient::MapCellVO>(40, 50, 1);
        monster->obj_type = T(MapTypeConstants::MONSTER);
        auto cellObject = engine::SceneObject::Create("cell", layerObject);
        cell = cellObject->AddComponent<HexCell>();
        cell->vo = monster;
        // The cell is put in the displayed list by hand, because the flight looks there for the
        // attacked monster's cell.
        layer->displayList = { cell };
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ItemProxy>());
        // The dropped items have no icons of their own in these tests, so the flights are expected
        // to carry this default picture.
        engine::Resources::Register<engine::Texture2D>(std::string(ItemProxy::DEFAULT_ICON_PATH), Picture("default"));
        app.Step();
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(main);
        // Takes the collector out of the global service slot, so that a later test does not find
        // this test's HUD there.
        Service<IChrome>::Install(nullptr);
        MapServicesTest::TearDown();
    }
    // The cell's screen point.
    void PutCellAt(float screenX, float screenY)
    {
        const auto camera = layer->curCamera.Get();
        // Turns the screen point back into a world position, so the model's own projection of the
        // cell returns the requested pixel.
        cell->Object()->SetPosition(camera->ScreenToWorldPoint({ screenX, screenY, 375 }));
    }
    std::shared_ptr<Collector> collector { std::make_shared<Collector>() };
    std::shared_ptr<engine::SceneObject> main;
    std::shared_ptr<MainGame> game;
    std::shared_ptr<HexLayer> layer;
    std::shared_ptr<HexCell> cell;
    std::shared_ptr<ZRClient::MapCellVO> monster;
};

TEST_F(MapDropFlightTest, DropsFlyOnlyFromAMonsterCellOnScreenAndWaitForItOtherwise)
{
    const std::vector<std::array<int32_t, 2>> drops { { 4001, 2 }, { 4002, 1 }, { 4003, 5 } };
    // The drops are complete but no attacked monster is set, so there is nowhere to fly from and
    // nothing may be sent.
    map->collectDropItems(drops);
    EXPECT_TRUE(collector->flown.empty()) << "no monster cell";

    map->beAttackMonsterMapCellVO = monster;
    struct Spot {
        float x, y;
    };
    // The screen is 800 by 600 and a margin outside it still counts as visible: -36 and 836 are
    // too far across, -41 and 641 too far up or down, while -34 further down still flies.
    const Spot offScreen[] = { { -36, 300 }, { 836, 300 }, { 400, -41 }, { 400, 641 } };
    for (const auto& s : offScreen) {
        PutCellAt(s.x, s.y);
        map->collectDropItems(drops);
        EXPECT_TRUE(collector->flown.empty()) << s.x << "," << s.y;
        EXPECT_EQ(map->beAttackMonsterMapCellVO, monster) << "kept for a later drop";
    }
    // The monster is still set here; what is missing is a displayed cell holding its record, and
    // that too must hold the flight back.
    layer->displayList.clear();
    map->collectDropItems(drops);
    EXPECT_TRUE(collector->flown.empty()) << "the cell is not displayed";
    layer->displayList = { cell };

    PutCellAt(-34, 300);
    // Read back from the cell and not worked out from the pixel, so the expected strings start
    // from the same float as the flights.
    const float x = cell->Object()->Position().x;
    map->collectDropItems(drops);
    // Three drops are spread evenly about the cell: the first starts one step to the left, the
    // second on the cell and the third one step to the right.
    const float step = 139 * 0.5f;
    EXPECT_EQ(collector->flown, (Lines { std::to_string(static_cast<int>(x - step)) + " default x2", std::to_string(static_cast<int>(x)) + " default x1",
                                    std::to_string(static_cast<int>(x + step)) + " default x5" }));
    EXPECT_FALSE(map->beAttackMonsterMapCellVO);

    collector->flown.clear();
    // The flight before has cleared the monster, so it must be set again for another drop to fly.
    map->beAttackMonsterMapCellVO = monster;
    map->collectDropItems({ { 4001, 3 } });
    EXPECT_EQ(collector->flown, (Lines { std::to_string(static_cast<int>(x)) + " default x3" })) << "one drop flies from the cell itself";
}

TEST_F(MapDropFlightTest, TheLayerFindsADisplayedCellByItsRecordsLocalCell)
{
    auto bare = engine::SceneObject::Create("bare", layer->ObjectPtr())->AddComponent<HexCell>();
    auto other = engine::SceneObject::Create("other", layer->ObjectPtr())->AddComponent<HexCell>();
    other->vo = std::make_shared<ZRClient::MapCellVO>(40, 50, 2); // the same local cell of another kingdom
    // The order is the point of this list: the bare cell comes first to be passed over, and the
    // other kingdom's cell stands before the monster's, which has the same local coordinates.
    layer->displayList = { bare, other, cell };
    EXPECT_EQ(layer->FindCell(40, 50), other) << "the first in binding order; a cell without a record never matches";
    EXPECT_FALSE(layer->FindCell(41, 50));
    // A cell without a record reports the marker coordinate, so its world position can be asked
    // for before anything is bound to it.
    EXPECT_EQ(bare->WorldCoord().x, HexCell::NO_COORD);
}
