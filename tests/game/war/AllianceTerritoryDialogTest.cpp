// The territory dialog against the devserver: its tabs made once from their templates (one
// missing is left out), the tab the tile menu's data opens, and the building tab's rows by
// the territory's state, their defence value counting up on the manual clock, their
// controls and the tower's buff panel.
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/render/Shader.h"
#include "game/items/GetAndUseItemData.h"
#include "game/map/MapCellVO.h"
#include "game/war/AllianceTerritoryBuilding.h"
#include "game/war/AllianceTerritoryBuildingListItem.h"
#include "game/war/AllianceTerritoryGroup.h"
#include "game/war/AllianceTerritoryInfoBuffs.h"
#include "tests/game/war/AllianceTerritoryFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/UIHelpContent.h"
#include <utility>

namespace {

using namespace territorytest;
using Opened = std::pair<std::shared_ptr<ZRClient::MapCellVO>, int32_t>;

// Open() shows the dialog and keeps the codes it sent, Refresh() feeds it a new reply, and State()
// turns a row into one line of text for comparison.
class AllianceTerritoryDialogTest : public TerritoryTest {
protected:
    std::shared_ptr<AllianceTerritory> Open(const std::any& data = {}, std::string_view window = WindowID::ALLIANCE_TERRITORY_DIALOG)
    {
        // The request is caught while the window opens; the reply shows in the rows only after the
        // frame that follows. Tests therefore set their reply before calling Open().
        sent = SentBy([&] { ZRFrameManager::Open(window, ContentID::ALLIANCE_TERRITORY_CONTENT, data, WindowStyle::POP_BIG_WINDOW); });
        app.Step();
        return Current<AllianceTerritory>(window);
    }
    // Gives null when the panel, its first page or that page's content is missing, so a test can
    // assert on the result before using the rows.
    static std::shared_ptr<AllianceTerritoryBuilding> BuildingTab(const AllianceTerritory& dialog)
    {
        auto panel = dialog.tabPage.Get();
        if (!panel || panel->NumPages() == 0)
            return nullptr;
        auto content = panel->GetPageAt(0)->content.Get();
        return content ? content->GetComponent<AllianceTerritoryBuilding>() : nullptr;
    }
    // A new territory reply while the tab shows.
    void Refresh(const std::string& reply)
    {
        // The tab is not opened again: the request alone has to redraw the rows. Exactly one
        // message may go out, so a redraw that asked the server again would fail here.
        server.SetReply(16201, reply);
        EXPECT_EQ(SentBy([this] { territory->GetAllianceBuildingInfo(std::vector<int32_t> { 1, 3 }); }), Codes { 16201 });
        app.Step();
    }
    // "warning", "place", or "placed <coordinate> | <status> | <defence>".
    static std::string State(const AllianceTerritoryGroup& row)
    {
        // The warning and the place part exclude each other. "both?" and "nothing?" match no
        // expected text, so a row in either condition fails with a readable message. An unplaced
        // row adds its button's sprite, the sign of whether the player may place.
        if (Shown(row.warning))
            return Shown(row.place) ? "both?" : "warning";
        if (!Shown(row.place))
            return "nothing?";
        if (Shown(row.noPlace))
            return "place " + row.btnPlace.Get()->NormalSprite();
        return "placed " + Text(row.lblCoord) + " | " + Text(row.lblBuildingStatus) + " | " + Text(row.lblCityDefenseValue);
    }
    static std::string Shader(const engine::Weak<engine::UITexture>& picture)
    {
        auto p = picture.Get();
        return p && p->Shader() ? p->Shader()->Name() : "none";
    }
    static std::string Titles(const AllianceTerritory& dialog)
    {
        std::string text;
        auto bar = dialog.tabPage.Get()->tab.Get();
        for (int i = 0; i < bar->NumPages(); ++i)
            text += (text.empty() ? "" : ", ") + bar->GetPageAt(i)->title.value_or("?");
        return text;
    }

    // The codes sent during the last Open(), until a test overwrites them.
    Codes sent;
};

// The same dialog with the resource tab's template withheld, so a request for tab 2 has nothing to
// open.
class AllianceTerritoryWithoutResourceTabTest : public AllianceTerritoryDialogTest {
protected:
    bool WithResourceTab() const override { return false; }
};

TEST_F(AllianceTerritoryDialogTest, TheTabsAreMadeOnceInTheirOrderAndOpeningWithoutDataClearsTheCell)
{
    // The cell is static and outlives a dialog, so one is left in it here to show that opening
    // without data clears it.
    AllianceTerritory::vo = std::make_shared<ZRClient::MapCellVO>(1, 2, 1);
    server.SetReply(16201, Reply({}));
    auto dialog = Open({}, WindowID::ALLIANCE_DIALOG);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(sent, Codes { 16201 }) << "the building tab opens first and asks for the city and the tower";
    EXPECT_EQ(Body(16201), R"({"building_type":[1,3]})");
    EXPECT_EQ(Title(WindowID::ALLIANCE_DIALOG), "common.allianceterriory");
    EXPECT_EQ(Titles(*dialog), "common.allianceterriory.building.title, common.allianceterriory.flag.title, common.allianceterriory.resource.title");
    EXPECT_EQ(dialog->tabPage.Get()->CurrentPageIndex(), 0);
    EXPECT_EQ(AllianceTerritory::vo, nullptr);

    // Shown again in the same window, as the alliance dialog does.
    const auto children = dialog->tabPage.Get()->page.Get()->Object()->ChildCount();
    // Showing the same content again must reuse the dialog object. The page count and the child
    // count are both checked, since a second set of pages could be added beside the first without
    // changing the tabs.
    sent = SentBy([&] { Window(WindowID::ALLIANCE_DIALOG)->ShowContent(std::string(ContentID::ALLIANCE_TERRITORY_CONTENT), std::any()); });
    app.Step();
    EXPECT_EQ(Current<AllianceTerritory>(WindowID::ALLIANCE_DIALOG), dialog);
    EXPECT_EQ(dialog->tabPage.Get()->NumPages(), 3);
    EXPECT_EQ(dialog->tabPage.Get()->page.Get()->Object()->ChildCount(), children) << "no second set of pages";
}

TEST_F(AllianceTerritoryDialogTest, TheTileMenusCellIsKeptAndItsTabOpens)
{
    server.SetReply(16201, Reply({}));
    auto cell = std::make_shared<ZRClient::MapCellVO>(132, 230, 1);
    // The second value of the pair is the index of the tab, counted from 0, so 2 is the third tab.
    auto dialog = Open(std::any(Opened { cell, 2 }));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(AllianceTerritory::vo, cell);
    EXPECT_EQ(dialog->tabPage.Get()->CurrentPageIndex(), 2) << "the resource sites";
    frame->CloseAllOpenWindows();
    app.Step();

    // Starts after the first opening, so the warning found below belongs to the tab that does not
    // exist, and the error count covers the two openings that follow.
    LogCapture log;
    // A tab index out of range falls back to the first tab with a warning and does not fail the
    // opening.
    dialog = Open(std::any(Opened { cell, 7 }));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->tabPage.Get()->CurrentPageIndex(), 0);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "no tab 7, the first opens"));
    frame->CloseAllOpenWindows();
    app.Step();

    // A bare number is not the pair of cell and tab the dialog looks for. It is treated like no
    // data, so the cell kept by the opening before is cleared.
    dialog = Open(std::any(int32_t { 2 }));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(AllianceTerritory::vo, nullptr) << "data that is no cell and tab";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(AllianceTerritoryWithoutResourceTabTest, AMissingTabTemplateIsLeftOutWithAWarning)
{
    server.SetReply(16201, Reply({}));
    LogCapture log;
    // Two tabs remain, at 0 and 1, so the requested 2 is out of range and takes the same way back
    // to the first tab.
    auto dialog = Open(std::any(Opened { std::make_shared<ZRClient::MapCellVO>(132, 230, 1), 2 }));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->tabPage.Get()->NumPages(), 2);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "no template for the tab alliance_territory_resource_content"));
    EXPECT_EQ(dialog->tabPage.Get()->CurrentPageIndex(), 0) << "tab 2 is missing: the first";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(AllianceTerritoryDialogTest, ATerritoryNotOpenedWarnsOnBothRowsInGrey)
{
    // The city in the reply is finished, but the 0 closes the territory, and that outranks it:
    // both rows warn, the city's own included.
    server.SetReply(16201, Reply({ Finished(300, 1, 120, 220, 1000) }, 0));
    auto dialog = Open();
    ASSERT_TRUE(dialog);
    auto tab = BuildingTab(*dialog);
    ASSERT_TRUE(tab);
    for (auto row : { tab->citygroup.Get(), tab->towergroup.Get() }) {
        EXPECT_EQ(State(*row), "warning");
        EXPECT_EQ(Shader(row->imgCity), "Unlit/Transparent Colored (Gray)");
        EXPECT_EQ(Text(row->lblWarning), "common.require.alliancecity");
    }
    EXPECT_EQ(Text(tab->citygroup.Get()->lblTitle), "common.alliancecity.name");
    EXPECT_EQ(Text(tab->towergroup.Get()->lblTitle), "common.allianceresourcetower.name");
}

TEST_F(AllianceTerritoryDialogTest, TheTowerStaysLockedUntilTheCityIsFinishedAndTheGiftLevelIsReached)
{
    // Rank 3 may not place, which shows only in the button's grey sprite; the row itself is
    // already open for placing.
    player->setAlliancePos(3);
    server.SetReply(16201, Reply({}));
    auto dialog = Open();
    ASSERT_TRUE(dialog);
    auto tab = BuildingTab(*dialog);
    ASSERT_TRUE(tab);
    // Both rows are fetched once and read after every reply below, so a refresh has to rewrite
    // these objects and not replace them.
    auto city = tab->citygroup.Get();
    auto tower = tab->towergroup.Get();
    EXPECT_EQ(State(*city), "place graybtn") << "R3";
    EXPECT_EQ(Text(city->lblPlace), "common.placealliancecity");
    EXPECT_EQ(Shader(city->imgCity), "Unlit/Transparent Colored");
    EXPECT_EQ(State(*tower), "warning");
    EXPECT_EQ(Shader(tower->imgCity), "Unlit/Transparent Colored (Gray)");

    player->setAlliancePos(4);
    // The city has a position and a place time but no completion, so it shows as placed while the
    // tower still waits for it.
    Refresh(Reply({ Building(300, 1, 120, 220, R"(,"place_time":)" + Now(-100) + R"(,"create_done_time":0,"building_value":100)") }));
    EXPECT_EQ(State(*city), "placed X: 120 Y: 220 | common.status.notfinish | common.citydefensevalue: 100/1,000");
    EXPECT_EQ(State(*tower), "warning") << "placed, not finished";

    Refresh(Reply({ Finished(300, 1, 120, 220, 1000) }));
    EXPECT_EQ(State(*tower), "warning") << "gift level 1 of 5";
    // The new gift level is written straight into the model, so a further reply is needed to have
    // the rows drawn with it.
    alliance->alliance->gift_level = 5;
    Refresh(Reply({ Finished(300, 1, 120, 220, 1000) }));
    EXPECT_EQ(State(*tower), "place greenbtn");
    EXPECT_EQ(Shader(tower->imgCity), "Unlit/Transparent Colored");
    EXPECT_TRUE(Shown(city->flags)) << "an undamaged city";
}

TEST_F(AllianceTerritoryDialogTest, ACityUnderConstructionCountsItsValueUpEachSecondUntilTheEnd)
{
    // The job runs from 10 seconds ago to 10 seconds ahead and raises the value from 100 to 1100,
    // which is 1000 over 20 seconds or 50 a second. Halfway through, 100 + 500 gives the 600
    // expected on opening.
    server.SetReply(16201, Reply({ Building(300, 1, 120, 220,
        R"(,"place_time":)" + Now(-100) + R"(,"building_value":100,"to_value":1100,"job_start_time":)" + Now(-10) + R"(,"job_end_time":)" + Now(10)) }));
    auto dialog = Open();
    ASSERT_TRUE(dialog);
    auto city = BuildingTab(*dialog)->citygroup.Get();
    EXPECT_EQ(State(*city), "placed X: 120 Y: 220 | common.status.notfinish | common.citydefensevalue: 600/1,000") << "50 a second for 10 s";
    EXPECT_TRUE(city->IsInvoking(std::string(AllianceTerritoryGroup::DEFEND_TIMER)));
    // One second passes in quarter-second frames, and the label moves by one step of 50, to 650.
    Advance(1, 0.25);
    EXPECT_EQ(Text(city->lblCityDefenseValue), "common.citydefensevalue: 650/1,000");
    // These nine seconds reach the end of the job, where the timer has to stop by itself;
    // otherwise the row would go on working after its job.
    Advance(9, 0.25);
    EXPECT_FALSE(city->IsInvoking(std::string(AllianceTerritoryGroup::DEFEND_TIMER))) << "stopped at the end";
    const std::string last = Text(city->lblCityDefenseValue);
    Advance(2, 0.25);
    EXPECT_EQ(Text(city->lblCityDefenseValue), last) << "the label stays as it was";

    // The next reply brings the final value and must not start the timer again, since a finished
    // city has no job running.
    Refresh(Reply({ Finished(300, 1, 120, 220, 1000) }));
    EXPECT_EQ(Text(city->lblCityDefenseValue), "common.citydefensevalue: 1,000/1,000");
    EXPECT_FALSE(city->IsInvoking(std::string(AllianceTerritoryGroup::DEFEND_TIMER)));
}

TEST_F(AllianceTerritoryDialogTest, PlacingNeedsR4OrR5AndThenClosesTheWindow)
{
    // The gift level and the finished city open the tower's row, so rank is the only thing left to
    // stop the placing.
    alliance->alliance->gift_level = 5;
    server.SetReply(16201, Reply({ Finished(300, 1, 120, 220, 1000) }));
    player->setAlliancePos(3);
    auto dialog = Open();
    ASSERT_TRUE(dialog);
    auto tab = BuildingTab(*dialog);
    // The grey button still takes the tap. The refusal comes as an alert, and the territory window
    // stays open behind it.
    ASSERT_TRUE(Tap(tab->towergroup.Get()->btnPlace.Get()->ObjectPtr()));
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "alert.notice.server.21011");
    EXPECT_TRUE(IsOpen(WindowID::ALLIANCE_TERRITORY_DIALOG));
    // The alert has to be answered before the button is tapped again.
    Answer(true);

    // No reply comes between the two taps, so the rank is read at the moment of the tap and not
    // when the row is drawn.
    player->setAlliancePos(4);
    ASSERT_TRUE(Tap(tab->towergroup.Get()->btnPlace.Get()->ObjectPtr()));
    app.Step();
    EXPECT_FALSE(IsOpen(WindowID::ALLIANCE_TERRITORY_DIALOG));
    ASSERT_TRUE(territory->placingBuilding);
    EXPECT_EQ(territory->placingBuilding->typeId, 3) << "the tower, through the city's event";
}

TEST_F(AllianceTerritoryDialogTest, TheInfoButtonOpensTheConditionsOfItsRowAndTheHelpSwapsWithItsButton)
{
    server.SetReply(16201, Reply({}));
    auto dialog = Open();
    ASSERT_TRUE(dialog);
    auto tab = BuildingTab(*dialog);
    ASSERT_TRUE(Tap(tab->towergroup.Get()->btnInfo.Get()->ObjectPtr()));
    app.Step();
    EXPECT_TRUE(IsOpen(WindowID::ALLIANCE_TERRITORY_TUTORIAL_DIALOG));
    // The cast gives null if the data is not an int32_t, so this also checks the type in which the
    // id is passed on.
    const auto* type = std::any_cast<int32_t>(&journal->lastShown);
    ASSERT_TRUE(type);
    EXPECT_EQ(*type, 3);
    // The conditions window is hidden before the other row's button is tapped, so the next value
    // in the journal comes from the city's tap.
    ZRFrameManager::Instance()->Hide(std::string(WindowID::ALLIANCE_TERRITORY_TUTORIAL_DIALOG));
    app.Step();
    ASSERT_TRUE(Tap(tab->citygroup.Get()->btnInfo.Get()->ObjectPtr()));
    app.Step();
    type = std::any_cast<int32_t>(&journal->lastShown);
    ASSERT_TRUE(type);
    EXPECT_EQ(*type, 1) << "the button named city";

    auto help = tab->helpContent.Get();
    ASSERT_TRUE(help);
    EXPECT_FALSE(Shown(help));
    // The label and the help take turns: opening the help hides the label that opened it, and a
    // click on the mask brings the label back.
    ASSERT_TRUE(Tap(tab->lblHelp.Get()->ObjectPtr()));
    EXPECT_TRUE(Shown(help));
    EXPECT_FALSE(Shown(tab->lblHelp));
    EXPECT_EQ(help->Object()->LocalPosition(), (engine::Vector3 { 300, -190, 0 }));
    EXPECT_EQ(Text(help->lbltitle), "common.allianceterriory");
    EXPECT_EQ(Text(help->lblDesc), "common.allianceterriory.help");
    help->OnClickMask();
    EXPECT_FALSE(Shown(help));
    EXPECT_TRUE(Shown(tab->lblHelp));
}

TEST_F(AllianceTerritoryDialogTest, TheTowersViewListsItsFourSitesAndTheCitysItsBuffsThenDebuffs)
{
    server.SetReply(16201, Reply({ Finished(300, 1, 120, 220, 1000), Finished(303, 3, 160, 260, 2500) }));
    auto dialog = Open();
    ASSERT_TRUE(dialog);
    auto tab = BuildingTab(*dialog);
    auto panel = tab->infoBuff.Get();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(Shown(panel)) << "hidden when made";
    // The picture is found by its path below the row, and its last part differs between the rows:
    // view/tower here, view/city further down.
    ASSERT_TRUE(Tap(tab->towergroup.Get()->Object()->Find("view/tower")));
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(Text(panel->lblTitle), "common.lookat");
    const auto sites = Rows<AllianceTerritoryBuildingListItem>(panel->listView);
    ASSERT_EQ(sites.size(), 4u);
    // Without a configuration each site shows the default limit of 10.
    EXPECT_EQ(Text(sites[0]->lblDesc), "building.allianceresource.farm x 10") << "no limits configured";
    EXPECT_EQ(Text(sites[3]->lblDesc), "building.allianceresource.mine x 10");
    ASSERT_TRUE(Tap(panel->Object()->Find("mask")));
    EXPECT_FALSE(Shown(panel));

    // The same panel is filled a second time. Two rows where there were four show that the tower's
    // sites do not stay behind.
    ASSERT_TRUE(Tap(tab->citygroup.Get()->Object()->Find("view/city")));
    const auto buffs = Rows<AllianceTerritoryBuildingListItem>(panel->listView);
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_EQ(buffs[0]->bg.Get()->SpriteName(), "common_in_bg");
    EXPECT_EQ(buffs[1]->bg.Get()->SpriteName(), "red_trans_bg") << "the debuff after the buff";
    EXPECT_EQ(Text(panel->lblDesc), "common.alliancecitydesc");
}

TEST_F(AllianceTerritoryDialogTest, RelocatingOffersTheTeleportItemWithNoTarget)
{
    server.SetReply(16201, Reply({ Finished(300, 1, 120, 220, 1000) }));
    auto dialog = Open();
    ASSERT_TRUE(dialog);
    auto city = BuildingTab(*dialog)->citygroup.Get();
    // The relocate button lies inside the part of the row that belongs to a placed building, so
    // the reply needs a city that is already on the map.
    ASSERT_TRUE(Tap(city->havaPlace.Get()->Find("btnRePlace")));
    app.Step();
    auto quick = QuickWindow::instance.Get();
    ASSERT_TRUE(quick && quick->subContent);
    // The data is a shared pointer inside a std::any, so both the cast and the pointer it yields
    // are checked before use.
    const auto* data = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&quick->subContent->Data());
    ASSERT_TRUE(data && *data);
    EXPECT_EQ((*data)->ids, (std::vector<int32_t> { 20006 }));
    // An empty obj means the offer names no target of its own.
    EXPECT_FALSE((*data)->obj.has_value());
    EXPECT_TRUE(IsOpen(WindowID::ALLIANCE_TERRITORY_DIALOG)) << "the item's use closes it, not the offer";
}

}
