/*
 * Sends notifications through the shared facade to a MapMediator registered over the fixture's map
 * view, then reads the result from the cell layer, the bottom bar, the map model and the names
 * collected in heard. A search moves the view and may leave a jump pending, which the next map
 * update on the map scene uses up. Tests that need a display step the app after a move, because
 * the layer and arrow are read only once a frame has run. The scene state and tutorial step are
 * shared settings that individual tests change to close or open a path.
 */
#include "core/map/CoordUtils.h"
#include "core/mvc/DefaultNotication.h"
#include "core/scene/SearchMapNotification.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapMediator.h"
#include "game/map/UpdateMapNotication.h"
#include "game/march/ClickMarchLineNotication.h"
#include "game/march/ExploreMapFogNotification.h"
#include "game/march/MarchLine.h"
#include "tests/game/map/MapSceneFixture.h"
#include <cmath>
#include <limits>

namespace maptest {
namespace {

using ZR::MVC::Facade;

class MapMediatorTest : public MapSceneFixture {
protected:
    void SetUp() override
    {
        MapSceneFixture::SetUp();
        // The tutorial counts as finished by default, since the mediator leaves the fog arrows
        // alone before that step. The test of that rule sets an earlier step itself.
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        mediator = std::make_shared<MapMediator>(view);
        Facade::Instance().RegisterMediator(mediator);
    }
    void Send(const ZR::MVC::NotificationPtr& n) { Facade::Instance().SendNotification(n); }
    // Steps one frame after sending, so the move has been carried out when the caller looks. With
    // showMenu true, the target is also left as a pending jump until the next Update.
    void Search(int32_t x, int32_t y, bool showMenu, std::string_view name = SearchMapNotification::SEARCH_MAP)
    {
        Send(std::make_shared<SearchMapNotification>(SearchMapNotification::OWN_KINGDOM, x, y, showMenu, nullptr, name));
        app.Step();
    }
    void Update(std::vector<std::shared_ptr<ZRClient::MapCellVO>> cells)
    {
        Send(std::make_shared<UpdateMapNotication>(UpdateMapNotication::UPDATE_MAP_DATA, std::move(cells)));
    }
    // Counts from the start of the test, searches included, so callers compare with a count taken
    // beforehand.
    int Hides() const { return static_cast<int>(std::count(heard->seen.begin(), heard->seen.end(), "HideMenuListNotification")); }
    std::shared_ptr<Bottom> BottomBar() const { return chrome->bottom.Get(); }
    // A line with nothing but a current position, which is all these tests need in order to follow
    // it.
    std::shared_ptr<MarchLine> LineView(engine::Vector3 at)
    {
        auto line = engine::SceneObject::Create("line", scene)->AddComponent<MarchLine>();
        line->currentPos = at;
        return line;
    }

    // The arrow's turn, read without caring how the angle is wrapped.
    static double Cos(float degrees) { return std::cos(degrees * 3.14159265358979 / 180); }

    std::shared_ptr<MapMediator> mediator;
};

TEST_F(MapMediatorTest, StartsWithNoMenuNoJumpAndTakesItsInterestsInOrder)
{
    EXPECT_EQ(mediator->MediatorName(), "MapMediator");
    // Int32's maximum on both axes stands for no open menu. It can't be mistaken for a cell, as a
    // kingdom's coordinates end at 799.
    EXPECT_EQ(mediator->currentMenuCoord, MapCoord(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()));
    EXPECT_FALSE(mediator->autoClickCell);
    EXPECT_EQ(mediator->autoClickCoordX, -1);
    EXPECT_EQ(mediator->autoClickCoordY, -1);
    EXPECT_EQ(mediator->MapView(), view);
    std::vector<std::string> names;
    for (const auto& interest : mediator->ListNotificationInterests())
        names.push_back(interest.Name);
    // Comparing whole vectors makes a missing, added or reordered interest fail alike.
    EXPECT_EQ(names, (std::vector<std::string> { "showMapNotification", "searchMap", "hideMapNotification", "update_map_data", "update_march_line",
                         "finish_march_line", "updatecitynotification", "HideMenuListNotification", "click_marchline_notification",
                         "update_view_point", "explore_map_fog", "map_drop", "enter_place_city_mode", "exit_place_city_mode",
                         "exitAllianceNotication", "kicked_from_alliance", "update_alliance_info", "preview_castle_skin",
                         "cancel_preview_castle_skin" }));
}

TEST_F(MapMediatorTest, RegistrationSubscribesTheFourHandlersAndRemovalDropsThem)
{
    EXPECT_FALSE(layer->moveCenterHandler.Empty());
    EXPECT_FALSE(layer->hitSlotHandler.Empty());
    EXPECT_TRUE(static_cast<bool>(layer->marchLine.Get()->AttackMonsterHandler));
    // Fires the view's event by name. The mediator's subscription turns it into the one
    // notification expected below, so registering must not have sent any that heard records.
    view->CallByName("OnMenuListCompleteShowMessage");
    EXPECT_EQ(heard->seen, std::vector<std::string> { "MenuListShowComplete" });
    Facade::Instance().RemoveMediator(std::string(MapMediator::NAME));
    EXPECT_TRUE(layer->moveCenterHandler.Empty());
    EXPECT_TRUE(layer->hitSlotHandler.Empty());
    EXPECT_FALSE(static_cast<bool>(layer->marchLine.Get()->AttackMonsterHandler));
    EXPECT_TRUE(view->OnMenuListCompleteShow.Empty());
}

TEST_F(MapMediatorTest, TheArrowHidesWithTheCastleOnScreen)
{
    Search(100, 200, false);
    EXPECT_FALSE(BottomBar()->arrowVisible());
    EXPECT_EQ(BottomBar()->lblCoord.Get()->Text(), CoordUtils::FormatCoord2D(100, 200));
}

TEST_F(MapMediatorTest, OffScreenTheArrowPointsAtTheCastleWithItsDistance)
{
    // Two columns beyond the display radius puts the castle at (100, 200) out of sight while
    // staying on its row. With a radiusX of 10, the view would centre on (88, 200) and the label
    // would read 12km.
    const int32_t off = layer->radiusX + 2;
    Search(100 - off, 200, false);
    ASSERT_EQ(layer->FindCell(100, 200), nullptr);
    EXPECT_TRUE(BottomBar()->arrowVisible());
    // A cosine of 1 means no turn: the castle lies straight to the right. Values such as 0 and 360
    // degrees pass equally.
    EXPECT_NEAR(Cos(BottomBar()->arrow.Get()->LocalEulerAngles().z), 1, 1e-5);
    EXPECT_EQ(BottomBar()->lblDistance.Get()->Text(), std::to_string(off) + "km");
}

TEST_F(MapMediatorTest, InAnotherKingdomTheArrowGoesByWorldCoordinatesAndTheLabelNamesTheKingdom)
{
    // The local place equals the castle's, so only the kingdom separates them. Measured locally
    // the distance would be 0; in world coordinates it is one kingdom's width, 800 cells, and the
    // arrow turns half round (cosine -1).
    Send(std::make_shared<SearchMapNotification>(2, 100, 200, false, nullptr));
    app.Step();
    EXPECT_EQ(BottomBar()->lblCoord.Get()->Text(), CoordUtils::FormatCoord3D(2, 100, 200));
    EXPECT_TRUE(BottomBar()->arrowVisible());
    EXPECT_NEAR(Cos(BottomBar()->arrow.Get()->LocalEulerAngles().z), -1, 1e-5);
    EXPECT_EQ(BottomBar()->lblDistance.Get()->Text(), "800km");
}

TEST_F(MapMediatorTest, DraggingClosesTheMenuExceptWhileFollowingALine)
{
    Search(150, 250, false);
    // Taken after the search, whose own notifications must not count towards the drag.
    const int before = Hides();
    PanTo(160, 250);
    app.Step();
    EXPECT_EQ(Hides(), before + 1);
    // Following moves the centre as a drag does, but it must not close the menu, so the count
    // stays where the drag left it.
    layer->StartFollowMarchLine(LineView(CellCentre(170, 250)));
    app.Step();
    EXPECT_EQ(Hides(), before + 1);
}

TEST_F(MapMediatorTest, FogArrowsAreLeftAsTheyAreBeforeTheTutorialEnds)
{
    player->playerVO->fte_step = 3;
    Search(100, 200, false);
    // Switched on by hand, so that an arrow left alone can be told from one that was hidden.
    auto arrow = chrome->floating.Get()->fogArrows[0].Get()->Object();
    arrow->SetActive(true);
    PanTo(101, 200);
    app.Step();
    EXPECT_TRUE(arrow->ActiveSelf());
    // After it, a view with cells out of the fog hides them.
    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    // The centre has to change again for the arrows to be looked at, hence the pan back to the
    // cell next door.
    PanTo(100, 200);
    app.Step();
    EXPECT_FALSE(arrow->ActiveSelf());
}

TEST_F(MapMediatorTest, AJumpOpensTheTargetsMenuWhenItIsDisplayedAtTheFirstUpdate)
{
    Search(150, 250, true);
    // An update without cells is enough: the arrival of an update settles the jump, whether or not
    // it carries the target.
    Update({});
    auto target = layer->FindCell(150, 250);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(layer->selectCell.Get()->currentObj.Get(), target->tile());
    EXPECT_FALSE(mediator->autoClickCell);
    EXPECT_EQ(mediator->autoClickCoordX, -1);
}

TEST_F(MapMediatorTest, AJumpWhoseTargetIsNotYetDisplayedOpensNothingAndIsGone)
{
    Search(150, 250, true);
    // Moves the target out of the display between the search and the update that would have opened
    // its menu.
    PanTo(400, 400);
    app.Step();
    Update({});
    EXPECT_EQ(layer->selectCell.Get()->currentObj.Get(), nullptr);
    EXPECT_FALSE(mediator->autoClickCell);
    // The failed jump is cleared like a successful one, or a menu would pop up later when the
    // player happens to pass the cell.
    EXPECT_EQ(mediator->autoClickCoordY, -1);
    // Not even once the target shows.
    PanTo(150, 250);
    app.Step();
    Update({});
    EXPECT_EQ(layer->selectCell.Get()->currentObj.Get(), nullptr);
}

TEST_F(MapMediatorTest, UpdatesWaitForTheMapSceneAndKeepAPendingJump)
{
    Search(150, 250, true);
    // Off the map scene the update is not handled, so the jump is still there for a later one.
    MainGame::state = SceneState::CITY;
    Update({});
    EXPECT_TRUE(mediator->autoClickCell);
}

TEST_F(MapMediatorTest, AOneMonsterUpdateRecordsTheMonsterUnderAttack)
{
    Search(150, 250, false);
    auto monster = std::make_shared<ZRClient::MapCellVO>(150, 250, 1);
    monster->obj_type = static_cast<int32_t>(MapTypeConstants::MONSTER);
    Update({ monster });
    // Compares pointers: the model holds the very record that was sent, not a copy.
    EXPECT_EQ(map->beAttackMonsterMapCellVO, monster);
}

TEST_F(MapMediatorTest, AFieldsCountRefreshesOnlyForTheOpenMenusCell)
{
    Search(150, 250, false);
    auto field = std::make_shared<ZRClient::MapCellVO>(150, 250, 1);
    field->obj_type = static_cast<int32_t>(MapTypeConstants::FOOD);
    field->extraInfo.total = 77;
    Update({ field });
    EXPECT_TRUE(titles->seen.empty());
    // Set directly instead of opening a menu, so the same update is seen first without and then
    // with a matching cell.
    mediator->currentMenuCoord = MapCoord(150, 250);
    Update({ field });
    EXPECT_EQ(titles->seen, std::vector<std::string> { CoordUtils::FormatCoord2D(150, 250) + " | 77" });
}

TEST_F(MapMediatorTest, ViewPointChangesRedrawOnlyOnTheMapScene)
{
    Search(150, 250, false);
    // Drops what the search queued, leaving only the redraws these notifications ask for.
    map->updateQueue.clear();
    MainGame::state = SceneState::CITY;
    for (auto name : { DefaultNotication::UPDATE_VIEW_POINT, DefaultNotication::KICKED_FROM_ALLIANCE })
        DefaultNotication::Send(name);
    EXPECT_TRUE(map->updateQueue.empty());
    MainGame::state = SceneState::MAP;
    DefaultNotication::Send(DefaultNotication::UPDATE_ALLIANCE_INFO);
    // A redraw queues one entry for each displayed cell.
    EXPECT_EQ(map->updateQueue.size(), layer->displayList.size());
}

TEST_F(MapMediatorTest, ClosingTheMenuForgetsItsCellAndTheModelsRecord)
{
    mediator->currentMenuCoord = MapCoord(150, 250);
    map->ShowMapMenu(150, 250);
    // Closes the menu at its proxy rather than at the mediator, so the way from one to the other
    // is covered too.
    CircleMenuProxy::Instance()->HideMenu(-1);
    EXPECT_EQ(mediator->currentMenuCoord, MapMediator::NO_MENU_COORD);
    EXPECT_EQ(map->mapMenuX, -1);
    EXPECT_EQ(map->mapMenuY, -1);
}

TEST_F(MapMediatorTest, AnUnknownMarchLineIdIsIgnoredAndAKnownOneIsFollowed)
{
    Search(150, 250, false);
    const auto at = CameraAt();
    Send(std::make_shared<ClickMarchLineNotication>(int64_t { 12345 }));
    EXPECT_EQ(CameraAt(), at);
    EXPECT_FALSE(layer->isFollowingLine());
    auto line = LineView(CellCentre(170, 250));
    // The mediator finds a line by its id among the layer's line views, so placing one under 5
    // makes that id known.
    layer->marchLine.Get()->marchLineViewLib[5] = line;
    Send(std::make_shared<ClickMarchLineNotication>(int64_t { 5 }));
    EXPECT_TRUE(layer->isFollowingLine());
    EXPECT_NE(CameraAt(), at);
}

TEST_F(MapMediatorTest, ExploringSaysSoWhenTheFogHasCleared)
{
    Search(150, 250, false);
    Send(std::make_shared<ExploreMapFogNotification>(150, 250, 2, nullptr));
    app.StepFor(5);
    // Exactly one, so an announcement repeated on later frames would fail.
    EXPECT_EQ(std::count(heard->seen.begin(), heard->seen.end(), "explore_map_fog_ok"), 1);
}

TEST_F(MapMediatorTest, ABodyOfAnotherTypeIsReportedNotACrash)
{
    // These names are normally sent with their own notification classes. A plain Notification
    // carries the name alone, so the handler's cast finds nothing to work on.
    for (auto name : { SearchMapNotification::SEARCH_MAP, UpdateMapNotication::UPDATE_MAP_DATA, ClickMarchLineNotication::CLICK_MARCHLINE })
        EXPECT_NO_THROW(Send(std::make_shared<ZR::MVC::Notification>(name)));
    // Here the class is right but the body holds a string, which the handler must turn down
    // without throwing.
    EXPECT_NO_THROW(Send(std::make_shared<ZR::MVC::Notification>(DefaultNotication::PREVIEW_CASTLE_SKIN, std::any(std::string("x")))));
    EXPECT_FALSE(mediator->autoClickCell);
}

}
}
