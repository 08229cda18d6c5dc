// The event dialogs on a real frame: the details page's sections and countdown, the tabs and
// their logs from the devserver, the reward and alliance lists, the top-up tiers, the
// preview's links and the event centre building's mark and bubble.
#include "content/LanguageManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/events/activity/ActivityAllianceView.h"
#include "game/events/activity/ActivityBuilding.h"
#include "game/events/activity/ActivityEventRows.h"
#include "game/events/activity/ActivityImageItem.h"
#include "game/events/activity/ActivityPaymentView.h"
#include "game/events/activity/ActivityPreDetailView.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/events/activity/ActivityRewardDisplayView.h"
#include "game/events/activity/ActivityRows.h"
#include "game/events/activity/ActivityTabEventView.h"
#include "game/events/activity/ActivityTabLogView.h"
#include "game/events/activity/ActivityTemplates.h"
#include "game/events/activity/ActivityTopUpView.h"
#include "game/events/activity/StageProgressUI.h"
#include "game/items/ObtainViewVO.h"
#include "net/transport/NetIndicatorManager.h"
#include "ui/widgets/RewardListItem.h"
#include "tests/game/events/ActivityDialogFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include "tests/support/OutsideTexts.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/TweenShake.h"
#include <map>
#include <string>
#include <vector>

namespace {

using ZRView::PaymentDataPtr;

using activitytest::NOW;

// Opens the details dialog on hand-made pages and reads its widgets back as plain values. A page
// is shared by pointer with the dialog, so a test can change it after opening and see the change
// on the next refresh, click or Show.
class ActivityPagesTest : public activitytest::ActivityDialogTest {
public:
    // A running player event (type 1) with two demands and a best-rank tier of two rewards.
    static PaymentDataPtr Page(int32_t type = 1, int32_t groups = 0)
    {
        auto page = std::make_shared<ZRView::Activity_PaymentDataVO>();
        auto& a = *page->info;
        a.event_type = type;
        a.event_id = 133002;
        a.label = 2;
        a.id = 900002;
        a.start_time = NOW - 100;
        a.end_time = NOW + 3600;
        a.show_end_time = NOW + 7200;
        // Any count above 0 makes this a group event: the details take the group section and the
        // dialog gains the lord tab.
        a.event_count = groups;
        // With 40 points the first of these is reached and the other two are not.
        a.requirement = { 10, 50, 100 };
        a.event_point = 40;
        a.access_leadboard = 100;
        page->id = 900002;
        // The last two numbers are progress and goal: the first demand stands at 10/100 and the
        // second is finished at 20/20.
        page->demande = { { 1, 1, 1000, 5, 10, 100 }, { 3, 1, 10, 20, 20, 20 } };
        // The position in the list is the tier: tier 0 gives one reward and tier 1 gives two.
        // Tests that open a tier by its index depend on this.
        page->reward_content = { "{{1,4001,1}}", "{{1,4001,2},{1,4002,3}}" };
        page->order_reward_content = { "{{1,4002,2},{1,4001,1}}" };
        // Read side by side with order_reward_content: entry 0 here is the rank range for the
        // rewards in entry 0 there. {1,3} is shown as 1~3, while a range with equal ends is shown
        // as one number.
        page->order_reward_range = { "{1,3}" };
        page->event_group_reward_content = { "{{1,4003,1}}" };
        page->event_group_reward_range = { "{1,1}" };
        page->event_group_access_point = 5000;
        return page;
    }

    std::shared_ptr<ActivityPaymentView> Open(const PaymentDataPtr& page)
    {
        // The page travels inside a std::any, and it must hold exactly a PaymentDataPtr: data of
        // another type leaves the dialog without a page.
        ZRFrameManager::Open(WindowID::ACTIVITY_KVK_DIALOG, ContentID::ACTIVITY_PAYMENT_CONTENT, std::any(page), WindowStyle::POP_BIG_WINDOW);
        app.Step();
        auto view = Current<ActivityPaymentView>(WindowID::ACTIVITY_KVK_DIALOG);
        app.Step();
        return view;
    }
    static std::shared_ptr<ActivityTabEventView> Details(const std::shared_ptr<ActivityPaymentView>& dialog) { return dialog->Activity_tab_event.Get(); }

    static std::vector<std::string> Tabs(const ActivityPaymentView& view)
    {
        std::vector<std::string> ids;
        auto panel = view.tabPage.Get();
        // A tab without an id is written as "-", so it still takes its place in the comparison
        // instead of vanishing.
        for (int i = 0; panel && i < panel->NumPages(); ++i)
            ids.push_back(panel->GetPageAt(i)->id.value_or("-"));
        return ids;
    }
    static int Stars(const ActivityTabEventView& page)
    {
        int n = 0;
        for (const auto& s : page.star)
            n += Shown(s) ? 1 : 0;
        return n;
    }
    template <typename Row>
    static std::vector<std::shared_ptr<Row>> Rows(const engine::Weak<engine::UIGrid>& grid)
    {
        // Returns the rows in child order. The grids are refilled when data is set again, so rows
        // already destroyed are skipped, as are children without the wanted component.
        std::vector<std::shared_ptr<Row>> rows;
        for (const auto& child : grid.Get()->Object()->Children())
            if (auto row = child->GetComponent<Row>(); row && !child->IsDestroyed())
                rows.push_back(row);
        return rows;
    }
    std::vector<std::string> Shows()
    {
        std::vector<std::string> out;
        // Reads the whole journal since it was last cleared, so a test that wants just its own
        // windows has to clear it first.
        for (const auto& line : journal->lines)
            if (line.rfind("show ", 0) == 0)
                out.push_back(line);
        return out;
    }
};

}

TEST_F(ActivityPagesTest, DifficultyShowsAtMostFourStarsAndAnEventWithoutDemandsKeepsTheEmptyListHeights)
{
    struct Case {
        int32_t difficulty;
        int stars;
    };
    // The star count is held between 0 and 4, so 5 shows four and -3 shows none, while the label
    // text keeps the raw number.
    for (const Case c : { Case { 0, 0 }, Case { 2, 2 }, Case { 5, 4 }, Case { -3, 0 } }) {
        SCOPED_TRACE(c.difficulty);
        auto page = Page();
        page->info->difficullty = c.difficulty;
        // Without demands the second section must keep the height of its empty list, 96 with a
        // border of 100, rather than shrink to nothing.
        page->demande.clear();
        auto details = Details(Open(page));
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(Stars(*details), c.stars);
        EXPECT_EQ(Text(details->lblDifficultly), "event.difficulty." + std::to_string(c.difficulty));
        EXPECT_EQ(details->second_bg.Get()->Height(), 96);
        EXPECT_EQ(details->second_border.Get()->Height(), 100);
        EXPECT_TRUE(Rows<ActivityPointItem>(details->second_list).empty());
        // The next pass opens the same window again, so this one has to be gone for the new page
        // to be shown.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(ActivityPagesTest, ThePlayerEventLaysOutItsSectionsBelowEachOther)
{
    auto details = Details(Open(Page()));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(Text(details->six_pointname), "event.tab.total.point:");
    EXPECT_EQ(Text(details->first_lblPointName), "event.tab.point:");
    EXPECT_EQ(Text(details->first_lblPoint), "40");
    const auto points = Rows<ActivityPointItem>(details->second_list);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(Text(points[0]->lblProgress), "10/100");
    EXPECT_TRUE(Shown(points[0]->lblValue));
    EXPECT_FALSE(Shown(points[1]->lblValue)) << "a finished task shows its tick instead";
    EXPECT_TRUE(Shown(points[1]->gou));
    EXPECT_EQ(points[1]->lblProgress.Get()->GetColor(), ActivityRows::Hex("66FF71"));
    // Two demands of 50: the best-rank section starts at the second bottom.
    EXPECT_EQ(details->second_line.Get()->LocalPosition().y, -210);
    // Twenty below the line that closes the second section: -210 - 20.
    EXPECT_EQ(details->fourth.Get()->LocalPosition().y, -230);
    EXPECT_EQ(Rows<ActivityLeaderRewardItem>(details->fourth_list).size(), 2u);
    EXPECT_EQ(details->fourth_bg.Get()->Height(), 140 + 125);
    EXPECT_EQ(details->fourth_check_more.Get()->Object()->LocalPosition().y, -292);
    // The end of the scroll content: |fourth y + check-more y| + 60.
    EXPECT_EQ(details->box_collider.Get()->Size().y, 230 + 292 + 60);
    // The collider reaches from the top of the content down to its end, so its centre lies at
    // minus half its height: 582 gives -291.
    EXPECT_EQ(details->box_collider.Get()->Center().y, -(230 + 292 + 60) / 2.f);
    // These belong to kingdom, alliance and group events; a plain player event must not show them.
    for (auto part : { details->crossbody, details->fifth, details->six })
        EXPECT_FALSE(Shown(part));
    // Bar marker at the threshold's fraction of the bar.
    EXPECT_EQ(details->limitPoint.Get()->Object()->LocalPosition().y, ActivityTabEventView::MARKER_Y);
}

TEST_F(ActivityPagesTest, KingdomBarsFollowTheLeaderNeverNarrowerThanTheirScore)
{
    auto page = Page(3);
    // Both scores are 0, so there is no leader to measure the bars against. Each bar then takes
    // the full 376 instead of a share of nothing.
    page->kvklist = { { 1, 2, "King", "DVG", 0 }, { 2, 0, "Other", "", 0 } };
    auto details = Details(Open(page));
    auto rows = Rows<ActivityKVKItem>(details->gridKvk);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->crossleft_progress.Get()->Width(), 376) << "all points 0: full width";
    EXPECT_EQ(rows[0]->crossleft_progress.Get()->SpriteName(), "lvtiao");
    EXPECT_EQ(rows[1]->crossleft_progress.Get()->SpriteName(), "hongtiao");
    // The tag goes in brackets before the name when there is one; the second kingdom has an empty
    // tag and gets no brackets.
    EXPECT_EQ(Text(rows[0]->crossleft_kingdomname), "(DVG)King #1");
    EXPECT_EQ(Text(rows[1]->crossleft_kingdomname), "Other #2");
    EXPECT_TRUE(rows[0]->Object()->Find("progress")->ActiveSelf());
    EXPECT_FALSE(rows[1]->Object()->Find("progress")->ActiveSelf()) << "the last row";
    EXPECT_TRUE(rows[0]->IsInvoking("UpdateEffects"));
    EXPECT_TRUE(Shown(details->crossbody));
    // Two kingdoms of 60 plus the fixed 72 and 237 make 429, and the second section moves down by
    // that amount, to -459.
    EXPECT_EQ(details->crossHeight, 2 * 60 + 72 + 237);
    EXPECT_EQ(details->second.Get()->LocalPosition().y, -30 - details->crossHeight);

    // One kingdom far behind: its bar is its score label + 12; the surplus row goes.
    page->kvklist = { { 1, 2, "King", "DVG", 100000 }, { 2, 0, "Other", "", 1 }, { 3, 0, "Third", "", 1 } };
    // Shows the same page again on the living details, so the grid must adapt its two existing
    // rows to three kingdoms.
    details->Show(page);
    app.Step();
    rows = Rows<ActivityKVKItem>(details->gridKvk);
    ASSERT_EQ(rows.size(), 3u);
    // One point against 100000 would be a bar far narrower than one unit of the 376, so the width
    // falls back to what the score text needs.
    EXPECT_EQ(rows[1]->crossleft_progress.Get()->Width(), rows[1]->crossleft_score.Get()->Width() + 12);
    // From three kingdoms to one: the surplus rows must go, and the first row is now the last,
    // which switches its progress part off.
    page->kvklist.resize(1);
    details->Show(page);
    app.Step();
    rows = Rows<ActivityKVKItem>(details->gridKvk);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0]->Object()->Find("progress")->ActiveSelf()) << "a single row";
}

TEST_F(ActivityPagesTest, TwoParticipantsLeaveTheThirdRowBlankAndAnEmptyListSendsNothing)
{
    auto page = Page(2);
    // One entry fewer than the three rows in the page. These rows are fixed, so the third is
    // blanked rather than removed.
    page->alliance_points = { { 1, 1001, "DevLord", 1200, "", 1 }, { 2, 1002, "Ally", 20, "", 2 } };
    auto dialog = Open(page);
    auto details = Details(dialog);
    EXPECT_TRUE(Shown(details->fifth));
    EXPECT_FALSE(Shown(details->six));
    EXPECT_EQ(Text(details->first_lblPointName), "event.tab.alliancepoint:");
    EXPECT_EQ(Text(details->participateList[0].Get()->lblPoint), "1,200");
    EXPECT_EQ(Text(details->participateList[1].Get()->lblName), "Ally");
    EXPECT_EQ(Text(details->participateList[2].Get()->lblName), "");
    EXPECT_FALSE(Shown(details->participateList[2].Get()->ico));
    // The scroll content ends 380 below the top of the alliance section, the last one on this
    // page.
    EXPECT_EQ(details->box_collider.Get()->Size().y, std::abs(details->fifth.Get()->LocalPosition().y) + 380);

    details->OnFifthClick();
    app.Step();
    EXPECT_NE(Current<ActivityAllianceView>(WindowID::ACTIVITY_KVK_DIALOG), nullptr);
    auto alliance = Current<ActivityAllianceView>(WindowID::ACTIVITY_KVK_DIALOG);
    EXPECT_EQ(alliance->point_list.size(), 2u);
    Window(WindowID::ACTIVITY_KVK_DIALOG)->OnBack();
    app.Step();
    // The details hold this same page, so emptying it here is enough for the next click to find no
    // participants.
    page->alliance_points.clear();
    details->OnFifthClick();
    app.Step();
    EXPECT_NE(Current<ActivityPaymentView>(WindowID::ACTIVITY_KVK_DIALOG), nullptr) << "no list, no alliance content";
}

TEST_F(ActivityPagesTest, AGroupEventOfTheAllianceKindTakesTheGroupLayout)
{
    // Type 2 alone would bring up the alliance section; the three groups take precedence and put
    // the group section there instead.
    auto page = Page(2, 3);
    page->info->cur_order = 2;
    page->event_group_point = 12345;
    auto details = Details(Open(page));
    EXPECT_TRUE(Shown(details->six));
    EXPECT_FALSE(Shown(details->fifth));
    // The running stage comes from cur_order and the total from event_count.
    EXPECT_EQ(Text(details->six_lblStage), "event.tab.stage now=2 total=3");
    EXPECT_EQ(Text(details->six_point), "12,345");
    EXPECT_EQ(Rows<ActivityLeaderRewardItem>(details->six_list).size(), 1u);
    // Both offsets are cut to whole numbers before they are added, and the expected value has to
    // do the same. The -20 and +20 cancel out, so the group section starts at the fourth section's
    // own line.
    EXPECT_EQ(details->six.Get()->LocalPosition().y,
        static_cast<float>(static_cast<int>(details->fourth.Get()->LocalPosition().y) + static_cast<int>(details->fourth_line.Get()->LocalPosition().y) - 20 + 20));
}

TEST_F(ActivityPagesTest, TheCountdownColoursItsThreeStatesAndKeepsItsTextAfterTheShowEnd)
{
    auto page = Page();
    // A reference into the page the dialog shows, so moving the times below changes the event
    // under the running countdown.
    auto& a = *page->info;
    a.start_time = NOW + 90;
    auto details = Details(Open(page));
    const auto label = details->first_lblTime;
    EXPECT_EQ(Text(label).rfind("event.start.time: ", 0), 0u) << Text(label);
    EXPECT_EQ(label.Get()->GetColor(), ActivityRows::Hex("66FF71"));
    a.start_time = NOW - 10;
    // The label is not rewritten when the time changes, but by the countdown's own tick; one
    // second lets it come round.
    Advance(1);
    EXPECT_EQ(Text(label).rfind("event.active.time: ", 0), 0u) << Text(label);
    // The running colour here differs from the menu row of the event list, which uses ff6815 for
    // the same state.
    EXPECT_EQ(label.Get()->GetColor(), ActivityRows::Hex("FFF843"));
    a.end_time = NOW - 5;
    Advance(1);
    EXPECT_EQ(Text(label), "common.expired");
    EXPECT_EQ(label.Get()->GetColor(), ActivityRows::Hex("999999"));
    // A marker text: if the countdown still wrote after the show end, two more seconds would
    // replace it.
    label.Get()->SetText("frozen");
    a.show_end_time = NOW - 1;
    Advance(2);
    EXPECT_EQ(Text(label), "frozen") << "after the show end the text stays";
}

TEST_F(ActivityPagesTest, CheckMoreFromTheDetailsOpensTheRankRangesWithTheirNotice)
{
    auto page = Page(1, 2);
    auto dialog = Open(page);
    auto details = Details(dialog);
    details->OnFourthClick();
    app.Step();
    auto rewards = Current<ActivityRewardDisplayView>(WindowID::ACTIVITY_KVK_DIALOG);
    ASSERT_NE(rewards, nullptr);
    // The click records on the page which list was asked for, and the reward view reads its source
    // from that: false takes the rank rewards with access_leadboard, 100 points.
    EXPECT_FALSE(page->isShowLordReward);
    EXPECT_EQ(Text(rewards->lblNotice), "[242217FF]event.tab.view.leader.reward.desc num=100[-]");
    ASSERT_EQ(rewards->list.size(), 1u);
    // The range {1,3} of the page's one rank tier.
    EXPECT_EQ(rewards->list[0].notice, "1~3");
    EXPECT_EQ(Title(WindowID::ACTIVITY_KVK_DIALOG), "event.rewardlist.name");
    Window(WindowID::ACTIVITY_KVK_DIALOG)->OnBack();
    app.Step();
    // The group's button on the same page turns the flag over: the list now comes from the group
    // rewards, and the notice names event_group_access_point, 5000.
    details->OnSixClick();
    app.Step();
    rewards = Current<ActivityRewardDisplayView>(WindowID::ACTIVITY_KVK_DIALOG);
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(page->isShowLordReward);
    EXPECT_EQ(Text(rewards->lblNotice), "[242217FF]event.tab.view.leader.reward.desc num=5,000[-]");
    ASSERT_EQ(rewards->list.size(), 1u);
    // Both ends of {1,1} are equal, so one number is shown instead of 1~1.
    EXPECT_EQ(rewards->list[0].notice, "1");
}

TEST_F(ActivityPagesTest, AStageMarkOpensItsTierAndBadTargetsDoNothing)
{
    auto details = Details(Open(Page()));
    journal->lines.clear();
    // The page has tiers 0 and 1. The names are no number, one past the last tier, negative and
    // empty, and each must be turned away before it is used as an index.
    for (const char* name : { "x", "2", "-1", "" }) {
        auto mark = engine::SceneObject::Create(name);
        details->OnClickGift(std::any(mark));
    }
    // The argument here holds no scene object at all.
    details->OnClickGift(std::any(7));
    EXPECT_TRUE(Shows().empty());
    // The bar's mark 1 is named by its index, and its tap goes up to the page.
    auto body = details->m_slider.Get()->m_body.Get();
    ASSERT_NE(body->Find("1"), nullptr);
    // Goes through the mark's own message instead of calling the page, so the way up from the bar
    // to the details is covered too.
    body->Find("1")->SendMessage("OnClickTag");
    EXPECT_EQ(Shows(), (std::vector<std::string> { "show obtain_dialog obtain_content transformwindow" }));
    // The cast throws if the window was shown with other data, which fails the test at this point.
    // The two items are the rewards of tier 1.
    auto obtain = std::any_cast<ObtainViewPtr>(journal->lastShown);
    ASSERT_EQ(obtain->items.size(), 2u);
}

TEST_F(ActivityPagesTest, RightToLeftMirrorsEveryRewardIcon)
{
    // Set before the page is built, since the rows are expected to be mirrored as they are filled.
    // TearDown puts the language back to English for the tests that follow.
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    auto details = Details(Open(Page()));
    for (const auto& row : Rows<ActivityLeaderRewardItem>(details->fourth_list))
        EXPECT_EQ(row->ico.Get()->Object()->LocalScale().x, -1);
}

TEST_F(ActivityPagesTest, AGroupEventHasThreeTabsAndTheNextEventWithoutGroupsDropsTheLordTab)
{
    auto dialog = Open(Page(1, 2));
    EXPECT_EQ(Tabs(*dialog), (std::vector<std::string> { "tab_event", "tab_log", "tab_lord" }));
    EXPECT_EQ(Title(WindowID::ACTIVITY_KVK_DIALOG), "event.2.title");
    // Set on opening and kept until a log tab is shown for the first time.
    EXPECT_TRUE(dialog->isResetScroll);
    // Gives new data to the open dialog instead of reopening it, so the tabs must be rebuilt: the
    // lord tab leaves and the selection returns to 0.
    dialog->SetData(Page());
    EXPECT_EQ(Tabs(*dialog), (std::vector<std::string> { "tab_event", "tab_log" }));
    EXPECT_EQ(dialog->currentIndex, 0);
}

TEST_F(ActivityPagesTest, TabsOpenByIndexAnyOtherIndexTheLordLogAndOnlyTheFirstLogScrollsBack)
{
    auto dialog = Open(Page(1, 2));
    struct Case {
        int index;
        bool details, log, lord;
    };
    // Index 0 is the details and 1 the log; whatever is left, 7 and -1 included, falls through to
    // the lord log.
    for (const Case c : { Case { 1, false, true, false }, Case { 0, true, false, false }, Case { 2, false, false, true }, Case { 7, false, false, true },
             Case { -1, false, false, true } }) {
        SCOPED_TRACE(c.index);
        dialog->OnTabPageHandler(c.index);
        EXPECT_EQ(Shown(dialog->Activity_tab_event), c.details);
        EXPECT_EQ(Shown(dialog->Activity_tab_log), c.log);
        EXPECT_EQ(Shown(dialog->Activity_tab_lord), c.lord);
        // The first case opens a log, so the flag is already down after the first pass and has to
        // stay down through the others.
        EXPECT_FALSE(dialog->isResetScroll) << "cleared by the first log opened";
    }
}

TEST_F(ActivityPagesTest, EachLogTabAsksItsOwnRequestAndTakesOnlyItsOwnReply)
{
    auto dialog = Open(Page(1, 2));
    EXPECT_EQ(SentBy([&] { dialog->OnTabPageHandler(1); }), (std::vector<int32_t> { 13302 }));
    auto log = dialog->Activity_tab_log.Get();
    auto lord = dialog->Activity_tab_lord.Get();
    ASSERT_EQ(log->logList.size(), 1u);
    EXPECT_FALSE(Shown(log->empty));
    // Both log pages are of the same kind and live in the same dialog, so a reply to 13302 must
    // not fill the lord page as well.
    EXPECT_TRUE(lord->logList.empty());
    EXPECT_EQ(Text(log->lblDesc), "event.tab.view.log.desc");
    EXPECT_EQ(SentBy([&] { dialog->OnTabPageHandler(2); }), (std::vector<int32_t> { 13303 }));
    ASSERT_EQ(lord->logList.size(), 1u);
    // The first log keeps its period: the lord's reply, 13303, has gone to the lord page alone.
    EXPECT_EQ(log->logList.size(), 1u);
    // Shown again: the old periods go at once, before the reply.
    log->UpdateList({});
    EXPECT_TRUE(Shown(log->empty));
}

TEST_F(ActivityPagesTest, ALateLogReplyAfterTheDialogClosedChangesNothing)
{
    auto dialog = Open(Page());
    auto& facade = ZR::MVC::Facade::Instance();
    // Drops what opening the dialog has sent, so the list compared at the end starts with the log
    // request.
    server.ClearReceived();
    dialog->OnTabPageHandler(1);
    EXPECT_TRUE(facade.HasMediator(ActivityTabLogViewMediator::NAME));
    // Closes the window and destroys its objects while the reply is still outstanding. The
    // mediator has to leave with the page, or it would be handed data for widgets that no longer
    // exist.
    frame->CloseAllOpenWindows();
    DestroyObjects();
    EXPECT_FALSE(facade.HasMediator(ActivityTabLogViewMediator::NAME)) << "gone with its page";
    // Lets the outstanding reply come in now, after the page has gone; reaching the next check
    // without a crash is part of the test.
    Settle();
    app.Step();
    EXPECT_EQ(Sent(), (std::vector<int32_t> { 13302, MARKER })) << "the request went, its reply found no page";
}

TEST_F(ActivityPagesTest, LogRowsShowHeadingsKingdomsAndRanksWithTheirButtons)
{
    auto dialog = Open(Page());
    auto tmpl = dialog->Activity_tab_log.Get()->logItem.Get();
    // A copy of the dialog's own row template, placed under the dialog so that the row's reward
    // button can reach it further down.
    auto row = engine::SceneObject::Instantiate(*tmpl->Object(), dialog->ObjectPtr())->GetComponent<ActivityLogItem>();
    ZRClient::Activity_PaymentLogVO period;
    period.start_time = 0;
    period.end_time = 60;
    // Four entries for the four forms: a heading, a kingdom in place 1, a lord in place 7 and one
    // in place 1234.
    period.list.resize(4);
    period.list[0].titleName = "Top kingdoms";
    period.list[1].isKingdom = true;
    period.list[1].order = 1;
    period.list[2].order = 7;
    period.list[2].name = "Lord";
    period.list[2].alliance_tag = "TAG";
    period.list[2].items = { { "4001", 2 } };
    period.list[3].order = 1234;
    row->SetData(std::any(period));
    auto entries = Rows<ActivityLogSubItem>(row->grid);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_FALSE(Shown(entries[0]->body));
    EXPECT_FALSE(Shown(entries[0]->btnCheck));
    // The heading's background follows the width of its text, with 224 to spare.
    EXPECT_EQ(entries[0]->titleBg.Get()->Width(), entries[0]->lblTitle.Get()->Width() + 224);
    EXPECT_TRUE(Shown(entries[1]->body));
    EXPECT_FALSE(Shown(entries[1]->btnCheck)) << "a kingdom row";
    EXPECT_EQ(entries[1]->rank.Get()->SpriteName(), "rank_1");
    EXPECT_TRUE(Shown(entries[2]->btnCheck));
    EXPECT_EQ(Text(entries[2]->lblName), "(TAG)Lord");
    EXPECT_EQ(Text(entries[2]->lblRank), "7");
    // Places beyond the medals are shown as a number, and the medal sprite is hidden.
    EXPECT_FALSE(Shown(entries[2]->rank));
    EXPECT_EQ(Text(entries[3]->lblRank), "1,234");
    // Four entries of 60 plus 94 give 334 for the row. The background is 14 less and the border 10
    // less, which leaves a gap to the next row.
    EXPECT_EQ(row->getHeight(period), 4 * 60 + 94);
    EXPECT_EQ(row->bg.Get()->Height(), 4 * 60 + 80);
    EXPECT_EQ(row->border.Get()->Height(), 4 * 60 + 84);
    EXPECT_FALSE(Shown(row->stage));
    EXPECT_EQ(row->lblDesc.Get()->Object()->LocalPosition().x, 16);

    // Reused: place 7 becomes place 2; a stage moves the text behind its badge.
    period.list[2].order = 2;
    // Drops the last entry, so the reused row also has to lose a line.
    period.list.resize(3);
    period.cur_stage = 1;
    period.total_stage = 3;
    row->SetData(std::any(period));
    entries = Rows<ActivityLogSubItem>(row->grid);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2]->rank.Get()->SpriteName(), "rank_2");
    // The same entry showed a number before, so the switch must work in both directions: medal on
    // and number off.
    EXPECT_TRUE(Shown(entries[2]->rank));
    EXPECT_FALSE(Shown(entries[2]->lblRank));
    EXPECT_EQ(Text(row->lblStage), "event.tab.stage now=1 total=3");
    EXPECT_EQ(row->stage.Get()->Width(), row->lblStage.Get()->Width() + 30);
    // Without a stage the text starts at 16; with one it starts 16 behind the badge, whose width
    // itself follows its label.
    EXPECT_EQ(row->lblDesc.Get()->Object()->LocalPosition().x, row->stage.Get()->Width() + 16);

    // Its reward button opens the place's rewards in the dialog's window, with no notice.
    entries[2]->OnCheckReward();
    app.Step();
    auto rewards = Current<ActivityRewardDisplayView>(WindowID::ACTIVITY_KVK_DIALOG);
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->list.size(), 1u);
    // The place stands in for the rank range, as a log entry has one place and not a span.
    EXPECT_EQ(rewards->list[0].notice, "2");
    EXPECT_EQ(Text(rewards->lblNotice), "");
}

TEST_F(ActivityPagesTest, RewardRowsReadTwoAndThreeNumberRewardsAlike)
{
    ZRFrameManager::Open(WindowID::ACTIVITY_KVK_DIALOG, ContentID::ACTIVITY_PAYMENT_REWARD_CONTENT,
        std::any(std::vector<ZRView::Activity_PaymentRewardViewVO> { { { { 4001, 3 }, { 1, 4001, 3 }, { 9 } }, "3~10" } }), WindowStyle::POP_BIG_WINDOW);
    app.Step();
    auto view = Current<ActivityRewardDisplayView>(WindowID::ACTIVITY_KVK_DIALOG);
    ASSERT_NE(view, nullptr);
    auto row = engine::SceneObject::Instantiate(*view->itemTemplate.Get()->Object(), view->ObjectPtr())->GetComponent<ActivityRewardDisplayItem>();
    row->SetData(std::any(view->list[0]));
    auto cells = Rows<ActivityCommonRewardItem>(row->grid);
    // The one-number reward still gets its cell, although it names no item and count to read.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(Text(cells[0]->lblCount), "x3");
    EXPECT_EQ(Text(cells[1]->lblCount), "x3");
    // {4001,3} and {1,4001,3} are the same reward: the item and its count are taken from the last
    // two numbers.
    EXPECT_EQ(Text(cells[0]->lblName), Text(cells[1]->lblName));
    EXPECT_EQ(Text(row->lblRank), "event.rewardlist.number number=3~10");
    // Three rewards of 70 plus 94, so 304.
    EXPECT_EQ(row->getHeight(view->list[0]), 3 * 70 + 94);
}

TEST_F(ActivityPagesTest, TopUpTiersAreReachedAtEqualGoldAndBuyingClosesBothWindows)
{
    auto page = Page();
    // Two thresholds for three reward tiers: the third tier has no threshold of its own and has to
    // be read without running past the end of this list.
    page->info->requirement = { 40, 100 };
    page->reward_content = { "{{1,4001,1}}", "{{1,4001,2},{1,4002,3}}", "{{1,4003,1}}" };
    ZRFrameManager::Open(WindowID::ACTIVITY_TOPUP_DIALOG, ContentID::ACTIVITY_TOPUP_CONTENT, std::any(page), WindowStyle::POP_BIG_WINDOW);
    app.Step();
    auto view = Current<ActivityTopUpView>(WindowID::ACTIVITY_TOPUP_DIALOG);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->lblPurchasedValue), "40");
    EXPECT_EQ(Text(view->lblPurchasedTxt), "common.purchased:");
    auto list = view->listView.Get();
    std::vector<std::shared_ptr<ActivityTopUpItem>> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(std::dynamic_pointer_cast<ActivityTopUpItem>(view->ItemForRowAtIndexPath(*list, i)));
    // Three tiers give the indices 0 to 2; one further returns no row.
    EXPECT_EQ(view->ItemForRowAtIndexPath(*list, 3), nullptr);
    EXPECT_EQ(Text(rows[0]->lblTitle), "common.topup.reward gold=40 num=1");
    // The page's 40 points equal the first threshold, and equal is enough: the claimed mark
    // replaces the buy button.
    EXPECT_TRUE(Shown(rows[0]->cliamed)) << "40 of 40";
    EXPECT_FALSE(Shown(rows[0]->btn));
    EXPECT_TRUE(Shown(rows[1]->btn));
    EXPECT_EQ(Text(rows[2]->lblTitle), "common.topup.reward gold=0 num=3") << "no threshold";
    EXPECT_EQ(Rows<RewardListItem>(rows[1]->grid).size(), 2u);
    EXPECT_EQ(Rows<RewardListItem>(rows[1]->grid)[0]->Object()->LocalScale().x, ActivityTopUpItem::REWARD_SCALE);
    // Opens the same content in a second window, because a purchase has to close the top-up page
    // whether it was opened directly or from the event centre.
    ZRFrameManager::Open(WindowID::ACTIVITY_DIALOG, ContentID::ACTIVITY_TOPUP_CONTENT, std::any(page), WindowStyle::POP_BIG_WINDOW);
    app.Step();
    journal->lines.clear();
    rows[1]->OnPurchase();
    app.Step();
    EXPECT_FALSE(IsOpen(WindowID::ACTIVITY_DIALOG));
    EXPECT_FALSE(IsOpen(WindowID::ACTIVITY_TOPUP_DIALOG));
}

TEST_F(ActivityPagesTest, DataOfAnotherKindLeavesTheDialogsEmpty)
{
    // The any holds an int, a string and another int where the views expect a page or a list. The
    // windows still open, with their data left null or empty instead of an exception from the
    // cast.
    ZRFrameManager::Open(WindowID::ACTIVITY_TOPUP_DIALOG, ContentID::ACTIVITY_TOPUP_CONTENT, std::any(42), WindowStyle::POP_BIG_WINDOW);
    ZRFrameManager::Open(WindowID::ACTIVITY_KVK_DIALOG, ContentID::ACTIVITY_PAYMENT_CONTENT, std::any(std::string("page")), WindowStyle::POP_BIG_WINDOW);
    ZRFrameManager::Open(WindowID::ACTIVITY_DIALOG, ContentID::ACTIVITY_PAYMENT_ALLIANCE_CONTENT, std::any(7), WindowStyle::POP_BIG_WINDOW);
    app.Step();
    EXPECT_EQ(Current<ActivityTopUpView>(WindowID::ACTIVITY_TOPUP_DIALOG)->activityVO, nullptr);
    EXPECT_EQ(Current<ActivityPaymentView>(WindowID::ACTIVITY_KVK_DIALOG)->vo, nullptr);
    EXPECT_TRUE(Current<ActivityAllianceView>(WindowID::ACTIVITY_DIALOG)->point_list.empty());
}

TEST_F(ActivityPagesTest, TheAllianceListShowsMedalsForTheFirstThreePlaces)
{
    std::vector<ZRView::Activity_PaymentAlliancePointVO> list;
    // The name, id and points all follow from the place, so a row filled from the wrong entry
    // would be easy to tell apart.
    for (int32_t place = 1; place <= 5; ++place)
        list.push_back({ place, 1000 + place, "P" + std::to_string(place), 1000 * place, "", 1 });
    ZRFrameManager::Open(WindowID::ACTIVITY_DIALOG, ContentID::ACTIVITY_PAYMENT_ALLIANCE_CONTENT, std::any(list), WindowStyle::POP_BIG_WINDOW);
    app.Step();
    auto view = Current<ActivityAllianceView>(WindowID::ACTIVITY_DIALOG);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Title(WindowID::ACTIVITY_DIALOG), "event.tab.view.alliance.pointlist");
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        auto row = std::dynamic_pointer_cast<ActivityAllianceItem>(view->ItemForRowAtIndexPath(*view->listView.Get(), i));
        // Takes the medal's sprite name, or else the number. A hidden number gets a question mark
        // added, so the plain 4 and 5 also prove that their labels can be seen.
        shown.push_back(Shown(row->rank) ? row->rank.Get()->SpriteName() : Text(row->lblRank) + (Shown(row->lblRank) ? "" : "?"));
    }
    EXPECT_EQ(shown, (std::vector<std::string> { "rank_1", "rank_2", "rank_3", "4", "5" }));
}

TEST_F(ActivityPagesTest, RankedNamesTagsAndKingsPrintAsTypedInEveryRankRow)
{
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        // The same text serves as tag and as name, so the expected line holds it twice, once
        // inside the brackets.
        const std::string full = "(" + typed + ")" + typed;
        auto kingdomPage = Page(3);
        kingdomPage->kvklist = { { 1, 2, typed, typed, 0 } };
        auto dialog = Open(kingdomPage);
        auto kingdoms = Rows<ActivityKVKItem>(Details(dialog)->gridKvk);
        ASSERT_EQ(kingdoms.size(), 1u);
        // The label's raw text may differ from what was typed, so the check is on what it prints;
        // the raw text appears just in the failure message.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*kingdoms[0]->crossleft_kingdomname.Get(), full + " #1")) << Text(kingdoms[0]->crossleft_kingdomname);

        auto tmpl = dialog->Activity_tab_log.Get()->logItem.Get();
        auto log = engine::SceneObject::Instantiate(*tmpl->Object(), dialog->ObjectPtr())->GetComponent<ActivityLogItem>();
        ZRClient::Activity_PaymentLogVO period;
        period.list.resize(1);
        period.list[0].order = 4;
        period.list[0].name = typed;
        period.list[0].alliance_tag = typed;
        // The world number becomes the " #9" at the end of the printed name, as the kingdom's
        // number does above.
        period.list[0].world = 9;
        log->SetData(std::any(period));
        auto entries = Rows<ActivityLogSubItem>(log->grid);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*entries[0]->lblName.Get(), full + " #9")) << Text(entries[0]->lblName);
        // The alliance page opens in this same window, so the kingdom page has to close first.
        frame->CloseAllOpenWindows();
        app.Step();

        auto alliancePage = Page(2);
        alliancePage->alliance_points = { { 1, 1001, typed, 1200, "", 1 } };
        auto details = Details(Open(alliancePage));
        // Participants are listed by name alone, without tag or world number. The list behind the
        // click must print it in the same way.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*details->participateList[0].Get()->lblName.Get(), typed));
        details->OnFifthClick();
        app.Step();
        auto alliance = Current<ActivityAllianceView>(WindowID::ACTIVITY_KVK_DIALOG);
        ASSERT_NE(alliance, nullptr);
        auto row = std::dynamic_pointer_cast<ActivityAllianceItem>(alliance->ItemForRowAtIndexPath(*alliance->listView.Get(), 0));
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*row->lblName.Get(), typed)) << Text(row->lblName);
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(ActivityPagesTest, ThePreviewOpensOnlyWebLinksAndAskesNoPictureWithoutAName)
{
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case c : { Case { "https://a.b/c", true }, Case { "HTTP://a.b", true }, Case { "httpx://a", false }, Case { "http-foo:bar", false },
             Case { "ftp://a", false }, Case { "https:///x", false }, Case { "http://a b", false }, Case { "", false } })
        EXPECT_EQ(ActivityPreDetailViewMediator::IsWebLink(c.url), c.opens) << c.url;

    auto activity = std::make_shared<ZRClient::ActivityVO>();
    activity->event_id = 133002;
    ZRFrameManager::Open(WindowID::ACTIVITY_DIALOG, ContentID::ACTIVITY_PRE_DETAIL_CONTENT, std::any(activity), WindowStyle::POP_BIG_WINDOW);
    app.Step();
    auto view = Current<ActivityPreDetailView>(WindowID::ACTIVITY_DIALOG);
    ASSERT_NE(view, nullptr);
    // The event has no asset name, so no picture is requested and the waiting indicator is not
    // registered.
    EXPECT_EQ(NetIndicatorManager::Instance().IndicatorList.count(std::string(ActivityPreDetailView::INDICATOR)), 0u);
    EXPECT_EQ(Text(view->lblDesc), "[242217]event.133002.desc");
    // The title's background follows its text, with 230 to spare.
    EXPECT_EQ(view->title_bg.Get()->Width(), view->lblTitle.Get()->Width() + 230);
    ASSERT_TRUE(view->OnClickHandler) << "the mediator listens while registered";
}

namespace {

// The building without a city: its mark, bubble and texts.
struct Centre {
    std::shared_ptr<engine::SceneObject> object;
    std::shared_ptr<ActivityBuilding> view;
};

Centre MakeCentre()
{
    auto o = engine::SceneObject::Create("activity");
    // Kept inactive while it is put together: the building starts its work when it is enabled, and
    // by then its sprites, label and bubble must be set.
    o->SetActive(false);
    auto view = std::make_shared<ActivityBuilding>();
    view->tip = engine::SceneObject::Create("tip", o)->AddComponent<engine::UISprite>();
    auto bubble = engine::SceneObject::Create("tipObj", o);
    view->tipBG = engine::SceneObject::Create("tipBG", bubble)->AddComponent<engine::UISprite>();
    auto text = engine::SceneObject::Create("lblTips", bubble)->AddComponent<engine::UILabel>();
    // Shrinks the text to fit and keeps the label at 100 by 40, so the bubble size the test
    // expects does not depend on the text.
    text->SetOverflow(engine::UILabel::Overflow::ShrinkContent);
    text->SetDimensions(100, 40);
    view->lblTips = text;
    view->arrow = engine::SceneObject::Create("arrow", bubble);
    auto scale = bubble->AddComponent<engine::TweenScale>();
    scale->Duration = 0.2f;
    // Left off so that neither tween plays by itself; the bubble starts them when it comes and
    // goes.
    scale->SetEnabled(false);
    bubble->AddComponent<engine::TweenAlpha>()->SetEnabled(false);
    bubble->SetActive(false);
    view->tipObj = bubble;
    o->Attach(view);
    // Calls the building by method name when the scale tween ends, so the building has to be
    // attached before this line.
    scale->AddOnFinished(view, "TweenComplete");
    o->SetActive(true);
    return { o, view };
}

}

TEST_F(ActivityPagesTest, TheCentreShakesItsMarkWhileSomethingIsNewAndItsBubbleComesAndGoes)
{
    // With no stored state the events count as new, which is what makes the mark show and shake.
    engine::PlayerPrefs::DeleteKey("activity_state");
    auto centre = MakeCentre();
    auto& view = *centre.view;
    EXPECT_TRUE(Shown(view.tip));
    EXPECT_EQ(view.tip.Get()->Object()->GetComponents<TweenShake>().size(), 1u);
    EXPECT_EQ(Text(view.lblTips), "activity.navigation.tips");
    // The first bubble one adviser interval (120 s) after enabling.
    Advance(119);
    EXPECT_FALSE(Shown(view.tipObj));
    // 119 and 1.5 make 120.5 seconds, just past the interval, and leave the 0.2 second growing
    // tween time to finish.
    Advance(1.5);
    EXPECT_TRUE(Shown(view.tipObj));
    EXPECT_FALSE(Shown(view.tip)) << "no mark under the bubble";
    // 18 wider and 20 taller than the 100 by 40 label.
    EXPECT_EQ(view.tipBG.Get()->Width(), 118);
    EXPECT_EQ(view.tipBG.Get()->Height(), 60);
    EXPECT_EQ(view.arrow.Get()->LocalPosition().y, -10);
    EXPECT_FLOAT_EQ(view.arrow.Get()->LocalPosition().x, -9.6f);
    // Something is still new, so this check would bring the mark back if it did not look at the
    // bubble first.
    view.CheckState();
    EXPECT_FALSE(Shown(view.tip)) << "still hidden while the bubble shows";
    // Now 131 seconds in: the bubble came at 120, stayed ten seconds and needed 0.2 more to
    // shrink.
    Advance(10.5);
    EXPECT_FALSE(Shown(view.tipObj)) << "shrunk away after ten seconds";
    EXPECT_TRUE(Shown(view.tip)) << "the mark returns while something is new";
    // Showing the mark again must not stack a second shake on the first.
    EXPECT_EQ(view.tip.Get()->Object()->GetComponents<TweenShake>().size(), 1u);
    // All seen: the notice's state change hides the mark.
    ActivityProxy::SetActivityAttr(true);
    view.CheckState();
    EXPECT_FALSE(Shown(view.tip));
    // The shake is removed along with the mark, not left running on a hidden sprite.
    EXPECT_TRUE(view.tip.Get()->Object()->GetComponents<TweenShake>().empty());
    engine::SceneObject::DestroyImmediate(centre.object);
}

TEST_F(ActivityPagesTest, PhaseRowsStackTheirRewardsAndCentreTheirPointAndMark)
{
    auto o = engine::SceneObject::Create("phase");
    auto row = std::make_shared<ActivityPhaseRewardItem>();
    row->bg = engine::SceneObject::Create("bg", o)->AddComponent<engine::UISprite>();
    auto point = engine::SceneObject::Create("lblPoint", o);
    point->SetLocalPosition({ 30, 5, 0 });
    row->lblPoint = point->AddComponent<engine::UILabel>();
    row->imageState = engine::SceneObject::Create("imageState", o)->AddComponent<engine::UISprite>();
    auto shelf = engine::SceneObject::Create("shelf", o);
    // The reward template lives under an inactive parent, so it is not drawn itself; the rows are
    // copies of it.
    shelf->SetActive(false);
    auto reward = std::make_shared<ActivityRewardItem>();
    reward->lblCount = engine::SceneObject::Create("lblCount", engine::SceneObject::Create("reward", shelf))->AddComponent<engine::UILabel>();
    reward->lblCount.Get()->Object()->ParentPtr()->Attach(reward);
    row->rewardItemTemp = reward;
    o->Attach(row);
    // The short reward is never read past its end; its row stays unplaced.
    row->SetData({ { 1, 4001, 2 }, { 4001 }, { 1, 4002, 5 } }, 1500, 1);
    ASSERT_NE(o->Find("2"), nullptr);
    EXPECT_EQ(o->Find("0")->LocalPosition().y, 0);
    // Rows are named by their reward's index but placed by count: the short reward 1 takes no
    // height, so row 2 lands in the second place, 55 down.
    EXPECT_EQ(o->Find("2")->LocalPosition().y, -55);
    EXPECT_EQ(o->Find("2")->GetComponent<ActivityRewardItem>()->lblCount.Get()->Text(), "x5");
    // Two complete rewards of 55; the row's own height adds 23 to that.
    EXPECT_EQ(row->bg.Get()->Height(), 110);
    EXPECT_EQ(row->getHeight(), 133);
    EXPECT_EQ(Text(row->lblPoint), "1,500");
    EXPECT_EQ(row->imageState.Get()->SpriteName(), "gou");
    // Half of the 110 background, so the point sits at its middle. Its x of 30 is left as it was.
    EXPECT_EQ(point->LocalPosition(), (engine::Vector3 { 30, -55, 0 }));
    row->SetData({ { 1, 4001, 2 } }, 10, 0);
    // The second call has one reward, so the rows named 1 and 2 from the first are no longer
    // found, without a step in between.
    EXPECT_EQ(o->Find("1"), nullptr) << "surplus rows go";
    EXPECT_EQ(row->imageState.Get()->SpriteName(), "cha");
    engine::SceneObject::DestroyImmediate(o);
}

TEST_F(ActivityPagesTest, ABannerTapMarksItsEventSeenAndAsksTheListToOpenIt)
{
    // Stands in for the event list on the banner's parent and records what it is asked to open.
    struct Receiver final : engine::Component {
        std::vector<int32_t> opened;
        void JumpViewFromImage(const std::any& arg)
        {
            if (const auto* a = std::any_cast<ZRClient::ActivityPtr>(&arg))
                opened.push_back((*a)->event_id);
        }
        const engine::MethodTable& Methods() const override
        {
            // The banner's call arrives by name, so the method must be in this table. Passing the
            // base table along keeps the inherited names working.
            static const engine::MethodTable t = engine::MethodTable::Of<Receiver>(Component::Methods(), { { "JumpViewFromImage", &Receiver::JumpViewFromImage } });
            return t;
        }
    };
    auto list = engine::SceneObject::Create("list");
    auto receiver = list->AddComponent<Receiver>();
    auto o = engine::SceneObject::Create("banner", list);
    auto banner = o->AddComponent<ActivityImageItem>();
    // An int instead of an event: the banner takes no data and does not throw.
    banner->SetData(std::any(42));
    EXPECT_EQ(banner->vo, nullptr) << "no event, no banner";
    auto activity = std::make_shared<ZRClient::ActivityVO>();
    activity->event_id = 133002;
    activity->id = 777;
    banner->vo = activity;
    // The seen mark is stored under the event's id, 777, so an old one would hide a tap that
    // stores nothing.
    engine::PlayerPrefs::DeleteKey("777");
    banner->OnClickItem();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("777", 0), 1);
    // The parent receives the event itself and reads 133002 from it, whereas the mark above uses
    // the other number, the id.
    EXPECT_EQ(receiver->opened, (std::vector<int32_t> { 133002 }));
    engine::SceneObject::DestroyImmediate(list);
}

TEST_F(ActivityPagesTest, ComingBackFromTheRewardListReopensTheLogTabWhichAsksAgain)
{
    auto dialog = Open(Page());
    EXPECT_EQ(SentBy([&] { dialog->OnTabPageHandler(1); }), (std::vector<int32_t> { 13302 }));
    dialog->CheckMore(std::any(std::vector<ZRView::Activity_PaymentRewardViewVO> { { { { 4001, 1 } }, "1" } }));
    app.Step();
    ASSERT_NE(Current<ActivityRewardDisplayView>(WindowID::ACTIVITY_KVK_DIALOG), nullptr);
    // The request goes out as the dialog is shown again, so both the way back and the step belong
    // inside the recorded span.
    EXPECT_EQ(SentBy([&] {
        Window(WindowID::ACTIVITY_KVK_DIALOG)->OnBack();
        app.Step();
    }),
        (std::vector<int32_t> { 13302 }));
    EXPECT_EQ(Current<ActivityPaymentView>(WindowID::ACTIVITY_KVK_DIALOG), dialog);
    // The same dialog object comes back with its log tab still chosen, instead of starting over at
    // the details.
    EXPECT_EQ(dialog->currentIndex, 1);
    EXPECT_TRUE(Shown(dialog->Activity_tab_log));
    EXPECT_EQ(Title(WindowID::ACTIVITY_KVK_DIALOG), "event.2.title");
}
