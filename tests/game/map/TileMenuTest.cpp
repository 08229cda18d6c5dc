// The own kingdom's tile menus: first-time explanations, the entries of each kind of
// cell and what the shared actions open or send.
#include "game/city/Worker.h"
#include "game/march/MarchWorker.h"
#include "game/war/AllianceBuildingVO.h"
#include "core/map/CoordUtils.h"
#include "game/march/MarchSubType.h"
#include "tests/game/map/TileMenuFixture.h"

namespace tilemenutest {
namespace {

using Lines = std::vector<std::string>;
using T = MapTypeConstants;

// The counters run on through the whole test: one opening after the first tap, still one after the
// second, and two once the tutorial part has tapped twice more.
TEST_F(TileMenuTest, TappingTheOpenCellAgainClosesTheMenuAfterTheTutorialAndDoesNothingBefore)
{
    auto tile = Cell(101, 201, T::NONE);
    Tap(tile);
    ASSERT_EQ(menus->opened, 1);
    EXPECT_EQ(mediator->currentMenuCoord, MapCoord(101, 201));
    EXPECT_EQ(map->mapMenuX, 101);
    Tap(tile);
    EXPECT_EQ(menus->opened, 1);
    // Closing is recorded as a single hide with -1; a reopening would have raised the opened count
    // to 2 instead.
    EXPECT_EQ(menus->hidden, std::vector<int32_t> { -1 });

    // From here the player counts as still in the tutorial, where a second tap on the open cell
    // has to leave the menu as it is.
    player->playerVO->fte_step = 1;
    // Forgets the open cell by hand, so the next tap counts as a first tap whatever the closing
    // above left behind. Later tests reset it for the same reason before they tap a cell again.
    mediator->currentMenuCoord = MapMediator::NO_MENU_COORD;
    Tap(tile);
    Tap(tile);
    EXPECT_EQ(menus->opened, 2) << "the second tap before the tutorial's end opens nothing";
    EXPECT_EQ(menus->hidden.size(), 1u) << "and closes nothing";
}

TEST_F(TileMenuTest, AForeignCastleExplainsItselfOnceThenOpensItsMenu)
{
    // The last two arguments are the owner and the owner's alliance. They differ from ME and
    // MY_ALLIANCE, which is what makes this castle foreign.
    auto castle = Cell(102, 202, T::CITY, 55, 9);
    Tap(castle);
    // The first tap is spent on the explanation. It must not mark the cell as open either, or the
    // next tap would close a menu instead of opening one.
    EXPECT_EQ(menus->opened, 0);
    EXPECT_EQ(Dialogs(), Lines { "fte_map_alert_dialog fte_map_alert detailwindow" });
    // This stored flag is what limits the explanation to one showing. Tests that care about the
    // menu alone write it beforehand and so get the menu with the first tap.
    EXPECT_EQ(engine::PlayerPrefs::GetString("1001_fte_map_city"), "1");
    Tap(castle);
    ASSERT_EQ(menus->opened, 1);
    // Entries gives the label key and the sprite of each entry, Keys the label key alone, both in
    // menu order.
    EXPECT_EQ(Entries(), (Lines { "common.userinfo ico_lord_info", "common.spy ico_scout", "common.declarewar ico_declare_war",
                             "common.attack ico_attack", "common.bookmark ico_bookmark" }));
    EXPECT_EQ(MenuClass(), MapMediator::MENU_RESOURCE_TYPE_OTHER);
    // The expected title comes from the same formatter, so the check ties it to the cell's
    // coordinate without fixing the format.
    EXPECT_EQ(menus->shown->titles[0], CoordUtils::FormatCoord2D(102, 202));
}

TEST_F(TileMenuTest, FogTowersAndMerchantsShowTheirOwnExplanationsNeverTheMonsters)
{
    struct Case {
        int32_t type;
        std::string key;
    };
    // MONSTER has to stay last. The flags pile up over the loop, and the check on the monster key
    // expects it to be missing until the monster's own turn.
    for (const Case& c : { Case { FOG_TOWER, "1001_fte_map_fogtower" }, Case { MERCHANT, "1001_fte_map_merchant" },
             Case { STATION, "1001_fte_map_merchant_station" }, Case { MONSTER, "1001_fte_map_monster" } }) {
        SCOPED_TRACE(c.key);
        journal->lines.clear();
        // The map type is MONSTER in all four cases and just the type id at the end differs, so
        // the explanation must be chosen by that id. One coordinate serves all of them because an
        // explanation does not mark the cell as open.
        Tap(Cell(110, 210, T::MONSTER, 0, 0, c.type));
        EXPECT_EQ(Dialogs(), Lines { "fte_map_alert_dialog fte_map_alert detailwindow" });
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(c.key));
        EXPECT_EQ(engine::PlayerPrefs::HasKey("1001_fte_map_monster"), c.type == MONSTER);
    }
}

TEST_F(TileMenuTest, FogAndResourceCellsDecideAtOnceTheMonsterDropHasItsOwnDialog)
{
    // By its map type this is a stone field; the kind alone turns it into a monster drop, with a
    // dialog and a flag of its own.
    auto drop = Cell(103, 203, T::STONE);
    drop->kind = ResourceKindConstants::MON_DROP;
    Tap(drop);
    EXPECT_EQ(Dialogs(), Lines { "fte_monster_res_dialog fte_monster_res_alert popsmallwindow" });
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("1001_fte_map_mon_res"));
    journal->lines.clear();
    // The coordinate lies in the fog while the cell itself is a foreign castle, so two
    // explanations compete for the first tap.
    auto far = Cell(400, 600, T::CITY, 55, 9);
    Tap(far);
    EXPECT_EQ(Dialogs(), Lines { "fte_map_alert_dialog fte_map_alert detailwindow" }) << "fog first";
    // Fog and castle share one explanation dialog, so the dialog line cannot tell them apart. The
    // missing city flag shows that it was not the castle's.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("1001_fte_map_city"));
    // The second tap brings the fog's menu with its explore entry, not the spy and attack entries
    // of a foreign castle.
    Tap(far);
    EXPECT_EQ(menus->opened, 1) << "a fog cell whose flag exists opens its menu";
    EXPECT_EQ(Keys(), (Lines { "common.details", "common.explore", "common.bookmark" }));
}

TEST_F(TileMenuTest, AnAllysCastleWithTheOwnStationedMarchOffersTheReinforcementView)
{
    engine::PlayerPrefs::SetString("1001_fte_map_city", "1");
    auto ally = Cell(104, 204, T::CITY, 56, MY_ALLIANCE);
    ally->playerName("Ally");
    Tap(ally);
    EXPECT_EQ(Keys(), (Lines { "common.userinfo", "common.reinforce", "common.resourcehelp", "common.bookmark" }));
    EXPECT_EQ(MenuClass(), MapMediator::MENU_RESOURCE_TYPE_SAMEALLIANCE);

    // The march is tied to the castle by target_objid and marked as a reinforcement by its sub
    // type. With such a job in the city, common.viewreinforce takes the place of common.reinforce
    // and the other three entries stay.
    auto job = Job(77, WorkerType::MARCH);
    job.sub_type = static_cast<int32_t>(MarchSubType::REINFORCE_RESIDE);
    job.content = { { "target_objid", ally->obj_id }, { "troops", boost::json::object { { "10001", 30 } } }, { "dragon_type", 2 } };
    city->SeedWorker(job, false);
    // Without this the tap would count as the second one on the open cell and close the menu.
    mediator->currentMenuCoord = MapMediator::NO_MENU_COORD;
    Tap(ally);
    EXPECT_EQ(Keys(), (Lines { "common.userinfo", "common.viewreinforce", "common.resourcehelp", "common.bookmark" }));
    ASSERT_TRUE(Choose("common.viewreinforce"));
    EXPECT_EQ(Dialogs(), Lines { "mapresizeinfo map_resize_info popwindow" });
    // any_cast on a pointer gives null when the payload has another type, so a wrong payload fails
    // the assertion instead of throwing. The other tests read lastShown the same way.
    const auto* shown = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&journal->lastShown);
    ASSERT_TRUE(shown && *shown);
    // The shown cell joins two sources: the name comes from the castle, the dragon type 2 and the
    // single troop entry from the march job's content.
    EXPECT_EQ((*shown)->playerName().Raw(), "Ally");
    EXPECT_EQ((*shown)->extraInfo.dragon_type, 2);
    ASSERT_TRUE((*shown)->extraInfo.troops);
    EXPECT_EQ((*shown)->extraInfo.troops->size(), 1u);

    journal->lines.clear();
    // Choose works on the menu shown last, so a second entry can be chosen without another tap.
    ASSERT_TRUE(Choose("common.resourcehelp"));
    EXPECT_EQ(AlertText(), "alert.warning.no.market | common.warning | 2") << "no market in the city";
}

TEST_F(TileMenuTest, AnAllysResourceOrTileShowsOnlyTheInformationAndTheBookmark)
{
    engine::PlayerPrefs::SetString("1001_fte_map_resource", "1");
    // The field belongs to another member of the own alliance, so neither occupying nor attacking
    // is offered.
    Tap(Cell(105, 205, T::FOOD, 56, MY_ALLIANCE));
    EXPECT_EQ(Entries(), (Lines { "common.userinfo ico_lord_info", "common.bookmark ico_bookmark" }));
    EXPECT_EQ(menus->shown->titles[1], "0");
    Tap(Cell(106, 206, T::RESIDE, 56, MY_ALLIANCE));
    EXPECT_EQ(Entries(), (Lines { "common.userinfo ico_lord_info", "common.bookmark ico_bookmark" }));
    ASSERT_TRUE(Choose("common.userinfo"));
    Settle();
    // The owner's id 56 in the request shows that the information asked for is the owner's.
    EXPECT_NE(Body(13102).find("56"), std::string::npos);
}

TEST_F(TileMenuTest, WithoutFogTowersTheEntryIsDisabledAndAlertsTheUnlock)
{
    Tap(Cell(107, 207, T::NONE));
    EXPECT_EQ(Keys(), (Lines { "common.teleport", "common.fogtower", "common.placealliancecity", "common.occupy", "common.bookmark" }));
    const auto* tower = Find("common.fogtower");
    ASSERT_TRUE(tower);
    EXPECT_FALSE(tower->enable);
    EXPECT_EQ(tower->spriteName, "ico_maptower");
    EXPECT_EQ(tower->desc, "common.owner: 0/0");
    // Choose runs the action of a disabled entry too, and that action answers with the alert.
    ASSERT_TRUE(Choose("common.fogtower"));
    EXPECT_EQ(AlertText(), "toaster.fogtower.unlock |  | 2");
}

TEST_F(TileMenuTest, TeleportingRefusesBlockedCellsAndAsksAboutIceAndFog)
{
    auto blocked = Cell(108, 208, T::NONE);
    // A dectype of 70 is enough to refuse the teleport: a notice comes up and the quick dialog
    // stays closed.
    blocked->dectype = 70;
    MapMediator::CheckAdvancedTeleportPosition(blocked, false);
    EXPECT_EQ(AlertText(), "alert.notice.not.teleport |  | 2");
    EXPECT_TRUE(quick->contents.empty());

    auto ice = Cell(109, 209, T::NONE);
    // Type 83 makes the cell ice, which does not refuse but asks first. Nothing reaches the quick
    // dialog until the confirm callback runs.
    ice->type = 83;
    MapMediator::CheckAdvancedTeleportPosition(ice, false);
    auto asked = Alert();
    ASSERT_TRUE(asked);
    EXPECT_EQ(AlertText(), "alert.warning.relocate.ice | common.warning | 6");
    EXPECT_EQ(asked->level, ZRClient::ALERT_LEVEL::WARNING);
    EXPECT_EQ(asked->confirmLabel, "common.continue");
    EXPECT_EQ(asked->cancelLabel, "common.cancel");
    EXPECT_TRUE(quick->contents.empty());
    asked->confirmCallBack();
    ASSERT_EQ(quick->data.size(), 1u);
    EXPECT_EQ(quick->contents[0], "getanduse_item_content");
    EXPECT_EQ(quick->data[0]->ids, std::vector<int32_t> { 20002 });
    // The item dialog gets the target as x, y and a closing 0, here 109, 209, 0, and the item id
    // separately in ids.
    EXPECT_EQ(std::any_cast<std::vector<int32_t>>(quick->data[0]->obj), (std::vector<int32_t> { 109, 209, 0 }));

    // This cell has both obstacles: the second argument of the check says fog, and dectype 70
    // blocks the target. The order of the two alerts is what is tested.
    auto fogged = Cell(500, 700, T::NONE);
    fogged->dectype = 70;
    MapMediator::CheckAdvancedTeleportPosition(fogged, true);
    asked = Alert();
    ASSERT_TRUE(asked);
    EXPECT_EQ(AlertText(), "alert.notice.relocate.mapfog | common.notice | 6");
    EXPECT_EQ(asked->confirmLabel, "common.confirm");
    // Confirming the fog question merely continues the checks, so the block is found next and
    // raises its own notice.
    asked->confirmCallBack();
    EXPECT_EQ(AlertText(), "alert.notice.not.teleport |  | 2") << "the fog asks before the target test";
    // The one entry is left from the ice case; the blocked cell has added none.
    EXPECT_EQ(quick->data.size(), 1u);
}

TEST_F(TileMenuTest, TheBookmarkEntryComesWithTheListAndShowsTheBookmarkThere)
{
    // With the list marked as not loaded, the tap still opens the menu at once, without a bookmark
    // entry, while the list is being fetched.
    marks->isLoaded = false;
    engine::PlayerPrefs::SetString("1001_fte_map_resource", "1");
    auto field = Cell(120, 230, T::FOOD);
    Tap(field);
    ASSERT_EQ(menus->opened, 1);
    EXPECT_EQ(Keys(), (Lines { "common.details", "common.occupy" })) << "the list is not loaded yet";
    ASSERT_TRUE(Pump([&] { return marks->isLoaded; }));
    // The reply changes the entries of the open menu without another tap. The list holds a
    // bookmark on 120, 230, hence the sprite ico_bookmark_fri instead of ico_bookmark.
    EXPECT_EQ(Entries(), (Lines { "common.details ico_tile_details", "common.occupy ico_occpy", "common.bookmark ico_bookmark_fri" }));
    ASSERT_TRUE(Choose("common.bookmark"));
    const auto* mark = std::any_cast<std::shared_ptr<ZRClient::BookMarkVO>>(&journal->lastShown);
    ASSERT_TRUE(mark && *mark);
    EXPECT_EQ((*mark)->id, 8101);
    EXPECT_EQ((*mark)->name.Raw(), "Gold mine");
    // isNew is set on a stored bookmark as well, so it does not tell whether one is saved. The id
    // does: 8101 here, 0 for the cell without a bookmark below.
    EXPECT_TRUE((*mark)->isNew);
    EXPECT_EQ(Dialogs().back(), "add_book_mark_dialog add_bookmark popsmallwindow");

    mediator->currentMenuCoord = MapMediator::NO_MENU_COORD;
    Tap(Cell(121, 231, T::FOOD));
    ASSERT_TRUE(Choose("common.bookmark"));
    mark = std::any_cast<std::shared_ptr<ZRClient::BookMarkVO>>(&journal->lastShown);
    ASSERT_TRUE(mark && *mark);
    EXPECT_EQ(Find("common.bookmark")->spriteName, "ico_bookmark");
    // Nothing is stored for this cell, so a blank bookmark is made from it: id 0, the cell's
    // coordinate and the FAVORITE kind.
    EXPECT_EQ((*mark)->id, 0);
    EXPECT_EQ((*mark)->x, 121);
    EXPECT_EQ((*mark)->type, BookMarkType::FAVORITE);
}

TEST_F(TileMenuTest, TheKingGrantsATitleOrAGiftByWhetherTheCastleHasATitle)
{
    engine::PlayerPrefs::SetString("1001_fte_map_city", "1");
    // Holding the king's title is what puts the grant entry second in a foreign castle's menu.
    player->playerVO->title = ZRClient::PlayerVO::KING_TITLE;
    for (const bool titled : { false, true }) {
        SCOPED_TRACE(titled);
        auto castle = Cell(111, 211, T::CITY, 57, 9);
        // A castle's title travels in its states as the title plus 6: state 9 gives title 3, and a
        // castle without states gives -1.
        if (titled)
            castle->states = std::vector<int32_t> { 6 + 3 };
        mediator->currentMenuCoord = MapMediator::NO_MENU_COORD;
        journal->lines.clear();
        Tap(castle);
        ASSERT_EQ(Keys().at(1), "common.grant.title");
        ASSERT_TRUE(Choose("common.grant.title"));
        // The dialog is waited for, since it need not be open yet when Choose returns.
        ASSERT_TRUE(Pump([&] { return !Dialogs().empty(); }));
        EXPECT_EQ(Dialogs(), Lines { "throne_title_info_dialog throne_title_info_content popbigwindow" });
        const auto* data = std::any_cast<std::map<std::string, std::any>>(&journal->lastShown);
        ASSERT_TRUE(data);
        EXPECT_EQ(std::any_cast<int32_t>(data->at("index")), titled ? 1 : 0);
        EXPECT_EQ(std::any_cast<int32_t>(data->at("type")), 1);
        // Despite its key, "playerId" holds a whole player record, filled with the owner's id and
        // the title read from the castle.
        auto target = std::any_cast<std::shared_ptr<ZRClient::PlayerVO>>(data->at("playerId"));
        EXPECT_EQ(target->id, 57);
        EXPECT_EQ(target->title, titled ? 3 : -1);
    }
}

TEST_F(TileMenuTest, StoneOreAndGoldNeedTheirResourceShownInTheCity)
{
    gds->SetGDSText(GDS::GDS_resources, "ID,NAME,UNLOCK_LEVEL,WEIGHT,BASE_HOURLY_GETHERING_SPEED\n1,Food,0,1,1\n2,Wood,0,1,1\n3,Stone,10,1,1\n"
                                        "4,Ore,15,1,1\n6,Gold,20,1,1\n");
    struct Case {
        MapTypeConstants type;
        std::string alert;
    };
    // The level in the alert comes from UNLOCK_LEVEL for stone and ore, 10 and 15. Gold's alert
    // names no level although its row says 20, and food with level 0 passes without an alert.
    for (const Case& c : { Case { T::STONE, "alert.notice.mapres.unlock level=10" }, Case { T::ORE, "alert.notice.mapres.unlock level=15" },
             Case { T::GOLD, "alert.notice.mapres.unlock" }, Case { T::FOOD, "none" } }) {
        SCOPED_TRACE(c.alert);
        // Clears the last payload, so that food, which raises no alert, is not judged by the one
        // gold left behind.
        journal->lastShown = {};
        // One call both answers and raises the alert, so the result and the side effect are
        // checked together.
        EXPECT_EQ(MapMediator::IsResUnlocked4Gathering(*Cell(112, 212, c.type)), c.type == T::FOOD);
        auto a = Alert();
        EXPECT_EQ(a ? a->desc : "none", c.alert);
    }
}

TEST_F(TileMenuTest, PlacingTheAllianceCityOpensTheResourceTabInsideTheTowersRadius)
{
    auto tower = std::make_shared<ZRClient::AllianceBuildingVO>();
    tower->typeId = ZRClient::AllianceBuildingVO::TOWER;
    tower->x = 130;
    tower->y = 230;
    territory->territory.buildings.push_back(tower);
    // The tower stands at x 130. The cell at 132 is 2 away and opens tab 2, the one at 134 is 4
    // away and opens tab 0, so the radius is at least 2 and less than 4.
    for (const auto& [x, tab] : { std::pair { 132, 2 }, std::pair { 134, 0 } }) {
        SCOPED_TRACE(x);
        mediator->currentMenuCoord = MapMediator::NO_MENU_COORD;
        auto tile = Cell(x, 230, T::NONE);
        Tap(tile);
        ASSERT_TRUE(Choose("common.placealliancecity"));
        EXPECT_EQ(Dialogs().back(), "alliance_territory_dialog alliance_territory_content popbigwindow");
        const auto* data = std::any_cast<std::pair<std::shared_ptr<ZRClient::MapCellVO>, int32_t>>(&journal->lastShown);
        ASSERT_TRUE(data);
        // Compared by pointer: the dialog gets the very cell that was tapped.
        EXPECT_EQ(data->first, tile);
        EXPECT_EQ(data->second, tab);
    }
}

TEST_F(TileMenuTest, TheOwnCastleOffersDetailsSkinAndCityButNoBookmark)
{
    auto castle = Cell(100, 200, T::CITY, ME, MY_ALLIANCE);
    Tap(castle);
    EXPECT_EQ(Entries(), (Lines { "common.details ico_lord_info", "common.castleskin ico_buff", "common.entercity ico_goto_city2" }));
    EXPECT_EQ(MenuClass(), MapMediator::MENU_RESOURCE_TYPE_ME);
    EXPECT_EQ(std::any_cast<MapTypeConstants>(menus->shown->obj), T::CITY);
    EXPECT_FALSE(view->IsInvoking(std::string(Map::SKIN_TIMER)));

    // The timer is decided each time the menu opens: a skin starts it, and the opening after the
    // skin is gone has to stop the one still running.
    castle->skin = 1;
    mediator->currentMenuCoord = MapMediator::NO_MENU_COORD;
    Tap(castle);
    EXPECT_TRUE(view->IsInvoking(std::string(Map::SKIN_TIMER))) << "a skin keeps its time counting in the title";
    castle->skin = 0;
    mediator->currentMenuCoord = MapMediator::NO_MENU_COORD;
    Tap(castle);
    EXPECT_FALSE(view->IsInvoking(std::string(Map::SKIN_TIMER)));
}

TEST_F(TileMenuTest, TheOwnFieldRecallsItsMarchAndAFreeFieldOccupies)
{
    engine::PlayerPrefs::SetString("1001_fte_map_resource", "1");
    auto field = Cell(113, 213, T::WOOD, ME, MY_ALLIANCE);
    Tap(field);
    EXPECT_EQ(Keys(), (Lines { "common.details", "common.return", "common.bookmark" }));
    Settle();
    // Body gives "none" while no request with that code has been received, so this says that 15005
    // went out.
    EXPECT_NE(Body(15005), "none") << "the tile information is asked with the menu";
    server.ClearReceived();
    ASSERT_TRUE(Choose("common.return"));
    Settle();
    EXPECT_EQ(Body(13032), "none") << "no march job heads there";
    // The march is found by its end coordinate. The job is added while the menu is already open,
    // and the same entry then sends the recall, so the jobs are searched at the choice and not
    // when the menu is built.
    auto job = Job(78, WorkerType::MARCH);
    job.content = { { "end_x", 113 }, { "end_y", 213 } };
    city->SeedWorker(job, false);
    ASSERT_TRUE(Choose("common.return"));
    Settle();
    EXPECT_NE(Body(13032).find("78"), std::string::npos);
}

}
}
