// The throne's, another kingdom's and a march line's radial menus.
#include "core/time/Settings.h"
#include "game/march/MarchLine.h"
#include "game/march/MarchLineVO.h"
#include "game/war/ThroneVO.h"
#include "net/records/MarchRecords.h"
#include "game/march/MarchSubType.h"
#include "tests/game/map/TileMenuFixture.h"

namespace tilemenutest {
namespace {

using Lines = std::vector<std::string>;
using T = MapTypeConstants;
using S = MarchSubType;

// Every test drives the mediator through Tap or ShowMarchLineMenu and then reads what the
// recorders hold. The recorder keeps just the latest menu, so a test that opens several checks
// each one before the next.
class OtherMenusTest : public TileMenuTest {
protected:
    void SetUp() override
    {
        // The base goes first because it deletes all player prefs, and a flag set before it would
        // be lost. The flag is needed because the throne at (400, 400) lies far outside the 60
        // cells of sight around the castle at (100, 200).
        TileMenuTest::SetUp();
        // The throne stands in the fog, whose explanation was seen.
        engine::PlayerPrefs::SetString("1001_fte_map_fog", "1");
    }
    std::shared_ptr<ZRClient::MapCellVO> Throne(int32_t state, int32_t kid)
    {
        auto cell = Cell(400, 400, T::THRONE, 0, 0, -1, kid);
        cell->throne = std::make_shared<ZRClient::ThroneVO>();
        // The tests use three states: -1 for a throne not launched, 0 for one at peace and 1 for
        // one in battle.
        cell->throne->state = state;
        return cell;
    }
    // A march line view; from the castle unless told otherwise.
    std::shared_ptr<MarchLine> Line(int32_t owner, S type, S last = S::ATTACK, int32_t target = 4, bool rallyOfMine = false)
    {
        // The record is filled by hand, so no march has to run on the server. Tests later look for
        // these numbers: obj_id 900 as the map's menu line id and job_id 91 in the speed-up and
        // disband actions.
        auto line = std::make_shared<ZRClient::MarchLineVO>();
        line->obj_id = 900;
        line->job_id = 91;
        line->player_id = owner;
        // Without an alliance the line counts as a stranger's unless the player owns it; with 70
        // it belongs to the player's alliance.
        line->alliance_id = rallyOfMine ? MY_ALLIANCE : 0;
        line->march_type = static_cast<int32_t>(type);
        line->last_march_type = static_cast<int32_t>(last);
        line->target_objtype = target;
        line->startX = 100;
        line->startY = 200;
        line->troops = { { "10001", 20 } };
        // The auto makes a second shared pointer, not a reference into the vector, so a later Line
        // call may grow the vector without harm. The vector keeps the object alive until TearDown,
        // even when a test drops the returned view at once.
        auto object = lines.emplace_back(engine::SceneObject::Create("line"));
        auto view = object->AddComponent<MarchLine>();
        view->marchline = line;
        view->currentPos = { 5, 0, 7 };
        return view;
    }
    void TearDown() override
    {
        // The line objects have no parent, so destroying the base's map object would not take them
        // along. They go while the base's world still stands.
        for (auto& o : lines)
            engine::SceneObject::DestroyImmediate(o);
        TileMenuTest::TearDown();
    }
    std::vector<std::shared_ptr<engine::SceneObject>> lines;
};

// Such a throne answers a tap with a toast and opens no menu, and a cell without any throne record
// is handled too.
TEST_F(OtherMenusTest, AThroneNotLaunchedIsComingSoon)
{
    auto cell = Throne(-1, 1);
    Tap(cell);
    EXPECT_EQ(menus->opened, 0);
    EXPECT_EQ(journal->lines, Lines { "toast common.comingsoon | common_tanhao" });
    cell->throne = nullptr;
    // Forgets the tapped place, so that the second tap on the same cell is handled as a fresh one
    // whatever the first left behind.
    mediator->currentMenuCoord = MapMediator::NO_MENU_COORD;
    Tap(cell);
    EXPECT_EQ(menus->opened, 0);
    // One line from the first tap and one from the second: the missing record also gives feedback
    // instead of silence.
    EXPECT_EQ(journal->lines.size(), 2u);
}

TEST_F(OtherMenusTest, AnotherKingdomsThroneShowsInformationAndTitlesEvenInBattle)
{
    // The king's title holds for the whole test. It must add no flag entry in kingdom 2, yet add
    // one in kingdom 1 at peace.
    player->playerVO->title = ZRClient::PlayerVO::KING_TITLE;
    // Only the viewed kingdom changes; the player's own, ZRGameVO::kid, stays 1 from the fixture.
    // The difference between the two makes this a foreign throne.
    ZRGameVO::CurrentKid = 2;
    Tap(Throne(1, 2));
    ASSERT_EQ(menus->opened, 1);
    EXPECT_EQ(Entries(), (Lines { "dialogs.throneinfo.title ico_throne_info", "common.thronetitledetail ico_throne_tile" }));
    // A throne's menu carries no menu class, unlike the march line menus below, where MenuClass
    // reads one.
    EXPECT_FALSE(menus->param.has_value());
    EXPECT_EQ(map->mapMenuX, 400);
    ASSERT_TRUE(Choose("common.thronetitledetail"));
    EXPECT_EQ(Dialogs(), Lines { "throne_title_info_dialog throne_title_info_content popbigwindow" });
    EXPECT_EQ(std::any_cast<int32_t>(journal->lastShown), 0);

    ZRGameVO::CurrentKid = 1;
    // Each throne here stands at (400, 400), so without the reset the next tap would hit the
    // coordinate of the menu before it.
    mediator->currentMenuCoord = MapMediator::NO_MENU_COORD;
    Tap(Throne(0, 1));
    EXPECT_EQ(Keys(), (Lines { "dialogs.throneinfo.title", "common.thronetitledetail", "common.throneselectflag" })) << "the flag only at home";
    mediator->currentMenuCoord = MapMediator::NO_MENU_COORD;
    // State 1 at home replaces the titles and the flag by the war actions, while the same state in
    // kingdom 2 above changed nothing.
    Tap(Throne(1, 1));
    EXPECT_EQ(Keys(), (Lines { "dialogs.throneinfo.title", "common.spy", "common.occupy", "common.declarewar" })) << "the own throne in battle";
}

TEST_F(OtherMenusTest, AnotherKingdomsCellOffersOnlyTravelAndTheBookmark)
{
    ZRGameVO::CurrentKid = 2;
    // A city stands on the cell, so there is no room to travel to and the bookmark alone remains.
    Tap(Cell(10, 10, T::CITY, 55, 9, -1, 2));
    EXPECT_EQ(Keys(), Lines { "common.bookmark" });
    Tap(Cell(10, 10, T::CITY, 55, 9, -1, 2));
    EXPECT_EQ(menus->opened, 2) << "the other kingdom's menu opens again on a second tap";
    // The coordinate is not remembered for a foreign kingdom, which is why the second tap opened a
    // menu and why the taps below need no reset.
    EXPECT_EQ(mediator->currentMenuCoord, MapMediator::NO_MENU_COORD);

    auto empty = Cell(11, 12, T::NONE, 0, 0, -1, 2);
    Tap(empty);
    EXPECT_EQ(Entries(), (Lines { "commom.join.kingdom ico_relocatecity", "common.bookmark ico_bookmark" }));
    ASSERT_TRUE(Choose("commom.join.kingdom"));
    // Without the travel item the action ends in an alert; no quick window page is recorded yet,
    // as the count of 1 below confirms.
    EXPECT_EQ(AlertText(), "alert.notice.server.24025 |  | 2");
    items->SeedPlayerItem(20003, 1);
    ASSERT_TRUE(Choose("commom.join.kingdom"));
    ASSERT_EQ(quick->data.size(), 1u);
    EXPECT_EQ(quick->data[0]->ids, std::vector<int32_t> { 20003 });
    // The page carries the target as x, y and kingdom: the cell (11, 12) in kingdom 2. The
    // any_cast needs exactly this vector type and throws otherwise.
    EXPECT_EQ(std::any_cast<std::vector<int32_t>>(quick->data[0]->obj), (std::vector<int32_t> { 11, 12, 2 }));

    // The city now counts as a visitor from kingdom 2 in kingdom 1, so the viewed kingdom 2 is
    // where it came from and the entry becomes a plain teleport.
    city->City.from_world_id = 2;
    city->City.to_world_id = 1;
    Tap(empty);
    EXPECT_EQ(Keys(), (Lines { "common.teleport", "common.bookmark" })) << "travelling back home";

    // Clearing to_world_id alone ends the visit; from_world_id stays 2 and must not bring the
    // teleport entry back.
    city->City.to_world_id = 0;
    auto event = std::make_shared<ZRServer::kvkCrossDataVO>();
    event->is_open = 1;
    event->cross_world_list = { 2 };
    // The event runs from 10 before to 100 after the current server time and lists kingdom 2, so
    // the viewed kingdom is open for crossing while the test runs.
    event->start_time = Settings::ServerTime() - 10;
    event->end_time = Settings::ServerTime() + 100;
    cross->crossData = event;
    Tap(empty);
    EXPECT_EQ(Keys(), (Lines { "common.kvk.teleport", "common.bookmark" }));
    ASSERT_TRUE(Choose("common.kvk.teleport"));
    // The earlier page with 20003 is still recorded, so the last one is read: the event's travel
    // uses another item, 20005.
    EXPECT_EQ(quick->data.back()->ids, std::vector<int32_t> { 20005 });
}

TEST_F(OtherMenusTest, AReturningLineShowsTroopInformationByItsPreviousType)
{
    // The line is on its way back, and its last type, GATHER, decides about the troop entry. The
    // same line with SPY, at the end of the test, lacks it.
    auto gathering = Line(ME, S::BACK, S::GATHER);
    mediator->ShowMarchLineMenu(gathering);
    ASSERT_EQ(menus->opened, 1);
    EXPECT_EQ(Entries(), (Lines { "common.troopinfo ico_troop_info", "common.speedup ico_marchspeed", "common.recall ico_recall" }));
    EXPECT_EQ(std::any_cast<MapTypeConstants>(menus->shown->obj), T::MARCH_ROUTE);
    EXPECT_EQ(menus->shown->marchLine, gathering->marchline);
    EXPECT_EQ(menus->at, (engine::Vector3 { 5, 0, 7 }));
    EXPECT_EQ(MenuClass(), MapMediator::MENU_RESOURCE_TYPE_ME);
    EXPECT_EQ(map->mapMenuMarchLineId, 900);
    // A line belongs to no cell, so the map's menu coordinate is -1 and the line's id 900 is kept
    // instead.
    EXPECT_EQ(map->mapMenuX, -1);
    ASSERT_TRUE(Choose("common.troopinfo"));
    EXPECT_EQ(Dialogs(), Lines { "mapresizeinfo map_resize_info popwindow" });

    mediator->ShowMarchLineMenu(Line(ME, S::BACK, S::SPY));
    EXPECT_EQ(Keys(), (Lines { "common.speedup", "common.recall" }));
}

TEST_F(OtherMenusTest, ARallyLeadersLineFromTheCastleDisbandsAfterAsking)
{
    // The worker's id equals the line's job_id, 91, which ties the march to a job the city knows.
    auto job = Job(91, WorkerType::MARCH);
    city->SeedWorker(job, false);
    // Pretends a cell menu is open, to prove that opening a line's menu forgets its coordinate.
    mediator->currentMenuCoord = MapCoord(1, 1);
    mediator->ShowMarchLineMenu(Line(ME, S::RALLY_ATTACK_MASTER));
    EXPECT_EQ(mediator->currentMenuCoord, MapMediator::NO_MENU_COORD);
    EXPECT_EQ(Entries(), (Lines { "common.troopinfo ico_troop_info", "common.speedup ico_marchspeed", "common.disband ico_recall" }));
    ASSERT_TRUE(Choose("common.disband"));
    auto asked = Alert();
    ASSERT_TRUE(asked);
    EXPECT_EQ(AlertText(), "alert.notice.cancel.war.rally |  | 6");
    EXPECT_EQ(asked->confirmLabel, "common.yes");
    EXPECT_EQ(asked->cancelLabel, "common.no");
    // Drops the requests received so far, so the body read below can only come from the
    // confirmation.
    server.ClearReceived();
    asked->confirmCallBack();
    // The request travels to the devserver, so the test waits before reading what arrived.
    Settle();
    EXPECT_NE(Body(13032).find("91"), std::string::npos);
}

TEST_F(OtherMenusTest, AJoinedRallyLineSpeedsUpByItsIdButIsNotRecalled)
{
    mediator->ShowMarchLineMenu(Line(ME, S::RALLY_JOIN));
    EXPECT_EQ(Keys(), (Lines { "common.troopinfo", "common.speedup" }));
    ASSERT_TRUE(Choose("common.speedup"));
    ASSERT_EQ(quick->data.size(), 1u);
    // The pointer form of any_cast gives null on a wrong type, so the assertion below can report
    // it instead of an exception.
    const auto* job = std::any_cast<std::shared_ptr<ZRClient::Worker>>(&quick->data[0]->obj);
    ASSERT_TRUE(job && *job);
    // The test seeds no worker; 91 is the line's own job_id, wrapped in a Worker for the speed-up
    // page.
    EXPECT_EQ((*job)->id, 91);
    EXPECT_EQ(quick->data[0]->ids, ItemProxy::getMarchSpeedUpItem());
}

TEST_F(OtherMenusTest, AnotherPlayersLineShowsOnlyItsOwnerWhenItTargetsAMonster)
{
    mediator->ShowMarchLineMenu(Line(55, S::ATTACK, S::ATTACK, static_cast<int32_t>(T::MONSTER)));
    EXPECT_EQ(Entries(), Lines { "common.userinfo ico_lord_info" });
    EXPECT_EQ(MenuClass(), MapMediator::MENU_RESOURCE_TYPE_OTHER);
    mediator->ShowMarchLineMenu(Line(55, S::ATTACK));
    EXPECT_TRUE(Keys().empty());
    // The list is empty but the menu did open: the count went from 1 to 2, so Keys is not reading
    // a menu that never came.
    EXPECT_EQ(menus->opened, 2);
    // The owner is still player 55, but the line carries alliance 70. That opens the troop and
    // speed-up entries to an ally, without a recall.
    mediator->ShowMarchLineMenu(Line(55, S::RALLY_ATTACK_SLAVE, S::ATTACK, 2, true));
    EXPECT_EQ(Keys(), (Lines { "common.troopinfo", "common.speedup" })) << "a rally of the alliance";
    EXPECT_EQ(MenuClass(), MapMediator::MENU_RESOURCE_TYPE_SAMEALLIANCE);
}

}
}
