// The purchase requests through the devserver: receipt validation, the offer lists and
// the card's daily gold.
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "content/tables/ItemTables.h"
#include "net/transport/ZRNet.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        ASSERT_TRUE(Handled(c.code, [&] { c.call(*this, [&] { journal->lines.push_back("callback"); }); }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
    }
    EXPECT_EQ(payment->monthly_card_end_time, 1769592000);
    EXPECT_EQ(player->playerVO->gold, 600);
}

TEST_F(NetProxyPurchaseTest, TheListsSeedTheClassAskedForAndAReceiptWithoutOffersCallsBackWithNone)
{
    ASSERT_TRUE(Handled(13201, [&] { net.OnIapList({}, {}, 0, 0); }));
    EXPECT_EQ(payment->iapList.size(), 1u);
    ASSERT_TRUE(Handled(13203, [&] { net.OnIapRandomList(); }));
    EXPECT_EQ(payment->iapRandomList.size(), 1u);
    ASSERT_TRUE(Handled(13205, [&] { net.OnDailyIapList(); }));
    EXPECT_EQ(payment->iapDailyList.size(), 1u);

    server.SetReply(13200, R"({"player_resource":{"gold":700}})");
    bool none = false;
    ASSERT_TRUE(Handled(13200, [&] { net.OnPayment("r", 1, "t", [&](const IapGDS* offer) { none = offer == nullptr; }); }));
    EXPECT_TRUE(none);
    EXPECT_EQ(player->playerVO->gold, 700);
}

TEST_F(NetProxyPurchaseTest, AFailedReceiptHandsTheErrorNumberAndTheRandomListsErrorRuns)
{
    int32_t errorNo = 0;
    server.SetError(13200, 4201, "refused", 1);
    net.OnPayment("r", 1, "t", [](const IapGDS*) { ADD_FAILURE(); }, [&](int32_t no) { errorNo = no; });
    ASSERT_TRUE(Pump([&] { return errorNo == 4201; }));

    int errors = 0;
    server.SetError(13203, 5, "no", 1);
    net.OnIapRandomList({}, [&] { ++errors; });
    ASSERT_TRUE(Pump([&] { return errors == 1; }));
}

TEST_F(NetProxyPurchaseTest, APushedPurchaseAnswerRefreshesThePayment)
{
    net.OnReceivePaymentRefresh();
    server.Push(13200, R"({"player_resource":{"gold":900},"yearly_card_end_time":1800000000})");
    ASSERT_TRUE(Pump([&] { return payment->yearly_card_end_time == 1800000000; }));
    EXPECT_EQ(player->playerVO->gold, 900);
}

}
}
