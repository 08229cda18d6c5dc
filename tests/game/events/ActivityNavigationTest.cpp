// The event centre's list on a real frame with the devserver's events: the menu rows, the
// banner carousel and its dots, choosing an event and the page cache, and closing.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/events/activity/ACTIVITY_STAGE.h"
#include "game/events/activity/ActivityNavigation.h"
#include "game/events/activity/ActivityNotification.h"
#include "game/events/activity/ActivityPaymentView.h"
#include "game/events/activity/ActivityPreDetailView.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/events/activity/ActivityRows.h"
#include "game/events/activity/ActivityTemplates.h"
#include "game/events/activity/ActivityTopUpView.h"
#include "game/player/PlayerProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "tests/game/events/ActivityDialogFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include <map>
#include <string>
#include <vector>

namespace {

using ZRClient::ActivityPtr;

using activitytest::NOW;

// Adds the payment model to the shared event fixture, builds events by hand and reads the open
// list back as plain values: dot positions, lit dots and menu rows. Tests start from the
// devserver's five events and replace them through UpdateData where they need exact times or
// types.
class ActivityNavigationTest : public activitytest::ActivityDialogTest {
protected:
    // SetUp calls this before it makes the frame, so the payment model is in place when the list
    // opens. The check keeps a model that is already registered.
    void RegisterMore(ZR::MVC::IFacade& facade) override
    {
        if (!PaymentProxy::Instance())
            facade.RegisterProxy(std::make_shared<PaymentProxy>());
    }

public:
    static ActivityPtr Event(int64_t id, int32_t type, int32_t start, std::string asset = "")
    {
        // The end lies an hour after NOW and the show end two hours after, so the start alone
        // decides whether the event is coming or running. Without an asset name the event gets a
        // menu row but no banner.
        auto a = std::make_shared<ZRClient::ActivityVO>();
        a->id = id;
        a->event_type = type;
        a->event_id = 133002;
        a->asset_name = std::move(asset);
        a->start_time = start;
        a->end_time = NOW + 3600;
        a->show_end_time = NOW + 7200;
        a->requirement = { 10, 50 };
        a->event_point = 1234;
        return a;
    }

    // The list opened, the world's reply arrived.
    std::shared_ptr<ActivityNavigation> Open()
    {
        ZRFrameManager::Open(WindowID::ACTIVITY_DIALOG, ContentID::ACTIVITY_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
        app.Step();
        auto view = Current<ActivityNavigation>(WindowID::ACTIVITY_DIALOG);
        // activity_list is an optional that stays unset until the reply is handled, so the pump
        // waits for a value rather than for a non-empty list. If the dialog did not open, null
        // goes back for the caller to assert on.
        if (view) {
            EXPECT_TRUE(Pump([&] { return view->activity_list.has_value(); })) << "the world's events";
        }
        return view;
    }
    std::vector<std::shared_ptr<engine::SceneObject>> Dots(const ActivityNavigation& view) const
    {
        std::vector<std::shared_ptr<engine::SceneObject>> dots;
        // Tests read the dots straight after UpdateData, without a step between, so children
        // already marked destroyed have to be left out of the count.
        for (const auto& c : view.pagePointsParent.Get()->Children())
            if (!c->IsDestroyed())
                dots.push_back(c);
        return dots;
    }
    static std::vector<float> DotXs(const std::vector<std::shared_ptr<engine::SceneObject>>& dots)
    {
        std::vector<float> xs;
        for (const auto& d : dots)
            xs.push_back(d->LocalPosition().x);
        return xs;
    }
    // Writes one character per dot, in child order: three dots with the second lit give ".o.".
    static std::string Lit(const std::vector<std::shared_ptr<engine::SceneObject>>& dots)
    {
        std::string lit;
        for (const auto& d : dots)
            lit += d->GetComponent<engine::UISprite>()->SpriteName() == ActivityNavigation::DOT_ON ? "o" : ".";
        return lit;
    }
    std::vector<std::shared_ptr<ActivityMenuItem>> Rows(const ActivityNavigation& view) const
    {
        std::vector<std::shared_ptr<ActivityMenuItem>> rows;
        // Covers the rows the list currently has in its window, not the whole data. Rows further
        // down need RowAt.
        for (const auto& item : view.menuListView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<ActivityMenuItem>(item); row && row->Object()->ActiveSelf())
                rows.push_back(row);
        return rows;
    }
    // The menu's row of the index, the list scrolled down to it as a player scrolls: the
    // window shows about two rows.
    std::shared_ptr<ActivityMenuItem> RowAt(const ActivityNavigation& view, int index)
    {
        auto list = view.menuListView.Get();
        // Moves 60 units a time for at most 20 steps and then gives up with null. It scrolls in
        // one direction, so a row above the window is not found until the list is reset to its
        // top.
        for (int step = 0; list && step < 20; ++step) {
            for (const auto& row : Rows(view))
                if (row->ItemIndex() == index)
                    return row;
            list->dragPanel.Get()->MoveRelative({ 0, 60, 0 });
            // Holds the panel at the end of its content; the step after it lets the list bring in
            // the rows that have come into view.
            list->dragPanel.Get()->RestrictWithinBounds(true);
            app.Step();
        }
        return nullptr;
    }
};

}

TEST_F(ActivityNavigationTest, TheWorldsListFillsTheMenuWithTitleTipsAndNoEmptyMarker)
{
    auto view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Title(WindowID::ACTIVITY_DIALOG), "common.eventcenter");
    EXPECT_EQ(Text(view->lblTips), "activity.navigation.tips");
    EXPECT_EQ(view->activity_list->size(), 5u);
    EXPECT_FALSE(Shown(view->empty));
    for (int i = 0; i < 5; ++i) {
        auto row = RowAt(*view, i);
        ASSERT_NE(row, nullptr) << "no row for event " << i;
        // Compares pointers: the row shows the very record in activity_list, at the same index.
        EXPECT_EQ(row->vo, (*view->activity_list)[static_cast<size_t>(i)]);
    }
    ASSERT_EQ(view->image_list.size(), 5u);
}

TEST_F(ActivityNavigationTest, AnEmptyListShowsTheMarkerNoBannersAndHidesTheDots)
{
    auto view = Open();
    ASSERT_NE(view, nullptr);
    // Starts with two banners so that the dots are visible first, and the empty list below has
    // something to hide.
    view->UpdateData({ Event(1, 1, NOW - 10, "a"), Event(2, 1, NOW - 20, "b") });
    EXPECT_TRUE(Shown(view->pagePointsParent));
    view->UpdateData({});
    EXPECT_TRUE(Shown(view->empty));
    EXPECT_TRUE(view->image_list.empty());
    EXPECT_TRUE(Dots(*view).empty());
    EXPECT_FALSE(Shown(view->pagePointsParent));
    view->UpdateData({ Event(1, 1, NOW - 10, "a") });
    EXPECT_FALSE(Shown(view->empty)) << "one event is no empty list";
    EXPECT_FALSE(Shown(view->pagePointsParent)) << "one banner, no dots";
}

TEST_F(ActivityNavigationTest, DotsAreCentredOnTheBannersSortedByStartWhateverTheListBefore)
{
    auto view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Dots(*view).size(), 5u) << "the world's five banners";
    struct Case {
        size_t banners;
        std::vector<float> xs;
    };
    // Shrinking from the world's five dots, growing from three, shrinking again: every dot
    // sits on the new row.
    for (const Case& c : { Case { 3, { 132, 160, 188 } }, Case { 4, { 104, 132, 160, 188 } }, Case { 3, { 132, 160, 188 } } }) {
        SCOPED_TRACE(c.banners);
        // This event has no picture and comes first in the list, so counting list entries instead
        // of banners would give one dot too many.
        std::vector<ActivityPtr> list { Event(99, 1, NOW, "") };
        // Starts go back ten seconds per event, so the one added last starts earliest and must
        // come out in front. With three banners that is id 3.
        for (size_t i = 0; i < c.banners; ++i)
            list.push_back(Event(static_cast<int64_t>(i + 1), 1, NOW - static_cast<int32_t>(i) * 10, "pic" + std::to_string(i)));
        view->UpdateData(list);
        ASSERT_EQ(view->image_list.size(), c.banners) << "the event without a picture has no banner";
        EXPECT_EQ(view->image_list.front()->id, static_cast<int64_t>(c.banners)) << "the earliest start first";
        const auto dots = Dots(*view);
        // Dots stand 28 apart, and the first one sits at 160 less 28 for each whole pair of
        // banners: three start at 160 - 28 = 132, four at 160 - 56 = 104.
        EXPECT_EQ(DotXs(dots), c.xs);
        EXPECT_EQ(Lit(dots), "o" + std::string(c.banners - 1, '.'));
        for (size_t i = 0; i < dots.size(); ++i)
            EXPECT_EQ(dots[i]->Name(), std::to_string(i));
    }
}

TEST_F(ActivityNavigationTest, TheCarouselStepsEveryFiveSecondsAndIsBackAtTheFirstAfterTheLast)
{
    auto view = Open();
    ASSERT_NE(view, nullptr);
    // The starts rise with the ids, so sorting by start leaves the order as written and index 0 is
    // event 1.
    view->UpdateData({ Event(1, 1, NOW - 30, "a"), Event(2, 1, NOW - 20, "b"), Event(3, 1, NOW - 10, "c") });
    const int start = view->currentIndex;
    EXPECT_EQ(start, 0);
    std::vector<int> seen;
    std::vector<std::string> lit;
    for (int i = 0; i < 3; ++i) {
        Advance(5);
        seen.push_back(view->currentIndex);
        lit.push_back(Lit(Dots(*view)));
    }
    // Three banners, three steps of five seconds: 0 goes to 1, then 2, then back to 0, and the lit
    // dot moves along with the index.
    EXPECT_EQ(seen, (std::vector<int> { 1, 2, 0 }));
    EXPECT_EQ(lit, (std::vector<std::string> { ".o.", "..o", "o.." }));
}

TEST_F(ActivityNavigationTest, AnAllianceEventWithoutAnAllianceOpensTheTutorialAndAsksNothing)
{
    auto view = Open();
    ASSERT_NE(view, nullptr);
    player->playerVO->setAllianceID(0);
    // Opening the list has already written its own show line; without clearing, it would be
    // counted below.
    journal->lines.clear();
    // Type 2 is the alliance kind. With the player's alliance id at 0 the tap must end in the
    // tutorial, before a request goes out.
    const auto sent = SentBy([&] { view->JumpViewFromMenu(std::any(Event(5, 2, NOW - 10))); });
    EXPECT_TRUE(sent.empty());
    std::vector<std::string> shows;
    for (const auto& line : journal->lines)
        if (line.rfind("show ", 0) == 0)
            shows.push_back(line);
    EXPECT_EQ(shows, (std::vector<std::string> { "show alliance_tutorial_dialog alliance_tutorial_content popalliancewindow" }));
}

TEST_F(ActivityNavigationTest, ThePageOfAnEventIsAskedOnceAndShownFromTheCacheAfter)
{
    auto view = Open();
    ASSERT_NE(view, nullptr);
    ActivityPtr running;
    for (const auto& a : *view->activity_list)
        if (a->id == 900002)
            running = a;
    ASSERT_NE(running, nullptr);
    // The first tap has no page to show, so it sends 13301, and the page opens from the reply.
    EXPECT_EQ(SentBy([&] { view->JumpViewFromMenu(std::any(running)); }), (std::vector<int32_t> { 13301 }));
    app.Step();
    auto page = Current<ActivityPaymentView>(WindowID::ACTIVITY_DIALOG);
    ASSERT_NE(page, nullptr) << "the point event page";
    ASSERT_NE(page->vo, nullptr);
    EXPECT_EQ(page->vo->info, running) << "the listed event is the page's";
    Window(WindowID::ACTIVITY_DIALOG)->OnBack();
    app.Step();
    // Back returns to the same view object, which is what keeps the pages it has already received.
    ASSERT_EQ(Current<ActivityNavigation>(WindowID::ACTIVITY_DIALOG), view);
    // The second tap comes through the banner instead of the menu: both ways must use the same
    // cache, so nothing is sent.
    EXPECT_TRUE(SentBy([&] { view->JumpViewFromImage(std::any(running)); }).empty()) << "the cached page";
    app.Step();
    EXPECT_NE(Current<ActivityPaymentView>(WindowID::ACTIVITY_DIALOG), nullptr);
}

TEST_F(ActivityNavigationTest, TopUpPagesOpenTheTopUpContentPreviewsTheirOwnAndUnlistedPagesTheirFreshRecord)
{
    auto view = Open();
    ASSERT_NE(view, nullptr);
    auto topUp = Event(70, 1, NOW - 10);
    // This id, not the type, selects the top-up content: the event is of type 1 like an ordinary
    // player event.
    topUp->event_id = ACTIVITY_STAGE::TOP_UP_ID;
    view->UpdateData({ topUp, Event(71, 4, NOW + 100) });
    auto page = std::make_shared<ZRView::Activity_PaymentDataVO>();
    // The page is given nothing but its id. The list finds the event with id 70 and chooses the
    // content from that.
    page->id = 70;
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ActivityNotification>(page));
    app.Step();
    EXPECT_NE(Current<ActivityTopUpView>(WindowID::ACTIVITY_DIALOG), nullptr);
    Window(WindowID::ACTIVITY_DIALOG)->OnBack();
    app.Step();

    // The second entry is the type 4 event that starts in 100 seconds; its preview needs no page
    // from the server.
    EXPECT_TRUE(SentBy([&] { view->JumpViewFromMenu(std::any((*view->activity_list)[1])); }).empty());
    app.Step();
    EXPECT_NE(Current<ActivityPreDetailView>(WindowID::ACTIVITY_DIALOG), nullptr) << "a preview of type 4";
    Window(WindowID::ACTIVITY_DIALOG)->OnBack();
    app.Step();

    EXPECT_TRUE(SentBy([&] { view->JumpViewFromMenu(std::any(Event(72, 9, NOW))); }).empty()) << "other types do nothing";
    EXPECT_EQ(Current<ActivityNavigation>(WindowID::ACTIVITY_DIALOG), view);

    auto stray = std::make_shared<ZRView::Activity_PaymentDataVO>();
    // No listed event has this id, so there is no record to put in the page's place. It must keep
    // the info it was created with and open the point event content.
    stray->id = 12345;
    auto fresh = stray->info;
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ActivityNotification>(stray));
    app.Step();
    auto shown = Current<ActivityPaymentView>(WindowID::ACTIVITY_DIALOG);
    ASSERT_NE(shown, nullptr) << "the point event content";
    EXPECT_EQ(shown->vo->info, fresh) << "the fresh record stays";
}

TEST_F(ActivityNavigationTest, RowsColourTheirThreeTimesAndTakeTheirStyle)
{
    auto view = Open();
    ASSERT_NE(view, nullptr);
    auto coming = Event(81, 1, NOW + 90);
    auto running = Event(82, 3, NOW - 10);
    auto ended = Event(83, 4, NOW - 100);
    // Over since five seconds, but the show end is still two hours away, so the event keeps its
    // row.
    ended->end_time = NOW - 5;
    view->UpdateData({ coming, running, ended });
    app.Step();
    struct Case {
        std::string prefix, colour;
        int32_t height, bg;
        std::string flag;
        bool bar;
    };
    // Coming, running and ended, in list order. The background is 5 lower than the row in each
    // case (155 and 150, 120 and 115), and the ended row is shorter because its bar is gone.
    const std::vector<Case> cases {
        { "event.start.time: ", "66FF71", 155, 150, "common_blue_flag", true },
        { "event.active.time: ", "ff6815", 155, 150, "common_red_flag", true },
        { "common.expired", "999999", 120, 115, "common_red_flag", false },
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto row = RowAt(*view, static_cast<int>(i));
        ASSERT_NE(row, nullptr);
        const auto& c = cases[i];
        EXPECT_EQ(Text(row->lblTime).rfind(c.prefix, 0), 0u) << Text(row->lblTime);
        EXPECT_EQ(row->lblTime.Get()->GetColor(), ActivityRows::Hex(c.colour));
        EXPECT_EQ(ActivityMenuItem::getHeight(*row->vo), c.height);
        EXPECT_EQ(row->bg_1.Get()->Height(), c.bg);
        EXPECT_EQ(row->activity_tag.Get()->SpriteName(), c.flag);
        EXPECT_EQ(Shown(row->progress_panel), c.bar);
    }
    // The loop has scrolled down to the last row, and RowAt looks downwards only, so the list goes
    // back to its top first.
    view->menuListView.Get()->ResetPosition();
    app.Step();
    const auto first = RowAt(*view, 0);
    ASSERT_NE(first, nullptr);
    // The 1234 points lie beyond both demands, 10 and 50. The label groups thousands, and the
    // stage label stays empty.
    EXPECT_EQ(Text(first->lblSlider), "1,234");
    EXPECT_EQ(Text(first->lblStage), "");
}

TEST_F(ActivityNavigationTest, ClosingStoresAllSeenOnlyWhenEveryEventWasTapped)
{
    auto view = Open();
    ASSERT_NE(view, nullptr);
    // Tapped marks are kept in PlayerPrefs under the event's id, so one left by an earlier run
    // would make the event count as seen.
    for (int64_t id : { 91, 92 })
        engine::PlayerPrefs::DeleteKey(std::to_string(id));
    // Type 9 opens nothing when tapped, so the list stays in front and the taps leave just their
    // marks.
    view->UpdateData({ Event(91, 9, NOW - 10), Event(92, 9, NOW - 10) });
    app.Step();
    auto rows = Rows(*view);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Shown(rows[0]->tooltipObj));
    rows[0]->OnClickMenu();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("91", 0), 1);
    EXPECT_FALSE(Shown(rows[0]->tooltipObj));
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloseWindowNotication>("alert"));
    EXPECT_TRUE(IsOpen(WindowID::ACTIVITY_DIALOG)) << "another window's close is ignored";
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloseWindowNotication>(std::string(WindowID::ACTIVITY_DIALOG)));
    app.Step();
    // The default of -1 tells a stored 0 from a state that was not written at all. One of the two
    // events was tapped, so the state is 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(ActivityProxy::ACTIVITY_STATE), -1), 0);

    auto again = Open();
    ASSERT_NE(again, nullptr);
    again->UpdateData({ Event(91, 9, NOW - 10), Event(92, 9, NOW - 10) });
    app.Step();
    rows = Rows(*again);
    ASSERT_EQ(rows.size(), 2u);
    // Event 91 still has its mark from the first visit. Tapping 92 completes the pair, and closing
    // now stores 1.
    rows[1]->OnClickMenu();
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloseWindowNotication>(std::string(WindowID::ACTIVITY_DIALOG)));
    app.Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(ActivityProxy::ACTIVITY_STATE), -1), 1);
}

TEST_F(ActivityNavigationTest, TheFeaturedPackAsksThePackListAndShowsTheWorldsFirstIconPack)
{
    auto view = Open();
    ASSERT_NE(view, nullptr);
    // Called directly, so the test needn't wait for the refresh to come round by itself.
    EXPECT_EQ(SentBy([&] { view->timeRefreshIapList(); }), (std::vector<int32_t> { 13201 }));
    app.Step();
    const auto pack = PaymentProxy::Instance()->getTopOneFromFirstIcon();
    ASSERT_NE(pack, nullptr) << "the world's featured pack";
    EXPECT_EQ(pack->IapId(), 9001);
    EXPECT_EQ(Text(view->lblBuy), "common.buy");
    EXPECT_EQ(Text(view->iapName), "pack.gold.small");
    EXPECT_NE(Text(view->time), "") << "its countdown runs";
}

TEST_F(ActivityNavigationTest, TheFeaturedPackStaysEmptyWithoutAPackOfThatKind)
{
    // Set before the list opens, so that the pack list is already replaced whenever it is first
    // asked for. The one pack in it is of type 3, not of the kind the featured place shows.
    server.SetReply(13201, R"({"product_ids":[9004],"iap_cfg":[{"iap_id":9004,"iap_name":"pack.gold.pile","iap_type":3,"iap_demand":"com.brelvo.hlv.0.99"}]})");
    auto view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(SentBy([&] { view->timeRefreshIapList(); }), (std::vector<int32_t> { 13201 }));
    app.Step();
    ASSERT_EQ(PaymentProxy::Instance()->getTopOneFromFirstIcon(), nullptr);
    EXPECT_EQ(Text(view->lblBuy), "");
    EXPECT_EQ(Text(view->time), "");
    // Two seconds give a countdown time to tick, so a label that is still blank shows that none
    // was started.
    Advance(2);
    EXPECT_EQ(Text(view->time), "") << "no countdown without a pack";
}
