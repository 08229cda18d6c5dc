// The payment model applying the server's purchase answers and offer lists.
#include "content/tables/ItemTables.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/mvc/Proxy.h"
#include "engine/Application.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/TutorialProxy.h"
#include "tests/support/StorelessPlatForm.h"
#include "game/purchase/PaymentProxy.h"
#include "content/records/PaymentRecords.h"
#include "platform/facade/ZRPlatform.h"
#include "game/purchase/IapVO.h"
#include "engine/platform/PlayerPrefs.h"
#include "core/time/Settings.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Ids = std::optional<std::vector<int32_t>>;

// What the answers reach, in one journal: the player model, the platform and the notices.
struct Trail {
    // Entries stay in the order they were reported, and the tests compare the whole vector, so a
    // step that runs too early, twice or not at all fails the comparison.
    Lines lines;
};

// Stands in for the platform so that a reported payment becomes a journal line, "payment success
// 9001" for iap_id 9001. The other two overrides do nothing and return empty arguments.
class RecordingPlatform final : public testsupport::StorelessPlatForm {
public:
    explicit RecordingPlatform(Trail& trail) : m_trail(trail) { }
    ZR::Net::ZRArgs ILineSvrArgs() override { return {}; }
    void IInitIAPForLogic() override { }
    void INotifyPaymentSuccess(const IapGDS& iap) override { m_trail.lines.push_back("payment success " + std::to_string(iap.iap_id)); }

private:
    // A reference to the fixture's journal, so this object must not be called after the fixture is
    // gone. TearDown registers another platform for that reason.
    Trail& m_trail;
};

// Listens on the facade for three notices and writes one line for each. Because the lines go to
// the same journal as the platform's, the order between a notice and a payment report can be
// checked too.
class Notices final : public ZR::MVC::Mediator {
public:
    explicit Notices(Trail& trail) : Mediator("PaymentNotices"), m_trail(trail) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // The player model's own notices, read back from the model.
        return { { std::string(DefaultNotication::UPDATE_BIGSHIP_CLAIMED_STATUS),
                     [this](const ZR::MVC::NotificationPtr& n) { m_trail.lines.push_back(std::string(n->Name())); } },
            { std::string(DefaultNotication::RESOURCE_CHANGE),
                [this](const ZR::MVC::NotificationPtr&) {
                    // The gold is read from the player model, not from the notice. The line shows
                    // 1500 only if the model was updated before the notice went out. It also needs
                    // a registered PlayerProxy, since the instance is dereferenced without a
                    // check.
                    m_trail.lines.push_back("resource gold " + std::to_string(PlayerProxy::Instance()->playerVO->gold));
                } },
            { std::string(DefaultNotication::PLAYER_STATUS_CHANGE),
                [this](const ZR::MVC::NotificationPtr&) { m_trail.lines.push_back("config " + PlayerProxy::Instance()->playerVO->name); } } };
    }

private:
    Trail& m_trail;
};

class PaymentProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is a singleton shared by all tests in the process, so it is emptied before
        // this fixture's proxy and mediator go in. PlayerProxy is left out on purpose: a test that
        // needs it calls WithPlayer or registers its own.
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(payment);
        facade.RegisterMediator(std::make_shared<Notices>(trail));
        ZRPlatform::Instance()->RegisterPlatform(std::make_shared<RecordingPlatform>(trail));
    }
    void TearDown() override
    {
        // Both the facade and the platform outlive the fixture, while the mediator and the
        // recording platform hold references to its trail. They have to be let go here, before the
        // members are destroyed.
        testsupport::EmptyFacade();
        ZRPlatform::Instance()->RegisterPlatform();
    }
    void WithPlayer() { ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PlayerProxy>()); }

    // Builds a row with just an id and a group; the other fields keep their defaults. Group 0
    // means ungrouped, and rows sharing a group above 0 are options of one pack.
    static IapGDS Offer(int32_t id, int32_t group = 0)
    {
        IapGDS o;
        o.iap_id = id;
        o.group_id = group;
        return o;
    }
    // Flattens a pack list into one comparable text, for example "11 gold 1 bought 4 cfg 11 next
    // -1 [ 11 13 ]". The pack's own id and its row's id are printed separately, so a pack paired
    // with the wrong row shows up.
    static std::string Packs(const std::vector<ZRClient::IapPtr>& list)
    {
        std::string text;
        for (const auto& p : list) {
            text += (text.empty() ? "" : ", ") + std::to_string(p->_id) + " gold " + std::to_string(p->_extra_gold) + " bought "
                + std::to_string(p->_boughtCount) + " cfg " + std::to_string(p->_iapGds.iap_id) + " next " + std::to_string(p->_nextRefreshTime);
            // The brackets appear only when the pack has an option list, so a pack without one and
            // a pack with an empty one read differently.
            if (p->_groups) {
                text += " [";
                for (const auto& g : *p->_groups)
                    text += " " + std::to_string(g.iap_id);
                text += " ]";
            }
        }
        return text;
    }
    static std::string Cards(const std::vector<IapGDS>& list)
    {
        std::string text;
        for (const auto& c : list)
            text += (text.empty() ? "" : " ") + std::to_string(c.iap_id);
        return text;
    }
    // Lists draw time then end time for the weekly, monthly, quarterly and yearly card. An answer
    // carrying 1 to 8 in that order must read "1 2 3 4 5 6 7 8"; two swapped fields would change
    // the text.
    std::string Times() const
    {
        const auto& p = *payment;
        std::string text;
        for (int32_t t : { p.weekly_card_draw_time, p.weekly_card_end_time, p.monthly_card_draw_time, p.monthly_card_end_time, p.quarterly_card_draw_time,
                 p.quarterly_card_end_time, p.yearly_card_draw_time, p.yearly_card_end_time })
            text += (text.empty() ? "" : " ") + std::to_string(t);
        return text;
    }

    // Members are built in this order and destroyed in reverse: the folder exists before the
    // application starts and goes after it, and the payment model is created last and released
    // first.
    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    Trail trail;
    std::shared_ptr<PaymentProxy> payment { std::make_shared<PaymentProxy>() };
};

TEST_F(PaymentProxyTest, AnAnswerAppliesWhatItCarriesStoresTheCardTimesAndReportsOnlyANotifiedOffer)
{
    // Builds an answer with optional parts. The eight card times are set in every answer, whatever
    // else it carries, and a missing offer list (nullopt) is kept apart from an empty one because
    // both have their own case.
    auto Answer = [](bool resource, bool config, std::optional<std::vector<IapGDS>> offers) {
        ZRServer::ReceivePaymentVO r;
        if (resource) {
            r.player_resource = std::make_shared<ZRServer::ApiResourceVO>();
            r.player_resource->gold = 1500;
        }
        if (config) {
            r.player_config = std::make_shared<ZRServer::ApiPlayerConfig>();
            r.player_config->name = "DevLord";
        }
        r.weekly_card_draw_time = 1, r.weekly_card_end_time = 2, r.monthly_card_draw_time = 3, r.monthly_card_end_time = 4;
        r.quarterly_card_draw_time = 5, r.quarterly_card_end_time = 6, r.yearly_card_draw_time = 7, r.yearly_card_end_time = 8;
        r.iap_cfg = std::move(offers);
        return r;
    };
    struct Case {
        const char* name;
        ZRServer::ReceivePaymentVO answer;
        bool isNotify;
        // The expected journal in exact order: resources, configuration, the card notice, then the
        // payment. The payment line needs both isNotify and at least one offer, and names the
        // first offer only, 9001 and not 9002.
        Lines trail;
    };
    const Case cases[] = {
        { "a receipt: resources, configuration, card times, then the first offer as paid", Answer(true, true, std::vector { Offer(9001), Offer(9002) }),
            true, { "resource gold 1500", "config DevLord", "update_bigship_claimed_status", "payment success 9001" } },
        { "a card's claim reports nothing", Answer(true, false, std::vector { Offer(9001) }), false, { "resource gold 1500", "update_bigship_claimed_status" } },
        { "a receipt without offers reports nothing", Answer(false, true, std::nullopt), true, { "config DevLord", "update_bigship_claimed_status" } },
        { "an empty offer list neither", Answer(false, false, std::vector<IapGDS> {}), true, { "update_bigship_claimed_status" } },
    };
    WithPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trail.lines.clear();
        // Zeroes the times left by the previous case; otherwise the check for "1 2 3 4 5 6 7 8"
        // would pass from the second case on even if nothing were stored. The clear after it drops
        // whatever this reset itself reports.
        payment->seedTimeCardTime(0, 0, 0, 0, 0, 0, 0, 0);
        trail.lines.clear();
        payment->RefreshPayment(c.answer, c.isNotify);
        EXPECT_EQ(trail.lines, c.trail);
        EXPECT_EQ(Times(), "1 2 3 4 5 6 7 8");
    }
}

// No PlayerProxy is registered here, so the resources in the answer have nowhere to go and no
// "resource gold" line is expected. The rest of the answer must still be applied instead of being
// abandoned at that point.
TEST_F(PaymentProxyTest, AnAnswerWithoutThePlayerModelStillStoresTheTimesAndReports)
{
    ZRServer::ReceivePaymentVO r;
    r.player_resource = std::make_shared<ZRServer::ApiResourceVO>();
    r.yearly_card_end_time = 1800000000;
    r.iap_cfg = std::vector { Offer(7) };
    payment->RefreshPayment(r, true);
    EXPECT_EQ(trail.lines, (Lines { "update_bigship_claimed_status", "payment success 7" }));
    EXPECT_EQ(payment->yearly_card_end_time, 1800000000);
}

TEST_F(PaymentProxyTest, AnOfferListFillsItsClassGroupsSentOptionsAndKeepsTheTailAsCards)
{
    struct Case {
        const char* name;
        // Three lists parallel by position: the id, extra gold and bought count of the same pack.
        // A missing gold or bought list reads as 0 for each pack.
        Ids ids, gold, bought;
        std::vector<IapGDS> cfg;
        // Chooses the list to fill: 0 is the shop's iapList, 3 the iapFunctionList.
        int32_t iapClass;
        // Expected texts for the three lists. "shop" and "old" are shorthand for the contents put
        // in before the call, meaning that list was not touched.
        std::string main, feature, cards;
    };
    const std::vector<IapGDS> grouped { Offer(11, 5), Offer(12), Offer(13, 5) };
    // The rows in cfg line up with ids by position, and rows beyond the last id become the cards.
    // With ids 11, 12 and rows 11, 12, 13, row 13 is a card and not an option of 11, although both
    // are in group 5. With no tail, or no ids at all, the earlier cards stay.
    const Case cases[] = {
        { "one pack a position; a group's first position holds every sent member; later members skipped", std::vector { 11, 12, 13 },
            std::vector { 1, 2, 3 }, std::vector { 4, 5, 6 }, grouped, 0, "11 gold 1 bought 4 cfg 11 next -1 [ 11 13 ], 12 gold 2 bought 5 cfg 12 next -1", "",
            "old" },
        { "a group member not sent is no option", std::vector { 11, 12 }, std::nullopt, std::nullopt, { Offer(11, 5), Offer(12), Offer(13, 5) }, 0,
            "11 gold 0 bought 0 cfg 11 next -1 [ 11 ], 12 gold 0 bought 0 cfg 12 next -1", "", "13" },
        { "a feature's class leaves the shop alone; the tail past the ids are the cards", std::vector { 21 }, std::vector { 9 }, std::nullopt,
            { Offer(21), Offer(31), Offer(32) }, 3, "shop", "21 gold 9 bought 0 cfg 21 next -1", "31 32" },
        { "no ids: the list emptied, the cards kept", std::nullopt, std::nullopt, std::nullopt, { Offer(31) }, 0, "", "", "old" },
        { "ids past the offers sent have nothing to show", std::vector { 41, 42 }, std::nullopt, std::nullopt, { Offer(41) }, 0,
            "41 gold 0 bought 0 cfg 41 next -1", "", "old" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Known contents go in first so that "left alone" and "emptied" can be told apart: the
        // shop starts with pack 1 and the cards with 99. The feature list starts empty, so shop
        // cases expect it to stay empty.
        payment->iapList = { std::make_shared<ZRClient::IapVO>(1, 0, 0, Offer(1), -1, std::nullopt) };
        payment->iapFunctionList.clear();
        payment->iapTimeCardList = { Offer(99) };
        payment->seed(c.ids, c.gold, c.bought, c.cfg, c.iapClass);
        EXPECT_EQ(Packs(payment->iapList), c.main == std::string("shop") ? "1 gold 0 bought 0 cfg 1 next -1" : c.main);
        EXPECT_EQ(Packs(payment->iapFunctionList), c.feature);
        EXPECT_EQ(Cards(payment->iapTimeCardList), c.cards == std::string("old") ? "99" : c.cards);
    }
}

TEST_F(PaymentProxyTest, RandomPacksShareTheRefreshTimeAndDailyOffersTakeTheirIdsFromTheConfigs)
{
    struct Case {
        const char* name;
        Ids ids, gold;
        std::vector<IapGDS> cfg;
        std::string packs;
    };
    const Case random[] = {
        { "one pack an id, with its extra gold", std::vector { 51, 52 }, std::vector { 5, 6 }, { Offer(51), Offer(52) },
            "51 gold 5 bought 0 cfg 51 next 1767086400, 52 gold 6 bought 0 cfg 52 next 1767086400" },
        { "no extra gold list: 0", std::vector { 51 }, std::nullopt, { Offer(51) }, "51 gold 0 bought 0 cfg 51 next 1767086400" },
        { "no ids: emptied", std::nullopt, std::vector { 5 }, { Offer(51) }, "" },
        { "an id without its config is skipped", std::vector { 51, 52 }, std::nullopt, { Offer(51) }, "51 gold 0 bought 0 cfg 51 next 1767086400" },
    };
    for (const Case& c : random) {
        SCOPED_TRACE(c.name);
        payment->iapRandomList = { std::make_shared<ZRClient::IapVO>() };
        // The last argument is one refresh time for the whole list, so each pack that is built
        // carries 1767086400 as its next time.
        payment->seedRandom(c.ids, c.gold, c.cfg, 1767086400);
        EXPECT_EQ(Packs(payment->iapRandomList), c.packs);
    }

    payment->iapDailyList = { std::make_shared<ZRClient::IapVO>() };
    // The first list holds bought counts and the second the rows; no ids are passed, so each pack
    // takes its id from its row. The single count 2 belongs to 61, and 62 has none.
    payment->seedDailyIapList({ 2 }, { Offer(61), Offer(62) });
    EXPECT_EQ(Packs(payment->iapDailyList), "61 gold 0 bought 2 cfg 61 next -1, 62 gold 0 bought 0 cfg 62 next -1")
        << "a count missing from the parallel list is 0";
    payment->seedDailyIapList({}, {});
    EXPECT_EQ(Packs(payment->iapDailyList), "");
}


TEST_F(PaymentProxyTest, ACardIsClaimableOnceADayCountedBackFromItsEnd)
{
    constexpr int32_t DAY = 86400;
    constexpr int32_t END = 1'800'000'000;
    struct Case {
        const char* name;
        int32_t draw, end, now;
        bool claimable;
    };
    // Days are counted back from the card's end, not from midnight, and each starts at END minus a
    // whole number of DAYs. A draw at END - 7 * DAY + 100 and a time 100 seconds later share a
    // day, so no claim; END - 6 * DAY + 1 is in the next. In the last case END - INT32_MIN is
    // about 3.9 billion, more than an int32_t holds.
    const Case cases[] = {
        { "claimed right after purchase, same day", END - 7 * DAY + 100, END, END - 7 * DAY + 200, false },
        { "the next day counted from the end", END - 7 * DAY + 100, END, END - 6 * DAY + 1, true },
        { "claimed just now", END - 3 * DAY, END, END - 3 * DAY, false },
        { "a draw time after now", END - 2 * DAY, END, END - 3 * DAY, false },
        { "never claimed, while it runs", 0, END, END - 5 * DAY, true },
        { "the last second of the card", 0, END, END - 1, true },
        { "at its end", 0, END, END, false },
        { "no card", 0, 0, END - DAY, false },
        { "an end time the server did not send", 0, INT32_MIN, END, false },
        { "a draw time far in the past does not overflow", INT32_MIN, END, END - DAY, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock reads a second past the time it is set to.
        Settings::SetServerTime(c.now - 1);
        // An assertion that stops the test: the cases sit on exact boundaries such as END - 1 and
        // END, so a clock one second off would make the results meaningless.
        ASSERT_EQ(Settings::ServerTime(), c.now);
        EXPECT_EQ(PaymentProxy::isDayClaim(c.draw, c.end), c.claimable);
    }
}

TEST_F(PaymentProxyTest, AnyOfTheFourCardsMakesATimeCardClaimable)
{
    constexpr int32_t NOW = 1'800'000'000;
    constexpr int32_t DAY = 86400;
    Settings::SetServerTime(NOW);
    // Starts with four cards just drawn and then resets the draw time of one of them to 0, as if
    // never claimed; -1 resets none. The last element returned is the combined answer, which must
    // be true as soon as one card is claimable.
    const auto claimable = [&](int card) {
        // With an end one DAY after NOW, the current card day begins exactly at NOW. The draw at
        // NOW and the clock a second later therefore fall in the same day, and no card is
        // claimable yet.
        payment->seedTimeCardTime(NOW, NOW + DAY, NOW, NOW + DAY, NOW, NOW + DAY, NOW, NOW + DAY);
        // The order must match the calls in the returned vector, since the index picks the draw
        // time here and the expected position there.
        int32_t* draws[] = { &payment->weekly_card_draw_time, &payment->monthly_card_draw_time, &payment->quarterly_card_draw_time,
            &payment->yearly_card_draw_time };
        if (card >= 0)
            *draws[card] = 0;
        return std::vector<bool> { payment->isWeekCardClaim(), payment->isMonthCardClaim(), payment->isQuarterCardClaim(),
            payment->isYearCardClaim(), payment->isTimeCardClaim() };
    };
    EXPECT_EQ(claimable(-1), (std::vector<bool> { false, false, false, false, false })) << "every card claimed just now";
    EXPECT_EQ(claimable(0), (std::vector<bool> { true, false, false, false, true }));
    EXPECT_EQ(claimable(1), (std::vector<bool> { false, true, false, false, true }));
    EXPECT_EQ(claimable(2), (std::vector<bool> { false, false, true, false, true }));
    EXPECT_EQ(claimable(3), (std::vector<bool> { false, false, false, true, true }));
}

TEST_F(PaymentProxyTest, AnOffersNextChangeFollowsItsTimeTypeAndRefreshRule)
{
    // 2027-01-15 08:00:30 UTC.
    constexpr int32_t NOW = 1'800'000'000 + 30;
    Settings::SetServerTime(NOW - 1);
    ASSERT_EQ(Settings::ServerTime(), NOW);
    // Seconds to the next full hour and the next full five minutes. NOW is 30 seconds past both,
    // giving 3570 and 270. On an exact boundary the formula gives a whole period, not 0.
    const int64_t hour = 3600 - NOW % 3600, five = 300 - NOW % 300;
    struct Case {
        const char* name;
        int32_t timeType;
        // Dates are texts of the form [[year,month,day],[hour,minute,second]], read as UTC. Text
        // in another form, or a day such as 30 February, makes the result 0.
        std::string start, end;
        int32_t refresh;
        int64_t left;
    };
    // The end 2027-01-20 00:00:00 UTC; a start after now counts from the start.
    constexpr int64_t END = 1800403200;
    // For type 1 with dates the refresh rule decides: 1 gives the hour even though an end is set,
    // 0 gives the time to the end, and 2 gives 0. For a running window that is 1800403200 -
    // 1800000030 = 403170 seconds; one not yet started gives its full length, 86400.
    const Case cases[] = {
        { "type 1 without dates: the hour", 1, "", "", 0, hour },
        { "type 1 refreshing hourly", 1, "[[2027,1,1],[0,0,0]]", "[[2027,1,20],[0,0,0]]", 1, hour },
        { "type 1 running to its end", 1, "[[2027,1,1],[0,0,0]]", "[[2027,1,20],[0,0,0]]", 0, END - NOW },
        { "type 1 not started yet", 1, "[[2027,1,19],[0,0,0]]", "[[2027,1,20],[0,0,0]]", 0, 86400 },
        { "type 1 another refresh", 1, "[[2027,1,1],[0,0,0]]", "[[2027,1,20],[0,0,0]]", 2, 0 },
        { "type 4 without an end: five minutes", 4, "", "", 0, five },
        { "type 4 to its end", 4, "", "[[2027,1,20],[0,0,0]]", 0, END - NOW },
        { "another type: the hour", 2, "[[2027,1,1],[0,0,0]]", "[[2027,1,20],[0,0,0]]", 0, hour },
        { "dates that do not read", 1, "[[2027,1,1],[0,0,0]]", "soon", 0, 0 },
        { "no such day", 4, "", "[[2027,2,30],[0,0,0]]", 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IapGDS row;
        row.time_type = c.timeType;
        row.start_time = c.start;
        row.end_time = c.end;
        row.iap_refresh_time = c.refresh;
        EXPECT_EQ(PaymentProxy::toNextTime(row), c.left);
    }
}

// Channels run from 0 to 1, so 105 / 255 is about 0.41. The two pictures with a colour of their
// own use alpha 0.8, while the fallback, here reached with "random", is fully opaque.
TEST_F(PaymentProxyTest, OfferGlowsHaveAColourPerPictureAndYellowOtherwise)
{
    EXPECT_EQ(PaymentProxy::getIAPEffectColor("gold"), (engine::Color { 105 / 255.0f, 90 / 255.0f, 233 / 255.0f, 0.8f }));
    EXPECT_EQ(PaymentProxy::getIAPEffectColor("valentine"), (engine::Color { 214 / 255.0f, 75 / 255.0f, 142 / 255.0f, 0.8f }));
    EXPECT_EQ(PaymentProxy::getIAPEffectColor("random"), (engine::Color { 1, 0.92f, 0.016f, 1 }));
}

TEST_F(PaymentProxyTest, TheTopOffersAreTheFirstOfType1WithTheirPicture)
{
    const auto offer = [](int32_t id, int32_t type, std::string first, std::string second) {
        IapGDS row;
        row.iap_id = id;
        row.iap_type = type;
        row.iap_pic_p = std::move(first);
        row.iap_pic_e = std::move(second);
        return std::make_shared<ZRClient::IapVO>(id, 0, 0, row, -1, std::nullopt);
    };
    // With no offers at all the result is a null pointer, so callers have to test it before use.
    EXPECT_FALSE(payment->getTopOneFromFirstIcon());
    // Offer 1 has both pictures but is type 2, so it is passed over. Offer 2 lacks the first
    // picture and offer 3 the second, so the two searches stop at different offers; 4 qualifies
    // for both but comes too late.
    payment->iapList = { offer(1, 2, "a", "a"), offer(2, 1, "", "e"), offer(3, 1, "p", ""), offer(4, 1, "q", "f") };
    EXPECT_EQ(payment->getTopOneFromFirstIcon()->_id, 3);
    EXPECT_EQ(payment->getTopOneFromSecondIcon()->_id, 2);
}

TEST_F(PaymentProxyTest, TheTimeCardViewRemembersTheDayItWasOpened)
{
    constexpr int32_t NOW = 1'800'000'000;
    Settings::SetServerTime(NOW);
    EXPECT_FALSE(payment->haveActiveTimeCard());
    payment->monthly_card_end_time = NOW + 100;
    EXPECT_TRUE(payment->haveActiveTimeCard());
    EXPECT_FALSE(payment->IsTimeCardOpenedToday());
    payment->OpenTimeCard();
    EXPECT_TRUE(payment->IsTimeCardOpenedToday());
    // The card itself has run out by now as well, but the opened mark depends on the day alone.
    Settings::SetServerTime(NOW + 86400);
    EXPECT_FALSE(payment->IsTimeCardOpenedToday()) << "a new day";
    // The opened mark lives in the PlayerPrefs and not in the payment model, so it is removed here
    // to keep it from reaching another test.
    engine::PlayerPrefs::DeleteAll();
}

// The mark is the text year_day, with the day of the year counted from 1 and not padded: 14
// February is 31 + 14 = 45, and 1 January gives "2027_1". It is stored under a key ending in the
// player's id, and the card counts as opened today while the stored text equals today's.
TEST_F(PaymentProxyTest, TheCardMarkIsTheUtcDayOfYearPerPlayerAndTurnsAtMidnight)
{
    auto player = std::make_shared<PlayerProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(player);
    auto tutorial = std::make_shared<TutorialProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(tutorial);
    player->playerVO->id = 1001;
    // 2019-02-14 12:00:00 UTC, the 45th day.
    Settings::SetServerTime(1550145600 - 1);
    EXPECT_EQ(PaymentProxy::Today2String(), "2019_45");
    EXPECT_EQ(PaymentProxy::GetTimeCardPlayerPrefsKey(), "ORBIT_QVRMonthCardShow1001");
    // 2026-12-31 23:59:00, then two minutes later.
    Settings::SetServerTime(1798761540 - 1);
    EXPECT_EQ(PaymentProxy::Today2String(), "2026_365");
    EXPECT_FALSE(payment->IsTimeCardOpenedToday()) << "no entry reads as the empty text";
    payment->OpenTimeCard();
    EXPECT_EQ(engine::PlayerPrefs::GetString("ORBIT_QVRMonthCardShow1001"), "2026_365");
    EXPECT_TRUE(payment->IsTimeCardOpenedToday());
    player->playerVO->id = 1002;
    EXPECT_FALSE(payment->IsTimeCardOpenedToday()) << "another player on the device has a mark of its own";
    // Back to the player whose mark "2026_365" is still stored, so the next check fails to match
    // because of the new date and not because of a missing entry.
    player->playerVO->id = 1001;
    Settings::SetServerTime(1798761660 - 1);
    EXPECT_EQ(PaymentProxy::Today2String(), "2027_1");
    EXPECT_FALSE(payment->IsTimeCardOpenedToday()) << "00:01 is another day";
    engine::PlayerPrefs::DeleteAll();
}

TEST_F(PaymentProxyTest, DaysLeftCountAStartedDayWholeAndTheNextSecondsRunToUtcMidnight)
{
    constexpr int32_t DAY = 86400;
    constexpr int32_t NOW = 1'800'000'000; // 08:00:00 UTC
    // Set one second early so that the clock reads exactly NOW. Otherwise NOW + 3 * DAY + 1 would
    // be three whole days away and give 3, and the time to midnight would be 57599 instead of
    // 57600.
    Settings::SetServerTime(NOW - 1);
    EXPECT_EQ(PaymentProxy::getRemainDays(NOW + 3 * DAY), 3);
    EXPECT_EQ(PaymentProxy::getRemainDays(NOW + 3 * DAY + 1), 4);
    EXPECT_EQ(PaymentProxy::getRemainDays(NOW + 1), 1);
    // The result is one less than the argument and never below 0, so both 0 and -3 give 0.
    EXPECT_EQ(PaymentProxy::setClaimedRemainTime(0), 0);
    EXPECT_EQ(PaymentProxy::setClaimedRemainTime(5), 4);
    EXPECT_EQ(PaymentProxy::setClaimedRemainTime(-3), 0);
    EXPECT_EQ(PaymentProxy::getNextSeconds(), 16 * 3600);
    payment->monthly_card_end_time = NOW + 2 * DAY;
    EXPECT_EQ(payment->getRemainMonthTime(), 2);
}

TEST_F(PaymentProxyTest, ACardRowIsTheFirstOfItsTypeAmongTheCardOffers)
{
    IapGDS week = Offer(401), month = Offer(501), month2 = Offer(502);
    week.iap_type = 4;
    month.iap_type = month2.iap_type = 5;
    // The month rows surround the week row, so finding 401 means searching past a row of another
    // type, and 501 must win over 502 by position. Types with no row in the list give a null
    // pointer.
    payment->iapTimeCardList = { month, week, month2 };
    ASSERT_NE(payment->getWeekCardIapGDS(), nullptr);
    EXPECT_EQ(payment->getWeekCardIapGDS()->iap_id, 401);
    EXPECT_EQ(payment->getMonthCardIapGDS()->iap_id, 501);
    EXPECT_EQ(payment->getQuarterCardIapGDS(), nullptr);
    EXPECT_EQ(payment->getYearCardIapGDS(), nullptr);
}

TEST_F(PaymentProxyTest, AGroupedPackFollowsItsOptionForTheIdButKeepsItsOwnNameGoldAndLimit)
{
    IapGDS own = Offer(11, 5), other = Offer(13, 5);
    own.iap_gold = 1000;
    own.iap_limit = 3;
    own.iap_name = "pack.gold.small";
    own.iap_demand = "com.brelvo.hlv.4.99";
    other.iap_gold = 9999;
    other.iap_limit = 9;
    other.iap_demand = "com.brelvo.hlv.9.99";
    other.iap_reward_choose = "[[1,2,3]]";
    // The arguments are id, extra gold, bought count, own row, next refresh time and options. Gold
    // is therefore 1000 + 50 = 1050 and the limit left 3 - 1 = 2, whichever option is chosen; the
    // other row's 9999 and 9 are there to show up if the wrong row were used.
    ZRClient::IapVO pack(11, 50, 1, own, -1, std::vector { own, other });
    struct Case {
        int32_t index;
        int32_t iapId;
        int32_t indexAfter;
    };
    // The cases share one pack and build on each other. Index 2 follows index 1, so ending at 0
    // shows that an index out of range goes back to the first option and does not keep the
    // previous one.
    const Case cases[] = { { 0, 11, 0 }, { 1, 13, 1 }, { 2, 11, 0 }, { -1, 11, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        pack.GroupIndex(c.index);
        EXPECT_EQ(pack.IapId(), c.iapId);
        EXPECT_EQ(pack.GroupIndex(), c.indexAfter) << "an index past the options falls back to the first";
        EXPECT_EQ(pack.Gold(), 1050);
        EXPECT_EQ(pack.LimitLeft(), 2);
    }
    pack.GroupIndex(1);
    ZRPlatform::Instance()->RegisterPlatform();
    EXPECT_EQ(PaymentProxy::getPrefabProductID(pack), "com.brelvo.hlv.9.99") << "the option's product";
    EXPECT_TRUE(pack.RewardChoose().has_value()) << "the choosable reward follows the option";
    pack.GroupIndex(0);
    EXPECT_FALSE(pack.RewardChoose().has_value());
    pack.GroupIndex(1);
    // Without a translation table a key reads as itself.
    EXPECT_EQ(pack.Name(), "pack.gold.small") << "the own row's name, whatever the option";
    EXPECT_EQ(pack.Desc(), "pack.gold.small.desc");

    // The row has group 0 but an option list is passed all the same. The id stays 12 and does not
    // become 13, the id of the only option.
    ZRClient::IapVO ungrouped(12, 0, 0, Offer(12), -1, std::vector { other });
    ungrouped.GroupIndex(0);
    EXPECT_EQ(ungrouped.IapId(), 12) << "options count only for a group above 0";
    EXPECT_EQ(ZRClient::IapVO().NextRefreshTime(), -1);
}

TEST_F(PaymentProxyTest, ThePagesListsFilterTheShopPacksByTheirCurrentRow)
{
    auto pack = [](int32_t id, int32_t type, const char* p, const char* e) {
        IapGDS row = Offer(id);
        row.iap_type = type;
        row.iap_pic_p = p;
        row.iap_pic_e = e;
        return std::make_shared<ZRClient::IapVO>(id, 0, 0, row, -1, std::nullopt);
    };
    // Types 2 and 3 are the normal packs, type 9 the dragon list. Type 1 splits by picture:
    // iap_pic_p puts a pack in GIFT and iap_pic_e in GIFT_2, so pack 6, having both, appears in
    // each. Pack 7 sits in the separate feature list, which FUNCTION reads.
    payment->iapList = { pack(1, 1, "gold", ""), pack(2, 2, "", ""), pack(3, 1, "", "beginner"), pack(4, 3, "", ""), pack(5, 9, "", ""),
        pack(6, 1, "craft", "resource") };
    payment->iapFunctionList = { pack(7, 11, "", "") };
    auto ids = [](const std::vector<ZRClient::IapPtr>& list) {
        std::vector<int32_t> out;
        for (const auto& p : list)
            out.push_back(p->Id());
        return out;
    };
    using V = std::vector<int32_t>;
    EXPECT_EQ(ids(payment->getIapList(IAPViewTypeConstants::GIFT)), (V { 1, 6 }));
    EXPECT_EQ(ids(payment->getIapList(IAPViewTypeConstants::GIFT_2)), (V { 3, 6 }));
    EXPECT_EQ(ids(payment->getIapList(IAPViewTypeConstants::NORMAL)), (V { 2, 4 }));
    EXPECT_EQ(ids(payment->getIapList(IAPViewTypeConstants::ANY)), (V { 2, 4 }));
    EXPECT_EQ(ids(payment->getIapList(IAPViewTypeConstants::FUNCTION)), (V { 7 }));
    EXPECT_EQ(ids(payment->getDragonIapList()), (V { 5 }));
    EXPECT_EQ(PaymentProxy::getIapPic(IAPViewTypeConstants::GIFT_2, payment->iapList[5]), "resource");
    EXPECT_EQ(PaymentProxy::getIapPic(IAPViewTypeConstants::GIFT, payment->iapList[5]), "craft");
    EXPECT_EQ(PaymentProxy::getIapPic(IAPViewTypeConstants::GIFT, nullptr), "");
}

TEST_F(PaymentProxyTest, AScheduledWindowIsWhollyLeftBeforeItsStartAndNothingAfterItsEnd)
{
    IapGDS row;
    row.time_type = 1;
    row.start_time = "[[2027,1,19],[0,0,0]]"; // 1800316800
    row.end_time = "[[2027,1,20],[0,0,0]]";   // 1800403200
    struct Case {
        const char* name;
        int32_t now;
        int32_t left;
    };
    // Before the start the whole length counts, 1800403200 - 1800316800 = 86400, and not the
    // longer time from now to the end. Inside it is the end minus now, 1800403200 - 1800400000 =
    // 3200. From the end on it stays at 0 and does not go negative.
    const Case cases[] = { { "before", 1800000000, 86400 }, { "inside", 1800400000, 3200 }, { "at the end", 1800403200, 0 }, { "after", 1800500000, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::SetServerTime(c.now - 1);
        EXPECT_EQ(PaymentProxy::getNextTime(row), c.left);
        EXPECT_EQ(PaymentProxy::toNextTime(row), c.left);
    }
    row.start_time = "[[2027,1,21],[0,0,0]]";
    EXPECT_EQ(PaymentProxy::getNextTime(row), 0) << "a window ending before it starts does not read";
}

}
