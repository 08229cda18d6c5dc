// The purchase requests through the devserver: receipt validation, the offer lists and
// the card's daily gold.
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "content/tables/ItemTables.h"
#include "net/transport/ZRNet.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Covers the payment requests, their failures and an answer pushed without a request. Replies fill
// separate lists in the payment model, for the shop, features, time cards, random and daily
// offers, so the tests check both the list that is filled and those that must stay as they were.
class NetProxyPurchaseTest : public AllianceCatalogueTest { };

TEST_F(NetProxyPurchaseTest, EachRequestSendsItsKeysAndSeedsThePaymentModelInOrder)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(NetProxyPurchaseTest&, std::function<void()>)> call;
        const char* body;
        Lines journal;
    };
    const Case cases[] = {
        { "receipt: the first offer to the caller", 13200,
            [](auto& t, auto cb) {
                // The offer pointer is null when the reply brings no offers, so it is tested
                // before use. The journal line is written before cb, which puts the offer ahead of
                // "callback".
                t.net.OnPayment("receipt-data", 9001, "tx-1", [&t, cb](const IapGDS* offer) {
                    t.journal->lines.push_back("offer " + (offer ? std::to_string(offer->iap_id) : std::string("none")));
                    cb();
                });
            },
            R"({"receipt_data":"receipt-data","iap_id":9001,"transaction_id":"tx-1"})", { "resource_change", "update_bigship_claimed_status", "offer 9001", "callback" } },
        { "offer list", 13201, [](auto& t, auto cb) { t.net.OnIapList(cb, {}, 0, 11); }, R"({"iap_class":0,"iap_type":11})",
            { "update_bigship_claimed_status", "purchase_iap_updated", "callback" } },
        { "random offers", 13203, [](auto& t, auto cb) { t.net.OnIapRandomList(cb); }, "{}", { "purchase_random_updated", "callback" } },
        { "daily offers", 13205, [](auto& t, auto cb) { t.net.OnDailyIapList(cb); }, "{}", { "purchase_daily_updated", "callback" } },
        { "card gold", 13202, [](auto& t, auto cb) { t.net.OnDrawGoldByCard(9002, cb); }, R"({"iap_id":9002})",
            { "resource_change", "update_bigship_claimed_status", "callback" } },
    };
    // A canned answer in place of the world's receipt check.
    server.SetReply(13200, R"({"player_resource":{"gold":1500},"monthly_card_draw_time":1767000000,"monthly_card_end_time":1769592000,
        "iap_cfg":[{"iap_id":9001,"iap_name":"pack.gold.small","iap_type":1,"iap_gold":1000,"iap_class":0}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The receipt answer is set once before the loop and has to outlast this reset, since the
        // first row expects offer 9001 from it.
        ResetAll();
        ASSERT_TRUE(Handled(c.code, [&] { c.call(*this, [&] { journal->lines.push_back("callback"); }); }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
    }
    EXPECT_EQ(payment->monthly_card_end_time, 1769592000);
    // The receipt row brought 1500 gold, so 600 shows that the state read here is the one left by
    // the last row, the card's daily gold.
    EXPECT_EQ(player->playerVO->gold, 600);
}

TEST_F(NetProxyPurchaseTest, TheListsSeedTheClassAskedForAndAReceiptWithoutOffersCallsBackWithNone)
{
    ASSERT_TRUE(Handled(13201, [&] { net.OnIapList({}, {}, 0, 0); }));
    // This count and the two below come from the devserver's own offers and change with them.
    EXPECT_EQ(payment->iapList.size(), 6u);
    ASSERT_TRUE(Handled(13203, [&] { net.OnIapRandomList(); }));
    EXPECT_EQ(payment->iapRandomList.size(), 1u);
    ASSERT_TRUE(Handled(13205, [&] { net.OnDailyIapList(); }));
    EXPECT_EQ(payment->iapDailyList.size(), 1u);

    server.SetReply(13200, R"({"player_resource":{"gold":700}})");
    // Starts false, so the test fails both when the callback gets an offer and when it never runs.
    // The gold of 700 must arrive even though the reply has no offers.
    bool none = false;
    ASSERT_TRUE(Handled(13200, [&] { net.OnPayment("r", 1, "t", [&](const IapGDS* offer) { none = offer == nullptr; }); }));
    EXPECT_TRUE(none);
    EXPECT_EQ(player->playerVO->gold, 700);
}

// With product id 9001 and configurations 9001 and 9501, the first becomes a shop pack and the
// second a card. Without ids, 9501 is not taken as a card either, and the old card 9999 stays.
TEST_F(NetProxyPurchaseTest, AnOfferListSeedsTheRequestsClassAndOneWithoutIdsLeavesTheCardOffers)
{
    struct Case {
        const char* name;
        const char* reply;
        int32_t iapClass;
        // The shop size is compared only for class 0. For a higher class the check expects the one
        // entry seeded before the request.
        size_t shop, feature;
        std::vector<int32_t> cards;
    };
    const Case cases[] = {
        { "the shop's packs, the configurations past the ids as the cards", R"({"product_ids":[9001],"iap_cfg":[{"iap_id":9001},{"iap_id":9501,"iap_type":5}]})",
            0, 1, 0, { 9501 } },
        { "a feature's class fills its own list", R"({"product_ids":[9001],"iap_cfg":[{"iap_id":9001}]})", 3, 0, 1, { 9999 } },
        { "no ids at all: the list emptied, the cards kept", R"({"iap_cfg":[{"iap_id":9501,"iap_type":5}]})", 0, 0, 0, { 9999 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        // An old pack and an old card are put in first, so that a list emptied, replaced or left
        // alone can be told apart. Without them, an untouched list would look the same as a
        // cleared one.
        payment->iapList = { std::make_shared<ZRClient::IapVO>() };
        IapGDS old;
        old.iap_id = 9999;
        payment->iapTimeCardList = { old };
        server.SetReply(13201, c.reply);
        ASSERT_TRUE(Handled(13201, [&] { net.OnIapList({}, {}, c.iapClass, 0); }));
        // Class 3 must fill the feature list and leave the seeded pack in the shop, hence 1 here
        // whatever the row's shop value says.
        EXPECT_EQ(payment->iapList.size(), c.iapClass > 0 ? 1u : c.shop) << "another class leaves the shop alone";
        EXPECT_EQ(payment->iapFunctionList.size(), c.feature);
        std::vector<int32_t> cards;
        for (const auto& card : payment->iapTimeCardList)
            cards.push_back(card.iap_id);
        EXPECT_EQ(cards, c.cards);
    }
}

TEST_F(NetProxyPurchaseTest, AFailedReceiptHandsTheErrorNumberAndTheRandomListsErrorRuns)
{
    int32_t errorNo = 0;
    server.SetError(13200, 4201, "refused", 1);
    // The success callback fails the test if it runs, so a refused receipt cannot be reported as
    // paid. The error callback gets the server's number, 4201, while the one for the random list
    // below takes no argument.
    net.OnPayment("r", 1, "t", [](const IapGDS*) { ADD_FAILURE(); }, [&](int32_t no) { errorNo = no; });
    ASSERT_TRUE(Pump([&] { return errorNo == 4201; }));

    int errors = 0;
    server.SetError(13203, 5, "no", 1);
    net.OnIapRandomList({}, [&] { ++errors; });
    ASSERT_TRUE(Pump([&] { return errors == 1; }));
}

TEST_F(NetProxyPurchaseTest, APushedPurchaseAnswerRefreshesThePayment)
{
    // Has to be called before the push, as no request is made here that would otherwise wait for a
    // 13200 answer.
    net.OnReceivePaymentRefresh();
    server.Push(13200, R"({"player_resource":{"gold":900},"yearly_card_end_time":1800000000})");
    // Waits for the card's end time from the pushed message, and the gold from the same message is
    // compared after that.
    ASSERT_TRUE(Pump([&] { return payment->yearly_card_end_time == 1800000000; }));
    EXPECT_EQ(player->playerVO->gold, 900);
}

}
}
