/*
 * Drives the map view inside the fixture's scene and reads the outcome from the layer's scale,
 * centre and displayed cells, the recorded menu titles and the recorded notifications. Two clocks
 * matter: StepFor runs frames, which move animations and timers, while SetServerTime moves the
 * time that amounts and buffs are reckoned from. Tests of a countdown therefore set the server
 * time first and then step past the next tick. Delays are checked from both sides, once just
 * before they end and once just after.
 */
#include "core/map/CoordUtils.h"
#include "core/utils/ExtraMethods.h"
#include "core/scene/WorldNotication.h"
#include "game/hud/ChromeMediator.h"
#include "game/items/ItemProxy.h"
#include "game/map/MapDragLayer.h"
#include "game/map/MapDragLayerTemplate.h"
#include "game/map/MapViewGesture.h"
#include "game/property/BuffProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "net/records/CityRecords.h"
#include "tests/game/map/MapSceneFixture.h"

namespace maptest {
namespace {

constexpr auto RESOURCE_FIELD = MapTypeConstants::FOOD;

class MapSceneTest : public MapSceneFixture {
protected:
    std::shared_ptr<ZRClient::MapCellVO> Cell(int32_t x, int32_t y, MapTypeConstants type)
    {
        auto cell = std::make_shared<ZRClient::MapCellVO>(x, y, 1);
        cell->obj_type = static_cast<int32_t>(type);
        return cell;
    }
    // Formats the coordinate with the same helper as the expected titles need, so these tests
    // check what follows the coordinate and not its format.
    static std::string At(const ZRClient::MapCellVO& cell) { return CoordUtils::FormatCoord2D(cell.localX, cell.localY); }
};

TEST_F(MapSceneTest, ASearchJumpMovesTheViewWithoutZoomOrReadyNotice)
{
    view->ShowMap(10, 20, 2, false);
    // Half a second is longer than the zoom in the next test takes, so a zoom or a ready notice
    // started by the jump would have shown by now.
    app.StepFor(0.5);
    EXPECT_EQ(ZRGameVO::CurrentKid, 2);
    // The layer's centre is in world cells: local x 10 in kingdom 2 becomes 10 + 800 = 810.
    EXPECT_EQ(layer->center, MapCoord(810, 20));
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    EXPECT_TRUE(heard->seen.empty());
}

TEST_F(MapSceneTest, FromTheCityTheMapZoomsOutThenSaysReadyAndRedraws)
{
    view->ShowMap(150, 250, 1, true);
    app.Step();
    // One frame in, the map is still small and the ready notice is still held back; it comes when
    // the zoom has ended.
    EXPECT_LT(layer->scale(), 0.5f);
    EXPECT_TRUE(heard->seen.empty());
    // The redraw binds every displayed cell to its record again.
    const auto stale = std::make_shared<ZRClient::MapCellVO>();
    // Plants a foreign record in a displayed cell; if it is gone afterwards, the cell was bound
    // again.
    layer->displayList.front()->vo = stale;
    app.StepFor(0.32);
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    EXPECT_EQ(heard->seen, std::vector<std::string> { "show_map_ready" });
    EXPECT_NE(layer->displayList.front()->vo, stale);
}

TEST_F(MapSceneTest, HidingZoomsInAndSwitchesToTheCityAfterThreeTenths)
{
    ShowAt(150, 250);
    int calls = 0;
    view->HideMap([&] { ++calls; });
    // The switch is due at 0.3 seconds: at 0.25 the map is still active and the callback has not
    // run, and the next 0.1 carries the time past it.
    app.StepFor(0.25);
    EXPECT_TRUE(scene->ActiveSelf());
    EXPECT_FALSE(game->city.Get()->Object()->ActiveSelf());
    EXPECT_EQ(calls, 0);
    app.StepFor(0.1);
    EXPECT_FALSE(scene->ActiveSelf());
    EXPECT_TRUE(game->city.Get()->Object()->ActiveSelf());
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(layer->scale(), Map::CLOSE_UP_SCALE, 1e-4);
}

TEST_F(MapSceneTest, TheMapTimerRunsOnlyWhileTheMapIsActive)
{
    const std::string timer(Map::MAP_TIMER);
    EXPECT_TRUE(view->IsInvoking(timer));
    // The timer belongs to a component on this object, so switching the object off must cancel it
    // and switching it on must start it again.
    scene->SetActive(false);
    EXPECT_FALSE(view->IsInvoking(timer));
    scene->SetActive(true);
    EXPECT_TRUE(view->IsInvoking(timer));
}

TEST_F(MapSceneTest, AFieldWithoutGatherersShowsItsAmountOnce)
{
    auto field = Cell(150, 250, RESOURCE_FIELD);
    field->extraInfo.total = 12345;
    view->UpdateResourcesCount(field);
    // Three seconds leave room for several ticks of a counter that runs once a second, so the
    // single title shows that none was started without troops.
    app.StepFor(3);
    EXPECT_EQ(titles->seen, std::vector<std::string> { At(*field) + " | 12,345" });
}

TEST_F(MapSceneTest, CountingStartsFromTheAmountAndThenAnimatesTowardTheNext)
{
    auto field = Cell(150, 250, RESOURCE_FIELD);
    field->extraInfo.total = 1000;
    // 3600 works out as one unit a second here: ten seconds after the start, 1,000 has become 990.
    field->extraInfo.speed = 3600;
    field->extraInfo.start_time = NOW;
    field->extraInfo.troops = ZR::ArrivalIdCounts { { "1", 10 } };
    view->UpdateResourcesCount(field);
    // Stops short of the first full second, so the amount shown is still the starting one.
    app.StepFor(0.9);
    for (const auto& line : titles->seen)
        EXPECT_EQ(line, At(*field) + " | 1,000");
    titles->seen.clear();
    // Only the server time jumps; the titles stay as they are until the next tick reads it and
    // begins counting toward the new amount.
    SetServerTime(NOW + 10);
    app.StepFor(1.05);
    app.StepFor(1);
    // From 1,000 toward what is left, one second behind, through the numbers between.
    for (const char* n : { " | 995", " | 990" })
        EXPECT_NE(std::find(titles->seen.begin(), titles->seen.end(), At(*field) + n), titles->seen.end()) << n;
    // Stopping leaves the counting for good.
    view->StopUpdateResourceCount();
    // Cleared after the stop, so a title seen from here on could come only from a timer or
    // animation that outlived it.
    titles->seen.clear();
    app.StepFor(2);
    EXPECT_TRUE(titles->seen.empty());
    EXPECT_EQ(view->lastLeftRes, 0);
}

TEST_F(MapSceneTest, AllianceBuildingsShowTheirValueOnlyToTheOwnUnoccupiedAlliance)
{
    struct Case {
        int64_t owner;
        int32_t occupier;
        bool value;
    };
    // Each of the last two rows breaks one condition: another alliance owns the site, or the own
    // site has an occupier. Both must show the coordinate alone.
    for (const auto& c : { Case { MY_ALLIANCE, 0, true }, Case { 99, 0, false }, Case { MY_ALLIANCE, 5, false } }) {
        titles->seen.clear();
        auto site = Cell(150, 250, MapTypeConstants::ALLIANCE_BUILDING);
        site->alliance_id = c.owner;
        site->building = std::make_shared<ZRClient::AllianceBuildingVO>();
        site->building->alliance_id = c.owner;
        site->building->occupier_player_id = c.occupier;
        site->building->buildingValue = 500;
        view->UpdateAllianceBuildingValue(site);
        app.StepFor(0.5);
        ASSERT_FALSE(titles->seen.empty());
        for (const auto& line : titles->seen)
            EXPECT_EQ(line, c.value ? At(*site) + " | " + site->building->FormatValue(500) : At(*site)) << c.owner << " " << c.occupier;
        // Ends the running update before the next row, whose titles would otherwise be mixed with
        // this site's.
        view->StopUpdateResourceCount();
    }
}

TEST_F(MapSceneTest, ASkinBuffOfOneSecondShowsItsTimeOnceThenTheCoordinateAlone)
{
    auto buffs = std::make_shared<BuffProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(buffs);
    auto buff = std::make_shared<ZRServer::ApiBuffVO>();
    buff->buff_id = 1600;
    buff->type = 16;
    buff->status = 1;
    buff->start_time = NOW - 10;
    // One second is left at the start, hence 00:00:01; moving the server time to this end leaves
    // nothing, and the next tick drops the time and cancels the timer.
    buff->end_time = NOW + 1;
    buffs->SeedPlayerBuff(buff);
    auto castle = Cell(100, 200, MapTypeConstants::CITY);
    view->UpdateCastleSkinLeftTime(castle);
    app.Step();
    EXPECT_EQ(titles->seen, std::vector<std::string> { At(*castle) + " | 00:00:01" });
    SetServerTime(NOW + 1);
    app.StepFor(1.05);
    EXPECT_EQ(titles->seen.back(), At(*castle));
    EXPECT_FALSE(view->IsInvoking(std::string(Map::SKIN_TIMER)));
    // The number of titles is remembered because the list is not cleared here; an equal count two
    // seconds later means nothing more was sent.
    const auto shown = titles->seen.size();
    app.StepFor(2);
    EXPECT_EQ(titles->seen.size(), shown);
}

TEST_F(MapSceneTest, DropsToastTheFirstItemAfterFiveSecondsAndAreHandedOn)
{
    gds->SetGDSText(GDS::GDS_items, "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                                    "7,404,1,item.seven,icon_7,,,,,0,1,0,,0,0\n9,404,1,item.nine,icon_9,,,,,0,1,0,,0,0\n");
    auto toasts = std::make_shared<gametest::Toasts>();
    gametest::RegisterToasts(toasts);
    // The map has to be shown first, because FindCell searches the displayed cells and its result
    // is dereferenced below.
    ShowAt(150, 250);
    // The monster the drops came from, on screen.
    map->beAttackMonsterMapCellVO = layer->FindCell(150, 250)->VO();
    // Two items drop, but the toast names just the first: item 7 with its count of 3.
    view->collectDropItems({ { 7, 3 }, { 9, 1 } });
    app.StepFor(4.9);
    EXPECT_TRUE(toasts->shown.empty());
    EXPECT_NE(map->beAttackMonsterMapCellVO, nullptr);
    app.StepFor(0.2);
    EXPECT_EQ(toasts->Lines(), std::vector<std::string> { "toaster.drop.dropped items=item.seven num=3 | ico_drop_item | 0.000000" });
    // The model's flight consumed the monster it flew from.
    EXPECT_EQ(map->beAttackMonsterMapCellVO, nullptr);
}

TEST_F(MapSceneTest, NoDropsShowNothing)
{
    auto toasts = std::make_shared<gametest::Toasts>();
    gametest::RegisterToasts(toasts);
    view->collectDropItems({});
    // Goes beyond the five seconds after which a drop would be toasted.
    app.StepFor(6);
    EXPECT_TRUE(toasts->shown.empty());
}

TEST_F(MapSceneTest, TheMenuOpenedMessageRaisesTheEventOnlyForSubscribers)
{
    // The call by name succeeds even with no subscriber; of the three calls here, only the one
    // between Add and Remove is counted.
    EXPECT_TRUE(view->CallByName("OnMenuListCompleteShowMessage"));
    int raised = 0;
    const auto id = view->OnMenuListCompleteShow.Add([&] { ++raised; });
    view->CallByName("OnMenuListCompleteShowMessage");
    view->OnMenuListCompleteShow.Remove(id);
    view->CallByName("OnMenuListCompleteShowMessage");
    EXPECT_EQ(raised, 1);
}

}
}

namespace maptest {
namespace {

TEST_F(MapSceneTest, ClosingTheKingdomListRedrawsTheMap)
{
    ShowAt(150, 250);
    // The chrome's mediator is what links the closing notice to the map here, so it is registered
    // before the notice is sent.
    ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<ChromeMediator>(chrome));
    const auto stale = std::make_shared<ZRClient::MapCellVO>();
    layer->displayList.front()->vo = stale;
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<WorldNotication>(WorldNotication::EXIT_WORLD));
    EXPECT_NE(layer->displayList.front()->vo, stale);
    EXPECT_TRUE(scene->ActiveSelf());
}

}
}

namespace maptest {
namespace {

TEST_F(MapSceneTest, PlacementSwitchesTheMapsGesturesOffAroundTheDragLayer)
{
    ShowAt(150, 250);
    auto drag = MapDragLayerTemplate::Build(scene, camera, layer);
    view->dragLayer = drag;
    auto flag = std::make_shared<ZRClient::AllianceBuildingVO>();
    flag->typeId = ZRClient::AllianceBuildingVO::FLAG;
    view->EnterPlaceMode(flag, 150, 250);
    EXPECT_FALSE(layer->gesture->IsEnabled);
    EXPECT_TRUE(drag->isPlaceMode);
    // Leaving without a building still has to restore the gestures and end the drag layer's
    // placement mode.
    view->ExitPlaceMode(nullptr, 0, 0);
    EXPECT_TRUE(layer->gesture->IsEnabled);
    EXPECT_FALSE(drag->isPlaceMode);
}

}
}
