// The HUD's kingdom minimap: cell positions, markers from the fog view points, the
// kingdom line and the taps, in the two kingdoms of MapTest.
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapPos.h"
#include "game/map/MiniMapTemplate.h"
#include "game/map/MiniMapView.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutsideTexts.h"
#include <string>
#include <vector>

namespace maptest {
namespace {

// Supplies what surrounds the view: fog points for the markers, a camera for the taps, and a
// mediator that records jumps instead of moving the map. A jump is noted as kingdom and cell, such
// as "1:70,80".
class MiniMapViewTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        engine::Input::Reset();
        engine::Camera::SetScreenSize(1334, 750);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        facade.RegisterMediator(jumps);
        hud = engine::SceneObject::Create("Chrome");
        // One widget unit a pixel, the screen's centre at the origin.
        auto cameraObject = engine::SceneObject::Create("ChromeCamera", hud);
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the view's height, so 375 goes with the 750 pixels set
        // above. Changing one without the other breaks the scale that the taps rely on.
        camera->SetOrthographicSize(375);
        view = MiniMapTemplate::Build(hud);
        view->chromeCamera = camera;
    }
    void TearDown() override
    {
        // The hud, with the view under it, goes before MapTest takes down the models the view
        // reads.
        engine::SceneObject::DestroyImmediate(hud);
        engine::Input::Reset();
        MapTest::TearDown();
    }

    // Replaces the fog's points with copies of these. The markers follow once setData runs or a
    // frame draws the panel anew.
    void Points(std::initializer_list<MapViewPoint> points)
    {
        fog->viewpoints.clear();
        for (const auto& p : points)
            fog->viewpoints.push_back(std::make_shared<MapViewPoint>(p));
    }
    // ME + 1 stands for someone other than the player, which is what separates a member's castle
    // from the own one.
    static MapViewPoint Point(MapViewPointType type, int32_t x, int32_t y, int32_t typeId = 0, bool mine = false)
    {
        MapViewPoint p;
        p.type = type;
        p.x = x;
        p.y = y;
        p.typeId = typeId;
        p.playerId = mine ? ME : ME + 1;
        return p;
    }
    // Writes the markers in list order, such as "100,100 110,110", with "hidden" after an inactive
    // one, so that one comparison covers number, order, place and visibility.
    static std::string Cells(const std::vector<std::shared_ptr<engine::SceneObject>>& markers)
    {
        std::string text;
        for (const auto& m : markers) {
            auto pos = m->GetComponent<MapPos>();
            text += (text.empty() ? "" : " ") + std::to_string(pos->x) + "," + std::to_string(pos->y) + (m->ActiveSelf() ? "" : " hidden");
        }
        return text;
    }
    // Extends the panel and lets the slide end.
    void Extend()
    {
        view->OnClickExtend();
        app.StepFor(1);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(view->isExtend);
    }
    // The release is what counts, and it is visible for one frame. Press and release therefore get
    // a step each, and the handler is called before another step follows.
    void TapAt(engine::Vector2 screen)
    {
        engine::Input::InjectMousePosition(screen);
        engine::Input::InjectMouseButton(0, true);
        app.Step();
        engine::Input::InjectMouseButton(0, false);
        app.Step();
        view->OnClickMiniMap();
    }
    engine::SceneObject& PlayerMarker() const { return *view->playerPostionBtn.Get()->Object(); }

    // Declared first and so destroyed last, after the pointers to the scene objects below have
    // been let go.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<gametest::Jumps> jumps { std::make_shared<gametest::Jumps>() };
    std::shared_ptr<engine::SceneObject> hud;
    std::shared_ptr<engine::Camera> camera;
    std::shared_ptr<MiniMapView> view;
};

TEST_F(MiniMapViewTest, APictureOf839UnitsHasCellsOfOneUnitFromTheTopLeftMargin)
{
    auto root = engine::SceneObject::Create("mini");
    // Kept inactive while it is put together, because the view works out its cell size from the
    // collider once it is activated.
    root->SetActive(false);
    auto picture = engine::SceneObject::Create("picture", root);
    auto collider = picture->AddComponent<engine::BoxCollider>();
    collider->SetSize({ 839, 839, 0 });
    auto mini = root->AddComponent<MiniMapView>();
    mini->mapCollider = collider;
    root->SetActive(true);
    // A margin of 20 on either side leaves 839 - 40 = 799 units for the 799 steps between 800
    // cells.
    EXPECT_FLOAT_EQ(mini->cellSize.x, 1);
    EXPECT_FLOAT_EQ(mini->cellSize.y, 1);
    auto node = engine::SceneObject::Create("node", picture);
    node->SetLocalPosition({ 5, 5, 7 });
    mini->SetMinimapItemPosByCoords(*node, 0, 0);
    EXPECT_EQ(node->LocalPosition(), (engine::Vector3 { 20, -20, 7 })) << "the third coordinate is kept";
    mini->SetMinimapItemPosByCoords(*node, 799, 799);
    // 20 + 799 = 819. Rows grow downwards while y grows upwards, hence the minus sign.
    EXPECT_EQ(node->LocalPosition(), (engine::Vector3 { 819, -819, 7 }));
    engine::SceneObject::DestroyImmediate(root);
}

TEST_F(MiniMapViewTest, MembersNearerThan20ShareAMarkerAndTheOwnCastleHasNone)
{
    // The distance is the sum of the column and row differences: 10 + 5 = 15 shares the first
    // marker, while 10 + 10 = 20 is enough for a second one. The shared marker stands at the point
    // that comes first in the list.
    Points({ Point(MapViewPointType::CASTLE, 100, 200, 0, true), Point(MapViewPointType::CASTLE, 100, 100),
        Point(MapViewPointType::CASTLE, 110, 105) });
    view->setData();
    EXPECT_EQ(Cells(view->memberPosList), "100,100") << "distance 15 and the player's own castle";
    Points({ Point(MapViewPointType::CASTLE, 100, 100), Point(MapViewPointType::CASTLE, 110, 110) });
    view->setData();
    EXPECT_EQ(Cells(view->memberPosList), "100,100 110,110") << "distance 20";
    const auto& marker = *view->memberPosList.back();
    EXPECT_EQ(marker.Parent(), PlayerMarker().Parent());
    EXPECT_FLOAT_EQ(marker.LocalPosition().x, view->cellSize.x * 110 + 20);
    EXPECT_FLOAT_EQ(marker.LocalPosition().y, -20 - view->cellSize.y * 110);
}

TEST_F(MiniMapViewTest, OnlyPlacedAllianceCitiesAndEveryMerchantGetMarkers)
{
    // Building type 1 gets a marker and type 2 none, and -1 in either coordinate means the
    // building has no place on the map. Types 103 and 104 both count as merchants but are copied
    // from different templates.
    Points({ Point(MapViewPointType::ALLIANCE_BUILDING, 300, 300, 1), Point(MapViewPointType::ALLIANCE_BUILDING, 310, 300, 2),
        Point(MapViewPointType::ALLIANCE_BUILDING, -1, 300, 1), Point(MapViewPointType::ALLIANCE_BUILDING, 320, -1, 1),
        Point(MapViewPointType::MERCHANT, 50, 60, 103), Point(MapViewPointType::MERCHANT, 70, 80, 104) });
    view->setData();
    EXPECT_EQ(Cells(view->buildingPosList), "300,300");
    EXPECT_EQ(view->buildingPosList[0]->Parent(), view->buildingPositionTrans.Get()->Parent());
    ASSERT_EQ(Cells(view->merchantPosList), "50,60 70,80");
    EXPECT_EQ(view->merchantPosList[0]->Name(), view->merchantPositionBtn.Get()->Name() + "(Clone)");
    EXPECT_EQ(view->merchantPosList[1]->Name(), view->merchantStationPositionBtn.Get()->Name() + "(Clone)");

    view->merchantPosList[1]->GetComponent<engine::UIButton>()->HandleClick();
    EXPECT_EQ(jumps->seen, std::vector<std::string> { "1:70,80" }) << "a marker goes to its cell";

    view->ClearData();
    // The children are counted after a frame, which gives the destruction of the copies time to
    // happen.
    app.Step();
    EXPECT_TRUE(view->buildingPosList.empty() && view->merchantPosList.empty());
    EXPECT_EQ(view->buildingPositionTrans.Get()->Parent()->ChildCount(), 2) << "the copies are gone: the template and its holder stay";
}

TEST_F(MiniMapViewTest, AnotherKingdomDropsTheMarkersHidesTheCastleAndNamesThatKingdom)
{
    servers->servers[0]->world_name = "Home";
    servers->servers[1]->world_name = "Away";
    Points({ Point(MapViewPointType::CASTLE, 100, 100) });
    Extend();
    app.Step();
    EXPECT_EQ(Cells(view->memberPosList), "100,100");
    EXPECT_TRUE(PlayerMarker().ActiveSelf());
    EXPECT_FLOAT_EQ(PlayerMarker().LocalPosition().x, view->cellSize.x * 100 + 20) << "at the castle (100, 200)";
    EXPECT_FLOAT_EQ(PlayerMarker().LocalPosition().y, -20 - view->cellSize.y * 200);
    EXPECT_EQ(view->kingdomNameLabel.Get()->Text(), "Home#1");
    // preKid is the kingdom the panel was last drawn for. When it differs from CurrentKid, the
    // next frame drops the markers and draws the panel for the new kingdom.
    EXPECT_EQ(view->preKid, 1);

    ZRGameVO::CurrentKid = 2;
    app.Step();
    EXPECT_TRUE(view->memberPosList.empty());
    EXPECT_FALSE(PlayerMarker().ActiveSelf());
    EXPECT_EQ(view->kingdomNameLabel.Get()->Text(), "Away#2");
    EXPECT_FALSE(view->flag.Get()->Object()->ActiveSelf()) << "no king, no flag";
    EXPECT_EQ(view->preKid, 2);
}

TEST_F(MiniMapViewTest, AKingCrownedBetweenFramesShowsOnTheNextWithTheFlagBesideTheLine)
{
    servers->servers[0]->world_name = "Home";
    Extend();
    app.Step();
    EXPECT_EQ(view->kingdomNameLabel.Get()->Text(), "Home#1");
    auto& kingdom = *servers->servers[0];
    // Written straight to the kingdom's record with no notice to the view, so the next frame has
    // to find the change by itself.
    kingdom.king_player_name = "Rex";
    kingdom.king_alliance_name = "Crown";
    kingdom.king_flag = 2;
    app.Step();
    auto label = view->kingdomNameLabel.Get();
    // With a king, the alliance's name takes the place of the world's name, and the king follows
    // on a second line.
    EXPECT_EQ(label->Text(), "Crown#1\nRex");
    auto flag = view->flag.Get();
    EXPECT_EQ(flag->SpriteName(), "gb");
    EXPECT_TRUE(flag->Object()->ActiveSelf());
    // Both widgets are placed by their centres, so half of each width plus a gap of 10 puts the
    // flag to the right of the text, whatever its length.
    EXPECT_FLOAT_EQ(flag->Object()->LocalPosition().x, label->Object()->LocalPosition().x + (label->Width() + flag->Width()) * 0.5f + 10);

    // Nothing changed: the frame stops before the line.
    label->SetText("untouched");
    app.Step();
    EXPECT_EQ(label->Text(), "untouched");
}

TEST_F(MiniMapViewTest, TheKingsAllianceAndNamePrintAsTyped)
{
    Extend();
    app.Step();
    auto& kingdom = *servers->servers[0];
    for (size_t i = 0; i < testsupport::OUTSIDE_TEXTS.size(); ++i) {
        const std::string& typed = testsupport::OUTSIDE_TEXTS[i];
        SCOPED_TRACE(typed);
        // The same text goes into both names, so it is tested before the kingdom number and again
        // on the second line.
        kingdom.king_player_name = typed;
        kingdom.king_alliance_name = typed;
        // A new flag each time: an unchanged one leaves the line as it is.
        kingdom.king_flag = i % 2 == 0 ? 2 : 3;
        app.Step();
        EXPECT_TRUE(testsupport::PrintsAsTyped(*view->kingdomNameLabel.Get(), typed + "#1\n" + typed)) << view->kingdomNameLabel.Get()->Text();
    }
}

TEST_F(MiniMapViewTest, AFrameThatFailsIsLoggedAndTheNextTriesAgain)
{
    LogCapture logs;
    // Without the city proxy the frame cannot draw the panel. preKid then stays at -1, so the
    // panel still counts as not drawn, and the first frame after the proxy is back completes it.
    ZR::MVC::Facade::Instance().RemoveProxy(CityProxy::NAME);
    Extend();
    EXPECT_TRUE(logs.Has(engine::LogType::Error, "MiniMapView: no city model"));
    EXPECT_EQ(view->preKid, -1) << "not drawn";
    ZR::MVC::Facade::Instance().RegisterProxy(city);
    app.Step();
    EXPECT_EQ(view->preKid, 1);
}

TEST_F(MiniMapViewTest, TapsBeyondEitherEdgeGoToTheEdgeCellAndPulseTheViewMarker)
{
    // Extended, as a player taps it: measured from the picture's top left corner on the screen.
    Extend();
    // Taken after the slide, since the picture moves with the panel.
    const auto corner = camera->WorldToScreenPoint(view->mapCollider.Get()->Object()->Position());
    const float side = MiniMapTemplate::PICTURE_SIDE;
    // Screen y grows upwards, so + 30 lies above the picture and - side - 30 below it. These two
    // taps are held to 0 and 799; the third, 100 cell widths right and 40 cell heights down, lands
    // on (100, 40).
    TapAt({ corner.x - 30, corner.y + 30 });
    TapAt({ corner.x + side + 30, corner.y - side - 30 });
    TapAt({ corner.x + 100 * view->cellSize.x, corner.y - 40 * view->cellSize.y });
    EXPECT_EQ(jumps->seen, (std::vector<std::string> { "1:0,0", "1:799,799", "1:100,40" }));
    EXPECT_TRUE(view->isViewTweenPlay);

    jumps->seen.clear();
    engine::Input::InjectMousePosition({ 1100, 500 });
    app.Step();
    view->OnClickMiniMap();
    EXPECT_TRUE(jumps->seen.empty()) << "only the release of the primary button counts";
}

TEST_F(MiniMapViewTest, TheExtendButtonActsOnlyAtEitherEndOfTheSlide)
{
    auto slide = view->tweenPos.Get();
    view->OnClickExtend();
    app.Step();
    ASSERT_TRUE(slide->IsRunning());
    // The slide is still running, so this call has to be dropped. If it were accepted, the panel
    // would turn back and not be extended a second later.
    view->OnClickExtend();
    app.Step();
    EXPECT_EQ(slide->GetDirection(), engine::UITweener::Direction::Forward) << "a tap while sliding changes nothing";
    app.StepFor(1);
    EXPECT_TRUE(view->isExtend);
    EXPECT_TRUE(view->showResourceBtn.Get()->Object()->ActiveSelf());

    view->OnClickExtend();
    app.StepFor(1);
    EXPECT_FALSE(view->isExtend);
    // The resource button goes away with the closed panel, so the legend can be opened from the
    // extended one only.
    EXPECT_FALSE(view->showResourceBtn.Get()->Object()->ActiveSelf());
}

TEST_F(MiniMapViewTest, TheLegendNamesTheFiveLevelsAndItsButtonsAndTheThroneGoWhereTheySay)
{
    for (size_t i = 0; i < 5; ++i) {
        auto label = view->resLevelLabels[i].Get();
        EXPECT_EQ(label->Text(), "resource.zone.level.value level=" + std::to_string(i + 1));
        // The background is the text's width plus 29, so it has to be sized after the label has
        // its text.
        EXPECT_EQ(view->resLevelBgs[i].Get()->Width(), label->Width() + 29);
    }
    EXPECT_FALSE(view->resourceObject.Get()->ActiveSelf());
    view->OnClickShowResource();
    EXPECT_TRUE(view->resourceObject.Get()->ActiveSelf());
    view->OnClickPlayerPosition();
    view->OnClickThrone();
    // The first jump goes to the player's castle at (100, 200). The second goes to the middle cell
    // of the viewed kingdom and, unlike the first, carries the menu request.
    EXPECT_EQ(jumps->seen, (std::vector<std::string> { "1:100,200", "1:399,399 menu" }));
}

}
}
