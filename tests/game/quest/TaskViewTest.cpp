// The quest dialog: its tabs and badges, the kingdom rows and their tutorial marker, the
// timed rows' buttons, the free refresh countdown, the paid refresh and keeping an opened
// row in view.
#include "core/mvc/DefaultNotication.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/GetAndUseItemWindow.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "engine/ui/UICamera.h"
#include "game/quest/TaskType.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "tests/game/GameFakes.h"
#include "tests/game/quest/TaskViewFixture.h"
#include <gtest/gtest.h>

namespace {

using questtest::TASK_NOW;
using questtest::TaskViewTest;
using Lines = std::vector<std::string>;

constexpr int32_t BUILDING = static_cast<int32_t>(TaskType::BUILDING);

// "tab:on" or "tab:off", with "+bg" while the toggle's Background shows.
Lines Toggles(const TaskView& v)
{
    // The order is kingdom, alliance, personal, VIP, the same as the tab numbers 0 to 3. The
    // toggle sits on the parent of each label, and Background is looked up below the toggle.
    Lines out;
    for (const auto* tab : { &v.kingdomLabel, &v.allianceLabel, &v.personalLabel, &v.vipLabel }) {
        auto toggle = tab->Get()->Object()->Parent()->GetComponent<engine::UIToggle>();
        const bool bg = toggle->Object()->Find("Background")->ActiveSelf();
        out.push_back(std::string(toggle->Value() ? "on" : "off") + (bg ? "+bg" : ""));
    }
    return out;
}

TEST_F(TaskViewTest, ANewViewHasNoBuiltTabAndNoSpin)
{
    // Never attached to a scene object, so the values checked are those the constructor leaves. In
    // both fields -1 stands for none: no tab built yet and no spin running.
    TaskView fresh;
    EXPECT_EQ(fresh.preTaskType, -1);
    EXPECT_EQ(fresh.refreshRotationTime, -1);
    EXPECT_EQ(TaskView::KINGDOM_TASK_SCROLLVIEW_HEIGHT, 520);
    EXPECT_EQ(TaskView::ALLIANCE_TASK_SCROLLVIEW_HEIGHT, 408);
}

TEST_F(TaskViewTest, WithoutDataTheKingdomTabShowsAndWithATabThatTabWithItsTip)
{
    struct Case {
        const char* name;
        std::any data;
        const char* title;
        Lines toggles;
        float height;
        bool timedBlock;
        const char* tip;
    };
    // The timed block takes room above the list, which is why the scroll area is 112 lower on the
    // personal tab, 408 instead of 520. The tip is filled in on the kingdom tab too, although its
    // block is hidden there.
    const Case cases[] = {
        { "no data", {}, "common.kingdom_quest", { "on", "off+bg", "off+bg", "off+bg" }, 520, false, "tip.alliance_quest_earn" },
        { "personal", int32_t { 2 }, "common.personal_quest", { "off+bg", "off+bg", "on", "off+bg" }, 408, true, "tip.personal_quest_earn" },
    };
    // One quest for each of the two tabs, so both cases expect a single row.
    tasks->initPlayerTasks({ Kingdom(1, BUILDING, 1, 2, false) });
    SeedTimed(2, { { 1, 21, 0 } });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(c.data));
        EXPECT_EQ(Title(questtest::TASK_WINDOW), c.title);
        EXPECT_EQ(Toggles(*view), c.toggles);
        // The clip region is a four-part vector whose w is the height.
        EXPECT_EQ(view->scrollView.Get()->Panel()->BaseClipRegion().w, c.height);
        EXPECT_EQ(Shown(view->allianceTaskObject), c.timedBlock);
        EXPECT_EQ(Text(view->allianceTaskTipText), c.tip);
        EXPECT_EQ(view->itemList.size(), 1u);
        EXPECT_EQ(Text(view->kingdomLabel), "common.kingdom");
        // The dialog is closed and given two frames to go away, so the next case opens it afresh
        // with other data.
        ZRFrameManager::Instance()->Hide(std::string(questtest::TASK_WINDOW));
        Frames(2);
    }
}

TEST_F(TaskViewTest, OfTwoCompleteKingdomQuestsOnlyTheFirstCarriesTheTutorialMarker)
{
    // The recommended quest is unfinished and stands first, so the marker has to pass over it and
    // stop at the second row, the first complete one; the third is complete as well and must stay
    // bare.
    tasks->initPlayerTasks({ Kingdom(1, BUILDING, 0, 2, false, true), Kingdom(2, BUILDING, 2, 2, true), Kingdom(3, BUILDING, 5, 5, true) });
    ASSERT_TRUE(Open());
    auto rows = Rows<TaskItem>();
    ASSERT_EQ(rows.size(), 3u);
    Lines got;
    for (const auto& row : rows) {
        auto marker = row->button.Get()->Object()->GetComponent<TutorialHighlightTargetMarker>();
        got.push_back(std::string(row->Type()) + (marker ? " " + marker->ID : ""));
    }
    EXPECT_EQ(got, (Lines { "TaskRecommendItem", "TaskItem RecommendedQuestItemButton", "TaskItem" }));
    EXPECT_TRUE(Shown(view->kingdomPoint));
    EXPECT_FALSE(Shown(view->emptyWarning));
    // Rows stack from the top by their heights.
    EXPECT_EQ(rows[1]->Object()->LocalPosition().y, -rows[0]->getHeight());
    // Positions run downwards from 0, so the third row lies at minus the sum of the two heights
    // above it.
    EXPECT_EQ(rows[2]->Object()->LocalPosition().y, -rows[0]->getHeight() - rows[1]->getHeight());
}

TEST_F(TaskViewTest, WithoutAnAllianceTheNumberIsZeroAndTheTabLeadsToTheAllianceAndBack)
{
    // An alliance id of 0 means no alliance. The alliance list is seeded with two quests all the
    // same, so the 0 shown must come from the missing alliance and not from an empty list.
    player->playerVO->setAllianceID(0);
    SeedTimed(1, { { 1, 11, 0 }, { 2, 12, 0 } });
    SeedTimed(2, { { 1, 21, 0 }, { 2, 22, 0 } });
    ASSERT_TRUE(Open());
    EXPECT_EQ(Text(view->lblAllianceNumber), "0");
    EXPECT_EQ(Text(view->lblPersonalNumber), "2");
    // The badge follows its number: 26 wider than the text, whatever the digits take up.
    EXPECT_EQ(view->lblPersonalNumberBg.Get()->Width(), view->lblPersonalNumber.Get()->Width() + 26);
    EXPECT_EQ(Text(view->lblVipNumber), "0") << "no active VIP";
    journal->lines.clear();
    // Switches the toggle on as a tap would, then calls the handler directly, so the tab looks
    // selected while the alliance dialog opens.
    view->allianceLabel.Get()->Object()->Parent()->GetComponent<engine::UIToggle>()->Set(true, false);
    view->OnClickAllianceButton();
    EXPECT_EQ(journal->lines, (Lines { "show alliance_tutorial_dialog alliance_tutorial_content popalliancewindow" }));
    // The way back is delayed. At 0.4 s the alliance tab is still on, and at 0.6 s the kingdom tab
    // has taken over, so the delay lies between the two.
    Wait(0.4);
    EXPECT_TRUE(view->allianceLabel.Get()->Object()->Parent()->GetComponent<engine::UIToggle>()->Value()) << "not yet";
    Wait(0.2);
    EXPECT_EQ(Toggles(*view), (Lines { "on", "off+bg", "off+bg", "off+bg" }));
    EXPECT_EQ(view->taskType, 0);

    player->playerVO->setAllianceID(77);
    // Nothing is seeded again: joining an alliance and recounting is enough for the two quests
    // from the start to appear in the number.
    view->updateTasksPoint();
    EXPECT_EQ(Text(view->lblAllianceNumber), "2");
}

TEST_F(TaskViewTest, AReachedRefreshTimeReloadsTheListsOnceThenEverMoreRarelyUntilANewTimeComes)
{
    // The time is already past when the dialog opens, so the countdown stands at zero from the
    // first tick.
    tasks->refreshTime = TASK_NOW - 10;
    SeedTimed(2, {});
    // This reply carries a refresh time that is past as well. A view that simply asked again
    // whenever the time is up would send a request each tick.
    server.SetReply(16094, R"({"mission_dic":{"2":{"refresh":)" + std::to_string(TASK_NOW - 5) + R"(,"list":[],"gds_list":[]}}})");
    server.ClearReceived();
    ASSERT_TRUE(Open(int32_t { 2 }));
    EXPECT_EQ(Text(view->allianceTaskLefttimeText), "00:00:00");
    EXPECT_TRUE(Shown(view->lblEmptyWarning));
    EXPECT_EQ(Text(view->lblEmptyWarning), "common.system.refresh 00:00:00");
    Wait(1.4);
    EXPECT_EQ(Count(16094), 0) << "1.5 s after the first tick";
    // Together with the 1.4 s before, this crosses the 1.5 s delay, so the first request falls
    // within these two steps.
    Wait(0.2);
    EXPECT_EQ(Count(16094), 1);
    Wait(5);
    EXPECT_EQ(Count(16094), 1) << "the reply left the time past: no request every tick";
    // 5 and 27 seconds make 32 since the first reload, just over the 30 s gap. The 50 and 12
    // seconds that follow make 62, just over the 60 s one.
    Wait(27);
    EXPECT_EQ(Count(16094), 2) << "30 s later";
    Wait(50);
    EXPECT_EQ(Count(16094), 2) << "then 60 s";
    Wait(12);
    EXPECT_EQ(Count(16094), 3);
    server.SetReply(16094, R"({"mission_dic":{"2":{"refresh":)" + std::to_string(TASK_NOW + 3600) + R"(,"list":[],"gds_list":[]}}})");
    // Long enough for one more doubling of the gap, to 120 s. The fourth request then gets a reply
    // whose time is an hour ahead.
    Wait(125);
    const int after = Count(16094);
    EXPECT_EQ(after, 4);
    Wait(130);
    EXPECT_EQ(Count(16094), after) << "a new time stops the reloads";
    EXPECT_NE(Text(view->allianceTaskLefttimeText), "00:00:00");
}

TEST_F(TaskViewTest, ARowInItsClaimStaysAtTheEndOfAShrunkListUntilItsSequenceRemovesIt)
{
    // The job ended a second ago, so the started quests can be claimed as soon as the dialog
    // opens.
    QuestJob(2, 5301, TASK_NOW - 1);
    SeedTimed(2, { { 1, 21, 1 }, { 2, 22, 1 } });
    ASSERT_TRUE(Open(int32_t { 2 }));
    auto rows = Rows<AllianceTaskItem>();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(ButtonText(*rows[1]), "common.claim");
    // The server keeps the first quest and ends the second.
    server.SetReply(16092, R"({"refresh":)" + std::to_string(TASK_NOW + 3600)
            + R"(,"list":[{"pos":1,"mid":21,"status":1,"time":900,"reward_list":"{{2,1,500,1}}"}]})");
    rows[1]->onClickButton();
    Frames(3);
    // The position sent is the quest's own pos, 2, and not its index in the list, which is 1; the
    // job id comes from the seeded worker.
    EXPECT_EQ(Body(16092), R"({"type":2,"pos_id":2,"jw_id":5301})");
    ASSERT_TRUE(rows[1]->isAcceptAnimation());
    // The server's list is down to one quest, yet two rows remain: the view keeps a row whose
    // claim is still playing, although no quest stands behind it any more.
    ASSERT_EQ(view->itemList.size(), 2u);
    EXPECT_EQ(view->itemList.back(), rows[1]) << "kept at the end";
    Wait(5);
    // The test's pointer keeps the row itself alive, so its removal shows in the scene object
    // being gone.
    EXPECT_FALSE(rows[1]->Object()) << "removed by its own sequence";
    EXPECT_EQ(view->itemList, (std::vector<std::shared_ptr<TaskExtendItem>> { rows[0] }));
}

TEST_F(TaskViewTest, AStartedPersonalQuestBlocksTheOtherToDoRowsUntilItIsClaimed)
{
    QuestJob(2, 5301, TASK_NOW + 600);
    SeedTimed(2, { { 1, 21, 1 }, { 2, 22, 0 }, { 3, 23, 0 } });
    ASSERT_TRUE(Open(int32_t { 2 }));
    auto rows = Rows<AllianceTaskItem>();
    ASSERT_EQ(rows.size(), 3u);
    // The started row stays enabled because its button offers a speed-up. The two quests not yet
    // started are blocked while the personal job runs.
    EXPECT_EQ((std::vector<bool> { Enabled(*rows[0]), Enabled(*rows[1]), Enabled(*rows[2]) }), (std::vector<bool> { true, false, false }));
    EXPECT_EQ(rows[1]->buttonText.Get()->GetColor().a, 0.5f);
    EXPECT_EQ(ButtonText(*rows[0]), "common.speedup");
    // The job runs out; the claim's answer ends the quest.
    Settings::SetServerTime(TASK_NOW + 700);
    // The server time now lies 100 s past the job's end; the row still needs ticks to notice it
    // and change its button from speed-up to claim.
    Wait(1);
    ASSERT_EQ(ButtonText(*rows[0]), "common.claim");
    // The answer leaves out quest 21 and returns job 5301 with status 0 and no end time. Both
    // matter: the list removes the row, and the closed job lifts the block on the other two.
    server.SetReply(16092, R"({"refresh":)" + std::to_string(TASK_NOW + 3600)
            + R"(,"list":[{"pos":2,"mid":22,"status":0,"time":900},{"pos":3,"mid":23,"status":0,"time":900}],)"
            + R"("job":{"player_id":1001,"id":5301,"type":81,"start_time":0,"end_time":0,"status":0}})");
    rows[0]->onClickButton();
    Wait(6);
    // Read again after the claim has played out, because the earlier vector still holds the
    // removed row.
    auto after = Rows<AllianceTaskItem>();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(Enabled(*after[0]));
    EXPECT_TRUE(Enabled(*after[1]));
    EXPECT_EQ(ButtonText(*after[0]), "common.begin");
}

TEST_F(TaskViewTest, APaidRefreshSpinsTheToDoRowsUntilItsAnswerOrForSixteenSeconds)
{
    // One quest under way and one to do, so the test can tell that a refresh spins only the
    // second.
    QuestJob(2, 5301, TASK_NOW + 600);
    SeedTimed(2, { { 1, 21, 1 }, { 2, 22, 0 } });
    ASSERT_TRUE(Open(int32_t { 2 }));
    view->onClickRefreshButton();
    Frames(2);
    auto quick = QuickWindow::instance.Get();
    ASSERT_TRUE(quick && quick->subContent);
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // payload fails the assertion below.
    const auto* data = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&quick->subContent->Data());
    ASSERT_TRUE(data && *data);
    EXPECT_EQ((*data)->ids, (std::vector<int32_t> { 41103 }));
    // The tab's type travels with the item data, so whoever handles the purchase knows which list
    // to refresh.
    EXPECT_EQ(std::any_cast<int32_t>((*data)->obj), 2);
    quick->forceHide();
    Frames(2);

    auto rows = Rows<AllianceTaskItem>();
    // The quick window has been closed without a purchase; this notification alone starts the
    // spin, and no request is sent that could end it.
    DefaultNotication::Send("alliance_task_refresh_begin");
    EXPECT_FALSE(rows[0]->isRefreshRotating());
    EXPECT_TRUE(rows[1]->isRefreshRotating());
    EXPECT_EQ(rows[1]->taskType.Get()->GetColor().a, 0.25f);
    EXPECT_FALSE(view->refreshBUtton.Get()->IsEnabled());
    EXPECT_NE(view->refreshRotationTime, -1);
    // A tap waits for the spin to stop.
    server.ClearReceived();
    rows[1]->onClickButton();
    Settle();
    EXPECT_EQ(Count(16091), 0);
    // No answer: the spin stops after 16 s, the button waits for an answer.
    Wait(15);
    EXPECT_TRUE(rows[1]->isRefreshRotating());
    // 15 and 3 seconds make 18, past the 16 s limit. The time-out ends the animation but leaves
    // the refresh button off, since the refresh may still be answered.
    Wait(3);
    EXPECT_FALSE(rows[1]->isRefreshRotating());
    EXPECT_EQ(view->refreshRotationTime, -1);
    EXPECT_FALSE(view->refreshBUtton.Get()->IsEnabled());

    DefaultNotication::Send("alliance_task_refresh_begin");
    ASSERT_TRUE(rows[1]->isRefreshRotating());
    // The open tab is 2, so an answer for list 1 must leave the running spin alone; the call with
    // 2 ends it and gives the button back.
    view->successResume(1);
    EXPECT_NE(view->refreshRotationTime, -1) << "another tab's answer";
    view->successResume(2);
    // The rows do not stop within the call itself; a few frames bring the spin to its end and the
    // faded colour back to full.
    Wait(0.3);
    EXPECT_FALSE(rows[1]->isRefreshRotating());
    EXPECT_EQ(rows[1]->taskType.Get()->GetColor().a, 1.0f);
    EXPECT_TRUE(view->refreshBUtton.Get()->IsEnabled());
    EXPECT_EQ(view->refreshRotationTime, -1);
    rows[0]->enabledButton();
    rows[1]->enabledButton();
    rows[1]->onClickButton();
    Settle();
    // Starting a quest sends only the list type and the position. There is no job id, unlike a
    // claim, as the job does not exist yet.
    EXPECT_EQ(Body(16091), R"({"type":2,"pos_id":2})");
}

TEST_F(TaskViewTest, ARefusedRefreshGivesTheButtonBackStopsTheSpinAndSaysWhy)
{
    // The personal list's refresh item; the tables are built on first use.
    auto& facade = ZR::MVC::Facade::Instance();
    // Adding text to the old manager would not help once its tables have been built, so a new one
    // takes its place. It starts empty, and therefore the building and hero texts are given again
    // along with the items.
    facade.RemoveProxy(std::string(GDSManager::NAME));
    gds = std::make_shared<GDSManager>();
    gds->SetGDSText(GDS::GDS_items, std::string(cataloguetest::ITEMS) + "41103,4111,1,item.refresh,i,,,,,0,1,0,,0,0\n");
    gds->SetGDSText(GDS::GDS_buildings, cataloguetest::BUILDINGS);
    gds->SetGDSText(GDS::GDS_hero, cataloguetest::HERO);
    facade.RegisterProxy(gds);
    // The player owns one refresh item, so the window can offer to use it.
    items->SeedPlayerItem(41103, 1);
    SeedTimed(2, { { 1, 21, 0 } });
    ASSERT_TRUE(Open(int32_t { 2 }));
    server.SetError(16093, 16001, "no refresh now", 1);
    view->onClickRefreshButton();
    Frames(2);
    auto quick = QuickWindow::instance.Get();
    auto window = std::dynamic_pointer_cast<GetAndUseItemWindow>(quick ? quick->subContent : nullptr);
    ASSERT_TRUE(window);
    // Cleared right before the tap, so the single error counted at the end is the one this refusal
    // caused.
    capture->netErrors.clear();
    // Sends the click straight to the button's object, without a pointer position or a collider
    // hit.
    engine::UICamera::Notify(window->use.Get()->Object(), "OnClick");
    EXPECT_FALSE(view->refreshBUtton.Get()->IsEnabled()) << "waiting for the answer";
    // The button was seen disabled just before, so finding it enabled here proves that the refusal
    // arrived and was handled.
    ASSERT_TRUE(Pump([&] { return view->refreshBUtton.Get()->IsEnabled(); })) << "the refusal never reached the view";
    EXPECT_EQ(Count(16093), 1);
    EXPECT_EQ(view->refreshRotationTime, -1);
    Wait(0.3);
    EXPECT_FALSE(Rows<AllianceTaskItem>()[0]->isRefreshRotating());
    EXPECT_EQ(capture->netErrors.size(), 1u) << "the server's reason";
}

TEST_F(TaskViewTest, AnOpenedRowIsScrolledIntoViewAboveBelowAndInside)
{
    std::vector<ZRServer::ApiTaskVO> quests;
    for (int32_t id = 1; id <= 6; ++id)
        quests.push_back(Kingdom(id, BUILDING, 0, 2, false));
    tasks->initPlayerTasks(quests);
    ASSERT_TRUE(Open());
    auto rows = Rows<TaskItem>();
    ASSERT_EQ(rows.size(), 6u);
    // The six rows are of the same kind, so the first one's heights serve for all, and the closed
    // top of row n lies at -n * body.
    const float body = rows[0]->getHeight();
    const float extended = rows[0]->getExtendedHeight();
    auto panel = view->scrollView.Get()->Panel();
    struct Case {
        const char* name;
        float offset;
        size_t row;
        bool open;
        float expected;
    };
    // Offsets get more negative further down. Row 4 starts at -4 * body and, opened, ends at -4 *
    // body - extended. The view's bottom is its offset minus 520, so the two meet at -4 * body +
    // 520 - extended. Row 2 at offset -body lies one row below the top and needs no move.
    const Case cases[] = {
        { "above: its top at the view's top", -3 * body, 1, false, -body },
        { "below: its bottom at the view's bottom", 0, 4, true, -4 * body + 520 - extended },
        { "inside: left where it is", -body, 2, false, -body },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows left open by the previous case would push the ones below them down and spoil the
        // expected positions, so all are closed first.
        for (auto& row : rows)
            row->ExtendStatus = TaskExtendItem::CLOSED;
        rows[c.row]->ExtendStatus = c.open ? TaskExtendItem::OPEN : TaskExtendItem::CLOSED;
        panel->SetClipOffset({ 0, c.offset });
        view->setItemExpendChangedPosition(rows[c.row]);
        EXPECT_FLOAT_EQ(panel->ClipOffset().y, c.expected);
        // Panel and clip offset move by the same amount in opposite directions. If only one
        // changed, the visible window would slide away from its place in the dialog.
        EXPECT_FLOAT_EQ(panel->Object()->LocalPosition().y, view->scrollViewPanelY - c.expected);
    }
    // Past the end of short rows: back to the top.
    tasks->initPlayerTasks({ Kingdom(1, BUILDING, 0, 2, false), Kingdom(2, BUILDING, 0, 2, false) });
    // The new quest list brings new rows, so the earlier pointers no longer describe what is
    // shown.
    rows = Rows<TaskItem>();
    panel->SetClipOffset({ 0, -50 });
    view->setItemExpendChangedPosition(rows[0]);
    EXPECT_FLOAT_EQ(panel->ClipOffset().y, 0);
}

TEST_F(TaskViewTest, TheHelpPageStacksItsBlocksAndOpensInPlaceOfItsButton)
{
    SeedTimed(2, {});
    ASSERT_TRUE(Open(int32_t { 2 }));
    EXPECT_FALSE(Shown(view->allianceTaskHelpContent));
    EXPECT_TRUE(Shown(view->allianceTaskHelpButton));
    view->OnClickHelpButton();
    EXPECT_TRUE(Shown(view->allianceTaskHelpContent));
    EXPECT_FALSE(Shown(view->allianceTaskHelpButton));
    auto content = view->helpContent.Get();
    // Looks the block up by name on each call and reads its top edge, so top minus height is the
    // bottom edge the next block is measured from.
    const auto y = [&](const char* name) { return content->Find(name)->LocalPosition().y; };
    const auto h = [&](const char* name) { return static_cast<float>(content->Find(name)->GetComponent<engine::UIWidget>()->Height()); };
    EXPECT_EQ(Text(engine::Weak<engine::UILabel>(content->Find("content1")->GetComponent<engine::UILabel>())),
        "content.alliance_quest_help1");
    EXPECT_FLOAT_EQ(y("ico_master"), y("content1") - h("content1") - 20);
    // The grade icons stack without gaps: the lowest one starts five icon heights below the first.
    // Between the other blocks there are 20 units.
    EXPECT_FLOAT_EQ(y("ico_base"), y("ico_master") - 5 * h("ico_master"));
    EXPECT_FLOAT_EQ(y("content2"), y("ico_base") - h("ico_base") - 20);
    EXPECT_FLOAT_EQ(y("ico_special"), y("content2") - h("content2") - 20);
    EXPECT_FLOAT_EQ(y("content3"), y("ico_special") - h("ico_special") - 20);
    // The touch area reaches from the top of content1 to the bottom of content3, plus 20. With
    // tops at 0 and -300 and a last height of 50 that is 0 - (-350) + 20 = 370.
    EXPECT_FLOAT_EQ(view->helpTouchArea.Get()->Size().y, y("content1") - (y("content3") - h("content3")) + 20);
    EXPECT_EQ(Text(engine::Weak<engine::UILabel>(content->Find("ico_master/task_type_master")->GetComponent<engine::UILabel>())),
        "common.master_quest");
    EXPECT_EQ(view->helpTitleBg.Get()->Width(), view->helpTitleText.Get()->Width() + 222);
}

}
