// Events and mini games: the event centre and its pages, the group event and the preview,
// the cave board, one attack and the sword items, the login chests and the seven-day login.
#include "tests/integration/Journey.h"
#include "game/catalogue/NetProxy.h"
#include "net/transport/NetAPI.h"
#include "game/city/City.h"
#include "game/events/activity/ActivityBuilding.h"
#include "game/events/activity/ActivityImageItem.h"
#include "game/events/activity/ActivityNavigation.h"
#include "game/events/activity/ActivityPaymentView.h"
#include "game/events/activity/ActivityPreDetailView.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/events/activity/ActivityRewardDisplayView.h"
#include "game/events/activity/ActivityTabEventView.h"
#include "game/events/activity/ActivityTabLogView.h"
#include "game/events/activity/ActivityTopUpView.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/loginchest/ActivityLoginView.h"
#include "game/events/loginchest/BronzeLoginChest.h"
#include "game/events/loginchest/ObtainChestView.h"
#include "game/events/sevendays/SevenDaysLoginView.h"
#include "game/events/smallgame/SmallGame.h"
#include "game/events/smallgame/SmallGameBoard.h"
#include "game/events/smallgame/SmallGameBoardItem.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "game/items/GetAndUseItemWindow.h"
#include "game/mainscene/MainGame.h"
#include "content/tables/TroopTables.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIScrollView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include "ui/popup/QuickWindow.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <any>
#include <string>
#include <vector>

namespace {

// Journeys through the event dialogs. The helpers find rows, tabs and buttons in the live views
// and tap them, so a test goes on through the client's own tap handling. They return void because
// a fatal gtest assertion needs that, and such a failure ends the helper alone, not the calling
// test. The tests therefore follow a tap with a wait for the page, reply or state it should bring.
class EventJourneyTest : public Journey {
protected:
    // The event list's row of the event, tapped; the list scrolled down, then back up, a row
    // at a time until the row is there, as a player looks for it.
    void TapEvent(ActivityNavigation& navigation, const ZRClient::ActivityPtr& activity)
    {
        ASSERT_NE(activity, nullptr);
        auto menu = navigation.menuListView.Get();
        ASSERT_NE(menu, nullptr);
        std::shared_ptr<ActivityMenuItem> row;
        // At most twenty looks: steps 0 to 9 move the list by one row height each, steps 10 to 19
        // move it back by the same amount. A row up to ten heights away is found wherever the list
        // stood at first, and a missing row ends the loop with row still null.
        for (int step = 0; step < 20 && !row; ++step) {
            // The row is matched by the event object itself, not by its id. The caller must pass
            // the very object the list holds; an equal copy would never match.
            for (const auto& item : menu->VisibleItems())
                if (auto r = std::dynamic_pointer_cast<ActivityMenuItem>(item); r && r->vo == activity)
                    row = r;
            // Leaves before the list moves again, so the row is tapped where it was just found.
            if (row)
                break;
            const float by = static_cast<float>(ActivityMenuItem::SPECIAL_HEIGHT);
            menu->dragPanel.Get()->MoveRelative({ 0, step < 10 ? by : -by, 0 });
            // Pulls the list back inside its bounds after each step, so steps past an end do not
            // leave the rows out of view.
            menu->dragPanel.Get()->RestrictWithinBounds(true);
            // Gives the list time to settle and renew its visible rows before the next look.
            Run(0.1f);
        }
        ASSERT_NE(row, nullptr) << "the event list has no row of event " << activity->id;
        Click(row->Object());
    }
    // The tab is looked up by its id in tabLib, not by position, because the number of pages
    // differs between events: the running event has two, the group event three.
    void TapTab(ActivityPaymentView& page, std::string_view id)
    {
        auto bar = page.tabPage.Get() ? page.tabPage.Get()->tab.Get() : nullptr;
        ASSERT_NE(bar, nullptr);
        const auto tab = bar->tabLib.find(std::string(id));
        ASSERT_NE(tab, bar->tabLib.end()) << "no tab " << id;
        Click(tab->second->Object());
    }
    // The back button belongs to the window's head, not to the page in it. The window stays open
    // and its content changes, so callers wait for the earlier page to be current again.
    void TapBack(std::string_view window)
    {
        auto shown = Window(window);
        auto head = shown ? shown->head.Get() : nullptr;
        ASSERT_TRUE(head && head->backButton.Get()) << window << " has no back button";
        Click(head->backButton.Get()->Object());
    }
    // The cave board's row of its first tier, tapped.
    void TapFirstTier(SmallGameBoard& board)
    {
        std::shared_ptr<SmallGameBoardItem> first;
        ASSERT_TRUE(Until([&] {
            // The row must have index 0 and already hold its vo. Until repeats the search, so a
            // row that is drawn before its data arrives is passed over and looked at again on the
            // next poll.
            for (const auto& item : board.listView.Get()->VisibleItems())
                if (auto row = std::dynamic_pointer_cast<SmallGameBoardItem>(item); row && row->ItemIndex() == 0 && row->vo)
                    first = row;
            return first != nullptr;
        })) << "the board's first tier";
        Click(first->Object());
    }
    // An event's page as the world answers it.
    ZRView::PaymentDataPtr PageOf(const ZRClient::ActivityPtr& activity)
    {
        ZRView::PaymentDataPtr page;
        // The reply comes later, through the callback, which fills the local page while Until lets
        // the client run.
        NetProxy::Instance()->OnGetActivityInfoInstant(activity->id, [&](const ZRView::PaymentDataPtr& p) { page = p; });
        // This function returns a value, so a fatal assertion cannot be used here. When no page
        // comes the failure is recorded and null is returned, which is why callers assert on the
        // result before opening a dialog with it.
        EXPECT_TRUE(Until([&] { return page != nullptr; })) << "the page of event " << activity->id;
        // The event is attached to its page here, before the page is handed to a dialog as its
        // data.
        if (page)
            page->info = activity;
        return page;
    }
};

// The event centre stands in the city with its mark while the world's events are unseen;
// the running event's page opens in the point event dialog, its log tab asks the world's
// log, a log entry opens its rewards; then the top-up tiers; then the centre's tap opens
// the event list, and the running event its page from there.
TEST_F(EventJourneyTest, TheEventCentreShowsTheWorldsEventsTheirLogAndTopUpTiers)
{
    Enter();
    auto game = MainGame::Instance();
    auto city = game ? game->city.Get() : nullptr;
    ASSERT_NE(city, nullptr);
    auto centre = city->activityBuilding.Get();
    ASSERT_NE(centre, nullptr) << "the event centre";
    auto activities = ActivityProxy::Instance();
    ASSERT_NE(activities, nullptr);
    // Both events must be there before going on: PageOf reads the id of the event it is given
    // without a null check.
    ASSERT_TRUE(Until([&] { return activities->mainActivity && activities->topupActivity; })) << "the world's running event";
    EXPECT_TRUE(Until([&] { return centre->tip.Get()->Object()->ActiveSelf(); })) << "nothing of the world's events is seen";

    auto page = PageOf(activities->mainActivity);
    ASSERT_NE(page, nullptr);
    // The page is opened with its data directly instead of through the event list. std::any keeps
    // the exact type put in, here PaymentDataPtr, and any_cast gives it back only under that same
    // type, so pass the pointer type unchanged.
    auto events = Open<ActivityPaymentView>(WindowID::ACTIVITY_KVK_DIALOG, ContentID::ACTIVITY_PAYMENT_CONTENT, std::any(page));
    ASSERT_NE(events, nullptr);
    auto eventWindow = Window(WindowID::ACTIVITY_KVK_DIALOG);
    auto details = events->Activity_tab_event.Get();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(Until([&] { return details->second_list.Get()->Object()->ChildCount() == 4; })) << "the world's four ways to earn points";
    EXPECT_EQ(events->tabPage.Get()->NumPages(), 2) << "details and log, no groups";
    CollectUntranslated();
    TapTab(*events, ActivityPaymentView::TAB_LOG);
    std::shared_ptr<ActivityTabLogView> log;
    // The log view is fetched anew on each poll, so the wait holds whether the view is there at
    // once or comes after the tap. The null test must stay before the size is read.
    ASSERT_TRUE(Until([&] { return (log = events->Activity_tab_log.Get()) && log->logList.size() == 1u; })) << "the world's past period";
    std::shared_ptr<ActivityLogSubItem> ranked;
    // Walks from the visible log rows to the children of each row's grid and keeps the first entry
    // whose reward button is active. Entries without an active button are skipped, since the next
    // step taps that button.
    ASSERT_TRUE(Until([&] {
        for (const auto& item : log->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<ActivityLogItem>(item))
                for (const auto& child : row->grid.Get()->Object()->Children())
                    if (auto entry = child->GetComponent<ActivityLogSubItem>(); entry && !ranked && entry->btnCheck.Get()->Object()->ActiveSelf())
                        ranked = entry;
        return ranked != nullptr;
    })) << "a ranked entry with its reward button";
    CollectUntranslated();
    Click(ranked->btnCheck.Get()->Object());
    // The rewards replace the log page inside the same window, so the check reads the current
    // content of the window pointer taken earlier.
    EXPECT_TRUE(Until([&] { return std::dynamic_pointer_cast<ActivityRewardDisplayView>(eventWindow->getCurrentContent()) != nullptr; }));
    Run(0.5f);
    CollectUntranslated();
    TapBack(WindowID::ACTIVITY_KVK_DIALOG);
    EXPECT_TRUE(Until([&] { return eventWindow->getCurrentContent() == events; }));
    // Going back gives the same page object with its tab kept: index 0 is the details, index 1 the
    // log. A page reset on return would show 0 here.
    EXPECT_EQ(events->currentIndex, 1) << "back on the log tab";
    CloseAll();

    auto topUp = PageOf(activities->topupActivity);
    ASSERT_NE(topUp, nullptr);
    EXPECT_NE(Open<ActivityTopUpView>(WindowID::ACTIVITY_TOPUP_DIALOG, ContentID::ACTIVITY_TOPUP_CONTENT, std::any(topUp)), nullptr);
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    // What the city's tap on the centre does: its highlight, the camera move, then its dialog.
    centre->AddHitEffect(false);
    Run(3); // the highlight and the camera's move before the dialog
    auto navigation = WaitShown<ActivityNavigation>(WindowID::ACTIVITY_DIALOG);
    ASSERT_NE(navigation, nullptr) << "the event centre's window";
    // Two things must be ready: the list's data and its drawn rows. has_value comes first because
    // activity_list is an optional, read through without a check on the lines after.
    ASSERT_TRUE(Until([&] { return navigation->activity_list.has_value() && !navigation->menuListView.Get()->VisibleItems().empty(); }));
    EXPECT_EQ(navigation->activity_list->size(), 5u) << "the world's five events";
    CollectUntranslated();
    TapEvent(*navigation, activities->mainActivity);
    EXPECT_NE(WaitShown<ActivityPaymentView>(WindowID::ACTIVITY_DIALOG), nullptr) << "the running event's page";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    OpensAndShows({ "activity_dialog", "activity_content", std::string(WindowStyle::POP_BIG_WINDOW) });
}

// From the event centre's list: the group event's page with its stage and the strongest
// lords' rewards on a tab of their own, and the coming event's preview.
TEST_F(EventJourneyTest, TheGroupEventShowsItsStageAndLordTabAndTheComingEventItsPreview)
{
    Enter();
    auto activities = ActivityProxy::Instance();
    ASSERT_NE(activities, nullptr);
    ASSERT_TRUE(Until([&] { return activities->mainActivity != nullptr; })) << "the world's events";
    auto navigation = Open<ActivityNavigation>(WindowID::ACTIVITY_DIALOG, ContentID::ACTIVITY_CONTENT);
    ASSERT_NE(navigation, nullptr);
    ASSERT_TRUE(Until([&] { return navigation->activity_list.has_value() && navigation->activity_list->size() == 5u; }));
    // The list's picture rows show each event's banner.
    std::vector<std::shared_ptr<ActivityImageItem>> banners;
    // The banners are collected afresh on each poll, since rows and their textures can arrive at
    // different times. The emptiness test is needed because all_of is true for an empty range and
    // would pass before any row is drawn.
    EXPECT_TRUE(Until([&] {
        banners.clear();
        for (const auto& item : navigation->imageListView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<ActivityImageItem>(item); row && row->vo)
                banners.push_back(row);
        return !banners.empty() && std::all_of(banners.begin(), banners.end(), [](const auto& row) { return row->image.Get()->MainTexture() != nullptr; });
    })) << "the event list's banners";
    // After a successful wait this finds nothing. After a timeout it names each collected row that
    // still lacks its texture.
    for (const auto& row : banners)
        EXPECT_NE(row->image.Get()->MainTexture(), nullptr) << "no banner " << row->vo->asset_name;
    // Returns the first event that the given test accepts, or null when none does, so both results
    // are asserted below. It reads through the optional and relies on the wait above having seen
    // it filled.
    const auto find = [&](auto pick) {
        const auto& list = *navigation->activity_list;
        const auto at = std::find_if(list.begin(), list.end(), pick);
        return at == list.end() ? nullptr : *at;
    };
    const auto group = find([](const ZRClient::ActivityPtr& a) { return a->isGroupActivity(); });
    const auto coming = find([](const ZRClient::ActivityPtr& a) { return a->event_type == 4; });
    ASSERT_NE(group, nullptr) << "the world's group event";
    ASSERT_NE(coming, nullptr) << "the world's coming event";

    TapEvent(*navigation, group);
    auto page = WaitShown<ActivityPaymentView>(WindowID::ACTIVITY_DIALOG);
    ASSERT_NE(page, nullptr) << "the group event's page";
    auto details = page->Activity_tab_event.Get();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(Until([&] { return details->six.Get()->ActiveSelf() && details->six_list.Get()->Object()->ChildCount() > 0; })) << "the lords' rewards";
    EXPECT_EQ(details->six_lblStage.Get()->Text(), "Stage 2/3");
    EXPECT_EQ(details->six_point.Get()->Text(), "860");
    EXPECT_EQ(details->second_list.Get()->Object()->ChildCount(), 3) << "the group event's three ways to earn points";
    EXPECT_EQ(page->tabPage.Get()->NumPages(), 3) << "details, log and the strongest lords";
    Run(0.5f);
    CollectUntranslated();
    TapBack(WindowID::ACTIVITY_DIALOG);
    // Comparing with the first navigation shows that the list came back as the same object, so the
    // next TapEvent can go on using it and the events found in it.
    ASSERT_TRUE(Until([&] { return Shown<ActivityNavigation>(WindowID::ACTIVITY_DIALOG) == navigation; })) << "back on the list";

    TapEvent(*navigation, coming);
    auto preview = WaitShown<ActivityPreDetailView>(WindowID::ACTIVITY_DIALOG);
    ASSERT_NE(preview, nullptr) << "the coming event's preview";
    EXPECT_EQ(preview->lblTitle.Get()->Text(), "Dragon Awakening");
    // Looks for a part of the text, so other words around the sentence do not fail the check.
    EXPECT_NE(preview->lblDesc.Get()->Text().find("Next week the dragons wake."), std::string::npos) << preview->lblDesc.Get()->Text();
    EXPECT_NE(preview->lblTime.Get()->Text().find("(UTC)"), std::string::npos);
    EXPECT_TRUE(Until([&] { return preview->image.Get()->MainTexture() != nullptr; })) << "the coming event's banner " << coming->asset_name;
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

// A player without swords or free attacks who attacks: the sword items open to be used.
TEST_F(EventJourneyTest, TooFewSwordsForAnAttackOpenTheWorldsSwordItems)
{
    // The reply must be set before the player enters, because the board works on tiers kept from
    // the start. With 0 swords and 0 free attacks, neither cost can be paid: 0 is less than
    // cost_junior 1 and less than cost_advanced 3. The adjacent raw strings join into one JSON
    // text.
    server.SetReply(NetAPI::SendAPI::GET_CAVE_MONSTER_INFO,
        R"({"cave_mon":{"attack_mode":0,"mon_type_id":1001,"mon_hp":800,"free_left_seconds":600,"rewards":[],"can_claim":0},)"
        R"("cfg_monster_game":[{"monster_type":1001,"unlock_level":1,"cost_junior":1,"cost_advanced":3,"hp_junior":1000,"hp_advanced":3000,)"
        R"("rewards_display":"{{1,4001,1},{1,11,2}}"}],"swords":0,"free_attack_count":0})");
    EnterTheCity();
    auto quick = QuickWindow::instance.Get();
    ASSERT_NE(quick, nullptr);
    auto board = Open<SmallGameBoard>(WindowID::SMALL_GAME_BOARD_DIALOG, ContentID::SMALL_GAME_BOARD_CONTENT);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Until([&] { return !board->datas.empty(); })) << "the world's tiers, kept from the start";
    TapFirstTier(*board);
    Run(1); // the board's move to the tier
    std::shared_ptr<SmallGame> monster;
    // Besides the monster's state, this waits until the requests are answered, so the sword count
    // read below comes from the reply set above.
    ASSERT_TRUE(Until([&] { return (monster = Shown<SmallGame>(WindowID::SMALL_GAME_BOARD_DIALOG)) && monster->gds && Answered(); }));
    Run(1); // its entrance
    ASSERT_EQ(SmallGameProxy::Instance()->swords, 0);
    // Taken just before the tap. It serves as an index into the received packets, so requests sent
    // while entering and opening the board are left out of the check.
    const auto before = Mark();
    Click(monster->btnAttackMask.Get()->Object());
    Run(0.5f); // the toast, then the window a moment later
    std::shared_ptr<GetAndUseItemWindow> swords;
    // The item window is content of the quick window, not a page under a WindowID, so it is looked
    // for in subContent instead of with WaitShown.
    ASSERT_TRUE(Until([&] { return (swords = std::dynamic_pointer_cast<GetAndUseItemWindow>(quick->subContent)) && !swords->datas.empty(); }))
        << "the sword items' window";
    const auto sent = server.ReceivedPackets();
    // Starts at the mark: with a mark of 12, packets 0 to 11 are skipped. The check comes after
    // the sword window has shown, so the tap has been handled by then; straight after the tap, a
    // missing packet would prove nothing.
    EXPECT_TRUE(std::none_of(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end(),
        [](const auto& p) { return p.cmd == NetAPI::SendAPI::ATTACK_CAVE_MONSTER; }))
        << "no attack without swords";
    EXPECT_EQ(swords->datas.size(), 2u) << "the two kinds of sword items the player holds";
    EXPECT_EQ(swords->currentItemID, 41121);
    Run(0.5f);
    CollectUntranslated();
    quick->Hide();
    CloseAll();
}

// The cave board, its first tier's monster screen and one attack on it.
TEST_F(EventJourneyTest, TheCaveBoardOpensATiersMonsterAndAnAttackRewards)
{
    Enter();
    auto board = Open<SmallGameBoard>(WindowID::SMALL_GAME_BOARD_DIALOG, ContentID::SMALL_GAME_BOARD_CONTENT);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Until([&] { return !board->datas.empty(); })) << "the board shows no tier of the world";
    TapFirstTier(*board);
    Run(1); // the board's move to the tier
    std::shared_ptr<SmallGame> monster;
    ASSERT_TRUE(Until([&] { return (monster = Shown<SmallGame>(WindowID::SMALL_GAME_BOARD_DIALOG)) && monster->gds; })) << "the screen shows no state of its tier";
    Run(1); // its entrance
    CollectUntranslated();
    // The mark goes before the tap so that the wait below is tied to this attack and not to
    // earlier traffic.
    const auto attacked = Mark();
    Click(monster->btnAttackMask.Get()->Object());
    ASSERT_TRUE(Replied(NetAPI::SendAPI::ATTACK_CAVE_MONSTER, attacked));
    // The reply alone does not fill the strip; the reward is added there after its flight, so the
    // list is read after this pause.
    Run(3); // the reward's flight to the strip
    EXPECT_FALSE(monster->SmallGameItemList.empty()) << "the attack's reward did not reach the strip";
    CollectUntranslated();
    CloseAll();
}

// The login chests as the HUD's chest button opens them: the silver chest's free open
// through the obtain chest dialog; then the seven-day login from the big ship, claimed.
TEST_F(EventJourneyTest, TheLoginChestsOpenAndTheSevenDayLoginIsClaimed)
{
    Enter();
    auto login = Open<ActivityLoginView>(WindowID::ACTIVITY_LOGIN_DIALOG, ContentID::ACTIVITY_LOGIN_CONTENT);
    ASSERT_NE(login, nullptr);
    // The dialog can show before its chests are known. Button text and picture count are read
    // after this wait.
    ASSERT_TRUE(Until([&] { return login->silverChest.Get()->chest != nullptr; })) << "the world's chests";
    EXPECT_EQ(login->silverChest.Get()->lblBtnOpen.Get()->Text(), "Free Open");
    EXPECT_EQ(login->imageTotal(), 2) << "the cards and the growth fund";
    CollectUntranslated();
    Click(login->silverChest.Get()->btnOpen.Get()->Object());
    auto obtain = WaitShown<ObtainChestView>(WindowID::OBTAIN_CHEST_DIALOG);
    ASSERT_NE(obtain, nullptr);
    ASSERT_TRUE(Until([&] { return !obtain->fixItemList.empty(); }));
    EXPECT_EQ(obtain->fixItemList.size(), 1u);
    EXPECT_EQ(obtain->randItemList.size(), 2u);
    CollectUntranslated();
    const auto opened = Mark();
    Click(obtain->btnChest.Get()->Object());
    ASSERT_TRUE(Replied(NetAPI::SendAPI::OPEN_LOGIN_CHEST, opened));
    EXPECT_EQ(ActivityLoginProxy::Instance()->GetLoginBoxByType(LoginChestType::bronze)->addupCount, 2) << "the open reply's chests";
    Run(1); // the chest's effect
    CloseAll();

    // The empty braces stand for no opening data and are needed to reach the style argument after
    // them. The view has to get its record itself, hence the wait for sevenVO.
    auto seven = Open<SevenDaysLoginView>(WindowID::SEVENDAYS_LOGIN_DIALOG, ContentID::SEVENDAYS_LOGIN_CONTENT, {}, WindowStyle::POP_WINDOW);
    ASSERT_NE(seven, nullptr);
    ASSERT_TRUE(Until([&] { return seven->sevenVO != nullptr; })) << "asked for: the ship hands over no record";
    EXPECT_EQ(seven->sevenVO->day, 2);
    CollectUntranslated();
    Click(seven->btnClaim.Get()->Object());
    // The record is read through the view on each poll, so the check holds whether the claim's
    // reply changes it or replaces it.
    EXPECT_TRUE(Until([&] { return seven->sevenVO->day == 3; })) << "claimed";
    // The cells count from zero: with day at 2 before the claim, the claimed cell is index 2, the
    // third one, and day then becomes 3.
    EXPECT_TRUE(Until([&] { return seven->cells[2].Get()->isClaimed; }));
    Run(1);
    CollectUntranslated();
    CloseAll();
}

}
