// The time cards' dialog on a real frame: its pages, points and arrows, each card's buy
// and claim states on the manual clock, and its requests to the devserver.
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/purchase/WeekMonthCardView.h"
#include "tests/game/purchase/PurchaseDialogFixture.h"
#include "ui/frame/WindowID.h"
#include "ui/list/ZRListView.h"
#include <string>
#include <vector>

namespace {

// Builds one card offer. The third number of the default reward is the daily gold (200, shown as
// "200 x 7" on the weekly card), and iap_gold is the gold paid at the start. Types 4 and 5 are the
// weekly and the monthly card in these tests.
IapGDS Card(int32_t id, int32_t type, std::string reward = "[{1,1,200}]")
{
    IapGDS row;
    row.iap_id = id;
    row.iap_type = type;
    row.iap_name = "pack.card." + std::to_string(id);
    row.iap_demand = "com.brelvo.hlv.4.99";
    row.iap_gold = 3000;
    row.iap_reward = std::move(reward);
    return row;
}

class WeekMonthCardTest : public purchasetest::PurchaseDialogTest {
public:
    // Opens the dialog through the payment proxy, as the game does. One frame passes before the
    // view is looked up and another before it is read. The caller must check the result before
    // using it.
    std::shared_ptr<WeekMonthCardView> Open()
    {
        payment->OpenTimeCard();
        app.Step();
        auto view = Current<WeekMonthCardView>(WindowID::WEEKMONTHCARDVIEW_DIALOG);
        app.Step();
        return view;
    }
    // The ids of each page, "-" for an empty place.
    static std::vector<std::string> Pages(const WeekMonthCardView& view)
    {
        // Each page holds exactly two places, so a lone card 4002 reads "4002,-".
        std::vector<std::string> out;
        for (const auto& page : view.itemDataList)
            out.push_back((page[0] ? std::to_string(page[0]->iap_id) : "-") + "," + (page[1] ? std::to_string(page[1]->iap_id) : "-"));
        return out;
    }
    static std::vector<std::string> Points(const WeekMonthCardView& view)
    {
        // A point reads as name, "@", x cut to a whole number, then "*" if its "on" child is lit:
        // "0@-19*" is the lit first point at x = -19.
        std::vector<std::string> out;
        for (const auto& p : view.pagePointsParent.Get()->Children())
            out.push_back(p->Name() + "@" + std::to_string(static_cast<int>(p->LocalPosition().x)) + (p->Find("on")->ActiveSelf() ? "*" : ""));
        return out;
    }
    // The card views on screen, in row order, shown ones only.
    static std::vector<std::shared_ptr<WeekMonthCardViewItem>> Cards(const WeekMonthCardView& view)
    {
        std::vector<std::shared_ptr<WeekMonthCardViewItem>> out;
        // Sorted as a copy, because the order of the list's visible items is not relied on. Hidden
        // cards are left out, so an index into the result is not always a place in a row.
        std::vector<std::shared_ptr<IListItem>> rows(view.listView.Get()->VisibleItems());
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        for (const auto& item : rows)
            if (auto row = std::dynamic_pointer_cast<TimeCardItem>(item))
                for (const auto& c : row->items)
                    if (auto card = c.Get(); card && card->Object()->ActiveSelf())
                        out.push_back(card);
        return out;
    }
    // Reads whether the button accepts taps, which is separate from being shown: a card claimed
    // today shows a claim button that is disabled.
    static bool Enabled(const WeekMonthCardViewItem& card) { return card.claimButtonGO.Get()->GetComponent<engine::UIButton>()->IsEnabled(); }
};

}

TEST_F(WeekMonthCardTest, FourCardsMakeTwoSortedPagesWithTwoCentredPoints)
{
    // Given out of order on purpose: the pages must come out sorted, whatever order the proxy
    // holds.
    payment->iapTimeCardList = { Card(4004, 7), Card(4001, 4), Card(4003, 6), Card(4002, 5) };
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::WEEKMONTHCARDVIEW_DIALOG), "ship.income.name");
    EXPECT_EQ(Pages(*view), (std::vector<std::string> { "4001,4002", "4003,4004" }));
    // Two points 38 apart, centred on 0, give -19 and 19. The first page is open, so only its
    // point is lit and only the right arrow shows.
    EXPECT_EQ(Points(*view), (std::vector<std::string> { "0@-19*", "1@19" }));
    EXPECT_FALSE(Shown(view->leftArrow));
    EXPECT_TRUE(Shown(view->rightArrow));
    EXPECT_FALSE(Shown(view->pagePointTemp));

    const auto cards = Cards(*view);
    // At least two rather than exactly two, since the list may keep the second page's row among
    // its visible items. Only the first page's cards are read below.
    ASSERT_GE(cards.size(), 2U);
    const auto& week = *cards[0];
    EXPECT_EQ(Text(week.titleLabel), "pack.card.4001");
    EXPECT_EQ(week.iconSprite.Get()->SpriteName(), "week_card");
    // The daily gold from the reward times the days of the card: 7 for the weekly one here, 30 for
    // the monthly one below.
    EXPECT_EQ(Text(week.goldLabel), "200 x 7");
    EXPECT_EQ(Text(week.descLabel), "[242217]common.membercards.desc daily_gold=200 start_gold=3,000");
    EXPECT_EQ(cards[1]->iconSprite.Get()->SpriteName(), "month_card");
    EXPECT_EQ(Text(cards[1]->goldLabel), "200 x 30");
    EXPECT_TRUE(Shown(week.buyButtonGO)) << "no card runs";
    EXPECT_FALSE(Shown(week.claimButtonGO));
    // The per-second update is only needed for a running card, so an offer must not have it
    // scheduled.
    EXPECT_FALSE(week.IsInvoking("UpdateTime"));
    EXPECT_EQ(week.ribbenPanel.Get()->Depth(), view->pagePointsPanel.Get()->Depth() + 1);
}

TEST_F(WeekMonthCardTest, OneToThreeCardsFillOnlyThePagesTheyReach)
{
    struct Case {
        std::vector<IapGDS> cards;
        std::vector<std::string> pages;
        // Cards shown on the first page, then on the second.
        std::vector<size_t> shown;
    };
    // In the last case card 4002 has type 7 and 4003 type 6, yet 4002 comes first: the order
    // follows the id, not the type.
    const std::vector<Case> cases {
        { { Card(4002, 5) }, { "4002,-" }, { 1 } },
        { { Card(4003, 6), Card(4001, 4) }, { "4001,4003" }, { 2 } },
        { { Card(4003, 6), Card(4001, 4), Card(4002, 7) }, { "4001,4002", "4003,-" }, { 2, 1 } },
    };
    for (const auto& c : cases) {
        payment->iapTimeCardList = c.cards;
        const auto view = Open();
        ASSERT_TRUE(view);
        EXPECT_EQ(Pages(*view), c.pages);
        EXPECT_EQ(Shown(view->rightArrow), c.pages.size() > 1);
        for (size_t page = 0; page < c.shown.size(); ++page) {
            // The first page is open already. For a later one the arrow is tapped and 0.6 s pass,
            // so that paging has time to finish before the index and the rows are read.
            if (page > 0) {
                view->OnClickRightArrow();
                Run(0.6);
            }
            ASSERT_EQ(view->currentIndex, static_cast<int32_t>(page));
            size_t shown = 0;
            // Only the row of the current page is counted. A neighbouring row may still be among
            // the visible items and would spoil the number.
            for (const auto& item : view->listView.Get()->VisibleItems())
                if (auto row = std::dynamic_pointer_cast<TimeCardItem>(item); row && row->ItemIndex() == static_cast<int>(page))
                    for (const auto& card : row->items)
                        shown += card.Get()->Object()->ActiveSelf() ? 1 : 0;
            EXPECT_EQ(shown, c.shown[page]) << "a place without a card is hidden";
        }
        // All cases share one fixture, so the dialog is closed and a frame run before the next
        // case opens it with other cards.
        ZRFrameManager::Instance()->Hide(std::string(WindowID::WEEKMONTHCARDVIEW_DIALOG));
        app.Step();
    }
}

TEST_F(WeekMonthCardTest, ClaimedTodayWaitsForTheDayChangeAndTellsTheShipOnce)
{
    payment->iapTimeCardList = { Card(4002, 5) };
    // The clock starts a few seconds before MIDNIGHT, so a draw 100 s before it falls on the same
    // day and counts as claimed today.
    payment->monthly_card_draw_time = MIDNIGHT - 100;
    payment->monthly_card_end_time = MIDNIGHT + 10 * DAY;
    const auto view = Open();
    ASSERT_TRUE(view);
    auto card = Cards(*view).at(0);
    EXPECT_FALSE(Shown(card->buyButtonGO));
    EXPECT_TRUE(Shown(card->claimButtonGO));
    EXPECT_FALSE(Enabled(*card));
    EXPECT_FALSE(Shown(card->claimLabel));
    EXPECT_TRUE(Shown(card->clockIcon));
    EXPECT_EQ(Text(card->timeLabel).rfind("00:00:", 0), 0U) << "filled by the first second's update: " << Text(card->timeLabel);
    EXPECT_EQ(Text(card->remainTimeLabel), "common.remaining_days: 10") << "eleven days to the end, today's share used";
    EXPECT_TRUE(card->IsInvoking("UpdateTime"));
    // Opening the dialog may already have told the ship, so counting starts here.
    ship->count = 0;

    // Eleven seconds carry the clock over MIDNIGHT. The running card must notice the new day by
    // itself, without the dialog being opened again.
    Run(11);
    EXPECT_TRUE(Enabled(*card));
    EXPECT_TRUE(Shown(card->claimLabel));
    EXPECT_FALSE(Shown(card->timeLabel));
    // The number stays at 10 across the day change: less time is left, but the new day's share has
    // not been used yet.
    EXPECT_EQ(Text(card->remainTimeLabel), "common.remaining_days: 10");
    // Three more updates on the new day must not tell the ship again.
    Run(3);
    EXPECT_EQ(ship->count, 1) << "once per day change";
}

TEST_F(WeekMonthCardTest, TheEndReachedWhileOpenTurnsTheCardToItsOffer)
{
    payment->iapTimeCardList = { Card(4001, 4) };
    // Drawn two days ago, so today's share is open and the claim button is enabled at first.
    payment->weekly_card_draw_time = MIDNIGHT - 2 * DAY;
    // The clock starts before this moment, so the card still runs when the dialog opens, and the
    // six seconds below take it past its end.
    payment->weekly_card_end_time = MIDNIGHT - 5;
    const auto view = Open();
    ASSERT_TRUE(view);
    auto card = Cards(*view).at(0);
    EXPECT_TRUE(Shown(card->claimButtonGO));
    EXPECT_TRUE(Enabled(*card));
    ship->count = 0;
    Run(6);
    EXPECT_TRUE(Shown(card->buyButtonGO));
    EXPECT_FALSE(Shown(card->claimButtonGO));
    EXPECT_FALSE(Shown(card->remainTimeLabel));
    EXPECT_EQ(ship->count, 1);
    // An ended card also stops its own update, otherwise it would go on ticking behind the offer.
    EXPECT_FALSE(card->IsInvoking("UpdateTime"));
}

TEST_F(WeekMonthCardTest, BuyingWhileACardRunsOnlyToasts)
{
    payment->iapTimeCardList = { Card(4001, 4), Card(4002, 5) };
    // The monthly card runs while the weekly one is tapped: a running card of either kind blocks
    // buying the other.
    payment->monthly_card_draw_time = MIDNIGHT - 100;
    payment->monthly_card_end_time = MIDNIGHT + 10 * DAY;
    const auto view = Open();
    ASSERT_TRUE(view);
    auto week = Cards(*view).at(0);
    // Forget what opening the dialog wrote, so that the toast found below can only come from the
    // tap.
    journal->lines.clear();
    journal->lastShown = {};
    week->OnClickBuyButton();
    app.Step();
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.membercards.onlyone | common_tanhao" }));
    EXPECT_FALSE(Alert()) << "no purchase started";

    // The end is moved into the past with the dialog still open and no update run. The tap must
    // therefore look at the proxy's current times, not at what the card showed when it was filled.
    payment->monthly_card_end_time = MIDNIGHT - 20;
    week->OnClickBuyButton();
    app.Step();
    // The alert is the proof that the purchase was attempted this time. Its text is checked only
    // after the pointer is known to be set.
    ASSERT_TRUE(Alert()) << "the store, not set up here, refuses the purchase";
    EXPECT_EQ(Alert()->desc, "alert.notice.purchase.order_to_purchase");
}

TEST_F(WeekMonthCardTest, AClaimAsksTheServerAndEnablesTheButtonAgain)
{
    payment->iapTimeCardList = { Card(4002, 5) };
    // 100 s before the previous midnight is an earlier day, so today's share can be claimed.
    payment->monthly_card_draw_time = MIDNIGHT - DAY - 100;
    payment->monthly_card_end_time = MIDNIGHT + 10 * DAY;
    const auto view = Open();
    ASSERT_TRUE(view);
    auto card = Cards(*view).at(0);
    ASSERT_TRUE(Enabled(*card));
    // Empties the server's record, so that the request found below belongs to this claim.
    server.ClearReceived();
    card->OnClickClaimButton();
    // The button is disabled at once, before any reply, so a second tap cannot send a second
    // claim.
    EXPECT_FALSE(Enabled(*card));
    // The body reads "none" until the request has arrived, so the test pumps until it changes.
    ASSERT_TRUE(Pump([&] { return Body(13202) != "none"; }));
    EXPECT_NE(Body(13202).find("4002"), std::string::npos) << Body(13202);
    Settle();
    app.Step();
    EXPECT_EQ(payment->monthly_card_end_time, 1769592000) << "the reply's card times";
}

TEST_F(WeekMonthCardTest, NoCardsAskForThePackListUnderTheIndicatorAndShowTheWorldsCards)
{
    // Open() is not used here: it runs frames, and this test must see the empty dialog and its
    // indicator before the reply is handled.
    payment->OpenTimeCard();
    const auto view = Current<WeekMonthCardView>(WindowID::WEEKMONTHCARDVIEW_DIALOG);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->itemDataList.empty());
    EXPECT_EQ(Points(*view), std::vector<std::string> {});
    EXPECT_TRUE(NetIndicatorManager::Instance().IndicatorList.count("WEEKMONTHCARD_INDICATOR"));
    ASSERT_TRUE(Pump([&] { return Body(13201) != "none"; }));
    EXPECT_EQ(Body(13201), R"({"iap_class":0,"iap_type":0})");
    Settle();
    app.Step();
    // The indicator must go away together with the reply, or it would stay over the filled dialog.
    EXPECT_FALSE(NetIndicatorManager::Instance().IndicatorList.count("WEEKMONTHCARD_INDICATOR"));
    EXPECT_EQ(Pages(*view), (std::vector<std::string> { "9401,9402", "9403,9404" })) << "the pack list's card offers";
}

TEST_F(WeekMonthCardTest, ARewardWithoutTheDailyCellShowsNoDailyGold)
{
    // The second reward has only two numbers in its cell, so there is no third one to read as
    // daily gold. The card must still be filled, with 0 in both texts.
    payment->iapTimeCardList = { Card(4001, 4, ""), Card(4002, 5, "[{1,1}]") };
    const auto view = Open();
    ASSERT_TRUE(view);
    const auto cards = Cards(*view);
    ASSERT_EQ(cards.size(), 2u);
    for (const auto& card : cards)
        EXPECT_EQ(Text(card->descLabel), "[242217]common.membercards.desc daily_gold=0 start_gold=3,000");
    EXPECT_EQ(Text(cards[0]->goldLabel), "0 x 7");
    EXPECT_EQ(Text(cards[1]->goldLabel), "0 x 30");
}
