/*
 * Runs the hex map layer frame by frame and checks which cells it binds, what it asks the map for
 * and how the camera moves. A jump with GotoMapCoords() lays out the window at once, while PanTo()
 * just shifts the camera and the layer reacts in the next app.Step(). Bound cells pass through two
 * queues, updateQueue for terrain and then updateQueue1 for objects, six a frame. Tests that count
 * queue entries therefore depend on the exact number of steps, and some drain both queues first.
 */
#include "core/mvc/Mediator.h"
#include "game/map/HexCellDataLayer.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapViewGesture.h"
#include "game/march/MarchLine.h"
#include "engine/ui/UILabel.h"
#include "game/map/MapMonsterObj.h"
#include "tests/game/map/HexLayerFixture.h"
#include "ui/screen/ScreenNotifications.h"
#include <set>

namespace {

using maptest::HexLayerFixture;

// The banners the layer asks for.
class BannerJournal final : public ZR::MVC::Mediator {
public:
    BannerJournal() : Mediator("HexLayerBannerJournal") { }
    std::vector<std::string> tips;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { TransferIconNotification::SHOW, [this](const ZR::MVC::NotificationPtr& n) {
                      if (auto t = std::dynamic_pointer_cast<TransferIconNotification>(n))
                          tips.push_back(t->tips);
                  } } };
    }
};

// Stands in for a tutorial marker on a cell: counts the taps it hears.
class TapListener final : public engine::Component {
public:
    int taps { 0 };
    void ClickSlot(int32_t) { ++taps; }
    // The table is built once and extends the one of Component, which makes ClickSlot callable by
    // its name.
    const engine::MethodTable& Methods() const override
    {
        static const engine::MethodTable t = engine::MethodTable::Of<TapListener>(Component::Methods(), { { "ClickSlot", &TapListener::ClickSlot } });
        return t;
    }
    bool WantsUpdate() const override { return false; }
};

class HexLayerTest : public HexLayerFixture {
protected:
    std::set<std::pair<int32_t, int32_t>> Bound() const
    {
        std::set<std::pair<int32_t, int32_t>> out;
        for (const auto& c : layer->displayList)
            out.insert({ c->worldCoord.x, c->worldCoord.y });
        return out;
    }
    // Finds a bound cell by world coordinates; null when the window does not hold it.
    std::shared_ptr<HexCell> CellAt(int32_t x, int32_t y) const
    {
        for (const auto& c : layer->displayList)
            if (c->worldCoord.x == x && c->worldCoord.y == y)
                return c;
        return nullptr;
    }
    // Counts inactive cells too, so those waiting in the pool are included and a cell made
    // needlessly would show up.
    size_t LiveCells() const { return layer->Object()->GetComponentsInChildren<HexCell>(true).size(); }
    void Drain()
    {
        // At six objects a frame a full window of 165 takes 28 frames after the one for terrain,
        // so 40 are enough; the bound keeps a stuck queue from hanging the test.
        for (int i = 0; i < 40 && !(map->updateQueue.empty() && map->updateQueue1.empty()); ++i)
            app.Step();
    }
};

TEST_F(HexLayerTest, TheWindowIsSizedByTheScreenAndBindsTheCentreFirst)
{
    struct Case {
        int w, h, radiusX, cells;
    };
    // The window is (2 * radiusX + 1) columns by (2 * radiusY + 1) rows: 15 by 11 is 165, 11 by 11
    // is 121 and 17 by 11 is 187.
    for (const auto c : { Case { 1920, 1080, 7, 165 }, Case { 1024, 768, 5, 121 }, Case { 2400, 1080, 8, 187 } }) {
        SCOPED_TRACE(c.w);
        // Entries of the previous screen's layer would otherwise be counted at the end of this
        // round.
        map->updateQueue.clear();
        MakeLayer(c.w, c.h);
        EXPECT_EQ(layer->radiusX, c.radiusX);
        EXPECT_EQ(layer->radiusY, 5);
        EXPECT_EQ(layer->maxDisplayPoolSize, c.cells);
        EXPECT_EQ(layer->center.x, HexLayer::LAST_CENTER_X);
        EXPECT_FLOAT_EQ(layer->scale(), 1);
        EXPECT_NEAR(camera->Object()->LocalEulerAngles().x, 90, 0.05);
        layer->GotoMapCoords(412, 799);
        // Row 799 is the last of the kingdom, so the five rows from 800 to 804 drop out: 165 - 75
        // leaves 90 cells on the first screen.
        ASSERT_EQ(layer->displayList.size(), static_cast<size_t>(c.cells - 5 * (2 * c.radiusX + 1))) << "rows below 799 are in no kingdom";
        EXPECT_EQ(layer->displayList.front()->Object()->Name(), "412_799");
        EXPECT_EQ(layer->displayList[1]->Object()->Name(), "411_799");
        EXPECT_EQ(layer->displayList[2]->Object()->Name(), "413_799");
        EXPECT_EQ(layer->displayList.front()->Object()->LocalPosition(), CellCentre(412, 799));
        EXPECT_EQ(map->updateQueue.size(), layer->displayList.size());
        engine::SceneObject::DestroyImmediate(scene);
    }
}

TEST_F(HexLayerTest, AtTheEdgeOfTheWorldOnlyKingdomCellsAreBoundButTheCentreAlways)
{
    MakeLayer();
    layer->GotoMapCoords(0, 0);
    // Around (0, 0) only columns 0 to 7 and rows 0 to 5 lie in a kingdom.
    EXPECT_EQ(layer->displayList.size(), 8u * 6u);
    layer->GotoMapCoords(-3, -2);
    // Columns -10 to 4 and rows -7 to 3 overlap the kingdom in 5 by 4 cells; the extra one is the
    // centre, bound although it lies outside.
    EXPECT_EQ(layer->displayList.size(), 1u + 5u * 4u);
    EXPECT_TRUE(Bound().contains({ -3, -2 }));
    // Names use coordinates within a kingdom, wrapped at 800: -3 becomes 797 and -2 becomes 798.
    EXPECT_EQ(layer->displayList.front()->Object()->Name(), "797_798");
}

TEST_F(HexLayerTest, PreCreatedCellsGoToThePoolAndTheSurplusIsDestroyed)
{
    // Built by hand rather than with MakeLayer(), which adds the tool after the layer; here the
    // tool has to come first.
    engine::Camera::SetScreenSize(1920, 1080);
    scene = engine::SceneObject::Create("Map");
    auto layerObject = engine::SceneObject::Create("HexLayer", scene);
    layerObject->SetActive(false);
    layerObject->AddComponent<HexLayerTool>(); // before the layer sized its window
    layer = layerObject->AddComponent<HexLayer>();
    camera = engine::SceneObject::Create("MapCamera", layerObject)->AddComponent<engine::Camera>();
    layer->curCamera = camera;
    layerObject->SetActive(true);
    ASSERT_EQ(layer->displayList.size(), 170u);
    EXPECT_EQ(layer->displayList.front()->worldCoord.x, HexCell::NO_COORD);
    layer->GotoMapCoords(400, 400);
    app.Step();
    EXPECT_EQ(layer->displayList.size(), 165u);
    EXPECT_EQ(LiveCells(), 165u) << "5 over the pool's capacity destroyed, none made";
}

TEST_F(HexLayerTest, AMoveKeepsTheCellsThatStayAndPoolsTheRest)
{
    MakeLayer();
    layer->GotoMapCoords(400, 400);
    Drain();
    // The window spans columns 393 to 407 and will span 394 to 408, so column 405 stays bound
    // while 393 leaves and 408 comes in.
    const auto staying = CellAt(405, 400);
    const auto leaving = CellAt(393, 400);
    int moves = 0;
    layer->moveCenterHandler.Add([&](const MapCoord&) { ++moves; });
    PanTo(400, 400);
    app.Step();
    EXPECT_EQ(moves, 0) << "a move within the centre cell lays nothing out";
    PanTo(401, 400);
    app.Step();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(layer->center.x, 401);
    EXPECT_EQ(CellAt(405, 400), staying);
    EXPECT_EQ(layer->displayList.size(), 165u);
    EXPECT_EQ(CellAt(408, 400), leaving) << "the pooled cell was the first reused";
    EXPECT_EQ(LiveCells(), 165u);
}

TEST_F(HexLayerTest, CellsShowTerrainAtOnceAndTheirObjectsSixAFrame)
{
    MakeLayer();
    layer->GotoMapCoords(400, 400);
    // The first step empties the whole terrain queue into the object queue; objects start with the
    // next one, 165 - 6 = 159.
    app.Step();
    EXPECT_TRUE(map->updateQueue.empty());
    EXPECT_EQ(map->updateQueue1.size(), 165u);
    app.Step();
    EXPECT_EQ(map->updateQueue1.size(), 159u);
    Drain();
    std::vector<std::shared_ptr<ZRClient::MapCellVO>> changed;
    for (int i = 0; i < 8; ++i)
        changed.push_back(layer->displayList[static_cast<size_t>(i)]->vo);
    // Eight changed records take three frames: terrain for all, then six objects, then the last
    // two.
    layer->UpdateHexCells(changed);
    EXPECT_EQ(map->updateQueue.size(), 8u);
    app.Step();
    EXPECT_EQ(map->updateQueue1.size(), 8u);
    app.Step();
    EXPECT_EQ(map->updateQueue1.size(), 2u);
    app.Step();
    EXPECT_TRUE(map->updateQueue1.empty());
    layer->UpdateHexCells({ std::make_shared<ZRClient::MapCellVO>(10, 10, 1) });
    EXPECT_TRUE(map->updateQueue.empty()) << "a record outside the window";
}

TEST_F(HexLayerTest, TheGlideDampsUntilBothSpeedsAreBelowATenth)
{
    MakeLayer();
    layer->GotoMapCoords(400, 400);
    // Each frame multiplies the speed by 0.8. After 20 frames 10 has become 0.115, after 21 it is
    // 0.092, so frame 22 finds it below 0.1 and stops without moving.
    layer->speedX = 10;
    layer->loop = true;
    int moved = 0;
    for (int frame = 1; frame <= 30 && layer->loop; ++frame) {
        const auto before = CameraAt();
        app.Step();
        moved += CameraAt().x != before.x;
        if (!layer->loop) {
            EXPECT_EQ(frame, 22);
        }
    }
    EXPECT_EQ(moved, 21);
    layer->speedX = 0.09f;
    layer->speedY = 5;
    layer->loop = true;
    app.Step();
    EXPECT_TRUE(layer->loop) << "one speed of 0.1 or more keeps it running";
    EXPECT_FLOAT_EQ(layer->speedY, 4);
}

TEST_F(HexLayerTest, MapDataIsAskedForBeyondSixCellsAndOnlyOnceTheGlideStops)
{
    MakeLayer();
    layer->GotoMapCoords(400, 400);
    const std::array<int32_t, 2> start { 400, 400 };
    EXPECT_EQ(layer->lastRequestCenter, start);
    PanTo(406, 400);
    app.Step();
    EXPECT_EQ(layer->lastRequestCenter, start) << "36 is not beyond 6 squared";
    PanTo(406, 401);
    app.Step();
    EXPECT_EQ(layer->lastRequestCenter, (std::array<int32_t, 2> { 406, 401 }));

    // Fast enough to leave the last request centre more than six cells behind, so a request is due
    // during the glide but waits for its end.
    layer->speedX = 600;
    layer->loop = true;
    while (layer->loop) {
        app.Step();
        if (layer->loop) {
            EXPECT_EQ(layer->lastRequestCenter, (std::array<int32_t, 2> { 406, 401 }));
        }
    }
    EXPECT_GT(layer->center.x, 412);
    EXPECT_EQ(layer->lastRequestCenter, (std::array<int32_t, 2> { layer->center.x, layer->center.y }));
}

TEST_F(HexLayerTest, ADragPastTheKingdomBlockPinsTheCameraAndStopsTheGlide)
{
    MakeLayer();
    const auto kingdom = servers->GetCurrentServerVO();
    layer->GotoMapCoords(kingdom->minX() + 2, 400);
    layer->speedX = -300;
    layer->loop = true;
    // Four columns beyond the edge, where the layer has to clamp the camera to the outermost cell
    // and drop the remaining speed.
    PanTo(kingdom->minX() - 4, 400);
    app.Step();
    EXPECT_EQ(layer->center.x, kingdom->minX());
    EXPECT_FALSE(layer->loop);
    EXPECT_EQ(layer->speedX, 0);
    EXPECT_FLOAT_EQ(CameraAt().x, CellCentre(kingdom->minX(), kingdom->minY()).x);
    EXPECT_FLOAT_EQ(CameraAt().y, HexLayer::CAMERA_Y_POSITION);
    PanTo(400, kingdom->maxY() + 9);
    app.Step();
    EXPECT_EQ(layer->center.y, kingdom->maxY());
    EXPECT_FLOAT_EQ(CameraAt().z, CellCentre(kingdom->maxX(), kingdom->maxY()).z);
}

TEST_F(HexLayerTest, EnteringAnotherKingdomOrZoneShowsABannerOnce)
{
    auto journal = std::make_shared<BannerJournal>();
    ZR::MVC::Facade::Instance().RegisterMediator(journal);
    // Joins the two kingdoms side by side, so the camera can cross x = 800 instead of being pinned
    // at the edge.
    servers->servers[0]->right = 2;
    servers->servers[1]->left = 1;
    MakeLayer();
    layer->GotoMapCoords(798, 400);
    EXPECT_TRUE(journal->tips.empty()) << "a jump announces nothing";
    PanTo(797, 400);
    app.Step();
    EXPECT_TRUE(journal->tips.empty()) << "the first zone is recorded silently";
    EXPECT_EQ(layer->currentRssZoneLevel, MapProxy::GetResourceBound(797, 400));
    PanTo(801, 400);
    app.Step();
    ASSERT_EQ(journal->tips.size(), 1u);
    EXPECT_EQ(journal->tips[0], "common.kingdom.name number=2");
    EXPECT_EQ(ZRGameVO::CurrentKid, 2);
    PanTo(802, 400);
    app.Step();
    EXPECT_EQ(journal->tips.size(), 1u);

    // Walking inwards crosses into the next resource ring.
    int32_t x = 2;
    // Kingdom 2 starts at world column 800, so x is a column within it. The loop stops at the
    // first column of another ring; 800 + x - 1 is still in the old one and must raise no banner.
    const int32_t ring = MapProxy::GetResourceBound(x, 400);
    while (MapProxy::GetResourceBound(x, 400) == ring)
        ++x;
    PanTo(800 + x - 1, 400);
    app.Step();
    EXPECT_EQ(journal->tips.size(), 1u);
    PanTo(800 + x, 400);
    app.Step();
    ASSERT_EQ(journal->tips.size(), 2u);
    EXPECT_EQ(journal->tips[1], "resource.zone.level.value level=" + std::to_string(MapProxy::GetResourceBound(x, 400)));
}

TEST_F(HexLayerTest, ZoomIsHeldBetweenOneAndOneAndAHalf)
{
    MakeLayer();
    struct Case {
        float factor, scale;
    };
    for (const auto c : { Case { 1.4f, 1.4f }, Case { 2, 1.5f }, Case { 0.1f, 1 }, Case { 1.2f, 1.2f } }) {
        layer->OnScale(c.factor);
        EXPECT_FLOAT_EQ(layer->scale(), c.scale) << c.factor;
    }
    // At scale 1 the camera shows 750 units of height; at the final scale of 1.2 that is 900, half
    // of which is the orthographic size.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 450);
    EXPECT_FLOAT_EQ(layer->UnitPerScreenPixel(), 900.0f / 1080);
}

TEST_F(HexLayerTest, ADragMovesTheCameraWithTheFingerAndFlingsOnRelease)
{
    MakeLayer();
    layer->GotoMapCoords(400, 400);
    layer->selectCell.Get()->selectCell.Get()->SetActive(true);
    layer->OnMoveBegin();
    EXPECT_FALSE(layer->selectCell.Get()->selectCell.Get()->ActiveSelf()) << "the marker goes";
    const auto before = CameraAt();
    layer->OnMove({ 100, 100 }, { 110, 100 });
    // 750 units of height over 1080 pixels, about 0.69 units a pixel, so the 10 pixels move the
    // camera by about 6.9 units; the same value becomes the fling speed.
    const float unit = 750.0f / 1080;
    EXPECT_FLOAT_EQ(CameraAt().x, before.x + 10 * unit);
    EXPECT_FLOAT_EQ(layer->speedX, 10 * unit);
    EXPECT_FLOAT_EQ(layer->dragAngle, 180);
    layer->OnMoveEnd();
    EXPECT_TRUE(layer->loop);
}

TEST_F(HexLayerTest, ATapSelectsTheCellUnderItOrTheThronesCell)
{
    MakeLayer();
    std::vector<std::string> hits;
    layer->hitSlotHandler.Add([&](const std::shared_ptr<ZRClient::MapCellVO>& vo, engine::Vector3) {
        hits.push_back(std::to_string(vo->localX) + "," + std::to_string(vo->localY));
    });
    layer->GotoMapCoords(410, 300);
    app.Step();
    // Sits on the cell's own object, where the tap is expected to reach ClickSlot.
    auto listener = layer->FindCell(410, 300)->Object()->shared_from_this()->AddComponent<TapListener>();
    layer->OnHit({ 960, 540 });
    ASSERT_EQ(hits, (std::vector<std::string> { "410,300" }));
    EXPECT_EQ(listener->taps, 1);
    auto highlight = layer->selectCell.Get()->selectCell.Get();
    EXPECT_TRUE(highlight->ActiveSelf());
    EXPECT_FLOAT_EQ(highlight->LocalPosition().x, CellCentre(410, 300).x);
    layer->OnHit({ -1, 540 });
    layer->OnHit({ 960, 2000 });
    EXPECT_EQ(hits.size(), 1u) << "points off the screen";

    // A throne's collider above the centre, under an object named "king".
    auto king = engine::SceneObject::Create("king", layer->ObjectPtr());
    auto body = engine::SceneObject::Create("body", king);
    body->SetLayer(engine::Layers::NameToLayer(HexLayerTemplates::CELL_LAYER));
    body->AddComponent<engine::BoxCollider>()->SetSize({ 2000, 1, 2000 });
    // Raised by 50 so that the camera's ray meets the throne before the cells. Such a hit stands
    // for cell (399, 399) whatever cell lies under the finger, and with the window at (410, 300)
    // that cell is not bound, so no handler is called.
    king->SetLocalPosition(CellCentre(410, 300) + engine::Vector3 { 0, 50, 0 });
    layer->OnHit({ 960, 540 });
    EXPECT_EQ(hits.size(), 1u) << "(399, 399) is not displayed";
    layer->GotoMapCoords(399, 399);
    king->SetLocalPosition(CellCentre(401, 399) + engine::Vector3 { 0, 50, 0 });
    layer->OnHit({ 960, 540 });
    EXPECT_EQ(hits.back(), "399,399");
}

TEST_F(HexLayerTest, AJumpToTheCentreLaysOutAgainAndForcesAWholeRequest)
{
    MakeLayer();
    layer->GotoMapCoords(400, 400);
    const auto first = layer->displayList;
    // The first jump has already sent its request; only the second is to be counted.
    requests.clear();
    int moves = 0;
    layer->moveCenterHandler.Add([&](const MapCoord& c) { moves += c.x == 400; });
    layer->GotoMapCoords(400, 400);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(layer->displayList, first);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (MapProxy::Grids { { 40, 40 } })) << "the centre's grid again, though it did not change";

    // One unit off the centre still falls in the same cell, and the height of 99 is replaced by
    // the camera's fixed height.
    layer->GotoMapPos(CellCentre(420, 410) + engine::Vector3 { 1, 99, 1 });
    EXPECT_EQ(layer->center.x, 420);
    EXPECT_EQ(layer->center.y, 410);
    EXPECT_FLOAT_EQ(CameraAt().y, HexLayer::CAMERA_Y_POSITION);
}

TEST_F(HexLayerTest, AGlideMovesTheCameraLinearlyAndCallsBackAtTheEnd)
{
    MakeLayer();
    layer->GotoMapCoords(400, 400);
    int done = 0;
    layer->TweenCameraToCoords(410, 400, [&] { ++done; }, 1);
    app.StepFor(0.5);
    EXPECT_NEAR(CameraAt().x, (CellCentre(400, 400).x + CellCentre(410, 400).x) / 2, 90) << "halfway, give or take the frame it starts in";
    EXPECT_EQ(done, 0);
    app.StepFor(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(CameraAt().x, CellCentre(410, 400).x);
    app.Step();
    EXPECT_EQ(layer->center.x, 410);
    ASSERT_NE(layer->FindCell(410, 400), nullptr);
}

TEST_F(HexLayerTest, ExploringRevealsTheCellsRingByRingThenCallsBack)
{
    MakeLayer();
    layer->GotoMapCoords(400, 400);
    // Leaves both queues empty, so whatever enters them later comes from the exploration.
    Drain();
    int done = 0;
    size_t revealed = 0;
    layer->Explore(400, 400, 3, [&] { ++done; }, 0.5f);
    // Still within the half-second delay passed to Explore(), so nothing may be revealed yet.
    app.StepFor(0.4);
    EXPECT_TRUE(map->updateQueue1.empty()) << "still waiting";
    // What the late step moved on to the object queue is what was revealed.
    for (int i = 0; i < 120 && !done; ++i) {
        const size_t before = map->updateQueue1.size();
        app.Step();
        // A step takes up to six entries off the queue, so the additions are what is left plus
        // those taken, minus what was there. With 8 before and 10 after: 10 + 6 - 8 = 8 added.
        // Adding first keeps the unsigned result from going below zero.
        revealed += map->updateQueue1.size() + std::min<size_t>(6, before) - before;
    }
    EXPECT_EQ(done, 1);
    // One centre cell plus rings of 6, 12 and 18.
    EXPECT_EQ(revealed, 37u) << "every cell within 3, once";
    EXPECT_TRUE(layer->viewedHexcell.empty());
}

TEST_F(HexLayerTest, TheGestureAdapterForwardsOnlyWhileEnabledAndTheInterfaceTakesInput)
{
    MakeLayer();
    layer->GotoMapCoords(400, 400);
    auto& g = *layer->gesture;
    auto ui = uiObject->GetComponent<engine::UICamera>();
    auto collider = layer->Object()->GetComponent<engine::BoxCollider>();
    struct Case {
        bool enabled, ui, collider, result, moved;
    };
    // A disabled gesture still returns true but moves nothing; false comes back when the interface
    // takes no input or the layer's collider is off.
    for (const auto c : { Case { true, true, true, true, true }, Case { false, true, true, true, false }, Case { true, false, true, false, false },
             Case { true, true, false, false, false } }) {
        g.IsEnabled = c.enabled;
        ui->UseMouse = ui->UseTouch = c.ui;
        collider->SetEnabled(c.collider);
        const auto before = CameraAt();
        EXPECT_EQ(g.OnMove({ 0, 0 }, { 10, 0 }), c.result);
        EXPECT_EQ(CameraAt().x != before.x, c.moved);
        EXPECT_TRUE(g.OnScale(1, {}));
    }
    layer->SetGestureEnabled(false);
    EXPECT_FALSE(g.IsEnabled);
}

TEST_F(HexLayerTest, EventsTakeSubscribersAddedAndRemovedWhileRaisingFromTheNextRaise)
{
    HexLayerEvent<int> event;
    std::vector<int> calls;
    int32_t second = 0;
    // Captures second by reference, since its id is known only after the Add() below. Both changes
    // are made in the middle of a raise: the second handler still hears it and adds 11, while the
    // new one does not, or 101 would appear.
    event.Add([&](int v) {
        calls.push_back(v);
        event.Remove(second);
        event.Add([&](int w) { calls.push_back(100 + w); });
    });
    second = event.Add([&](int v) { calls.push_back(10 + v); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<int> { 1, 11 }));
}

}

namespace {

TEST_F(HexLayerTest, AFollowedMarchCarriesTheCameraUntilADragOrATap)
{
    MakeLayer();
    layer->GotoMapCoords(400, 400);
    auto line = engine::SceneObject::Create("line", scene)->AddComponent<MarchLine>();
    line->currentPos = CellCentre(405, 402);
    layer->StartFollowMarchLine(line);
    EXPECT_TRUE(layer->isFollowingLine());
    app.Step();
    EXPECT_EQ(layer->center.x, 405);
    EXPECT_EQ(layer->center.y, 402);
    layer->OnMoveBegin();
    EXPECT_FALSE(layer->isFollowingLine());
    layer->StartFollowMarchLine(line);
    layer->TweenCameraToCoords(420, 400, nullptr, 1);
    EXPECT_TRUE(layer->isFollowingLine()) << "a glide keeps the line";
    auto container = layer->marchLine.Get();
    // Registered under the same id as the route's obj_id, by which RemoveMarch() finds the line.
    container->marchLineViewLib[77] = line;
    ZRClient::MapCellVO route;
    route.obj_id = 77;
    layer->RemoveMarch(route);
    EXPECT_FALSE(layer->isFollowingLine());
    EXPECT_TRUE(container->marchLineViewLib.empty());
}

TEST_F(HexLayerTest, MonsterCellsAdvanceTheirProgressOnTheMapTimer)
{
    MakeLayer();
    layer->GotoMapCoords(400, 400);
    auto cell = layer->FindCell(401, 400);
    // The record is changed in place, so the cells have to be queued again to show a monster.
    cell->vo->obj_type = static_cast<int32_t>(MapTypeConstants::MONSTER);
    cell->vo->obj_typeid = 101;
    layer->UpdateAllHexCells();
    // Enough frames for the whole window, since the monster's cell may be anywhere in the queue of
    // 165.
    for (int i = 0; i < 40; ++i)
        app.Step();
    auto countDown = cell->dataLayer.Get()->_monsterObj.Get()->monsterCountDown.Get();
    countDown->SetText("");
    layer->UpdateMapMonster();
    EXPECT_EQ(countDown->Text(), "00:00:00");
    cell->vo->ToNormalTile();
}

}

namespace {

TEST_F(HexLayerTest, InjectedTouchesPanTheMapAndLetItGlide)
{
    MakeLayer();
    layer->GotoMapCoords(400, 400);
    app.Step();
    const auto start = CameraAt();
    engine::Input::InjectTouchBegin(1, { 960, 540 });
    app.Step();
    // A step follows each injected move, so that the layer sees the finger travel 60, 100 and 100
    // pixels rather than one jump.
    for (float x : { 900.f, 800.f, 700.f }) {
        engine::Input::InjectTouchMove(1, { x, 540 });
        app.Step();
    }
    EXPECT_GT(CameraAt().x, start.x) << "the map follows the finger to the left";
    engine::Input::InjectTouchEnd(1);
    app.Step();
    EXPECT_TRUE(layer->loop);
    const auto released = CameraAt();
    for (int i = 0; i < 60 && layer->loop; ++i)
        app.Step();
    EXPECT_FALSE(layer->loop);
    EXPECT_GT(CameraAt().x, released.x) << "the glide carried on";
    EXPECT_GT(layer->center.x, 400);
    EXPECT_EQ(layer->lastRequestCenter[0], 400) << "within six cells nothing is asked for";
}

}
