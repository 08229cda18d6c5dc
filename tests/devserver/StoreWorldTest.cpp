// The world's receipt check: only a good, unused receipt for the pack's own store product
// gets the pack, the gold added, the card times and the push of its items; anything else an
// error number.
#include "tests/support/ScriptedStore.h"
#include "tools/devserver/StoreWorld.h"
#include "platform/purchase/IPayment.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace json = boost::json;

// Sends purchase requests with generated receipts through the store's Verify and checks the
// answer's ok flag, body and push. SetUp loads three packs and one player's starting replies, and
// Args wraps a receipt into a request. Gold, item counts and used transactions carry over from one
// Verify to the next within a test, so the expected sums depend on the order of purchases. The
// last test compares the store's error numbers with those of the client's payment interface.
constexpr const char* KEY = "world-store-key";
// A fixed clock, so that a card's end time can be checked as an exact number.
constexpr int64_t NOW = 1767000000;

// An empty sentTx sends the receipt's own transaction id; any other value makes the request
// disagree with its receipt.
std::string Args(const std::string& key, const std::string& product, const std::string& tx, int32_t iap, const std::string& sentTx = "")
{
    json::object a;
    a["receipt_data"] = testsupport::StoreReceipt(key, product, tx);
    a["iap_id"] = iap;
    a["transaction_id"] = sentTx.empty() ? tx : sentTx;
    return json::serialize(a);
}

// Each test gets its own freshly loaded store, so gold starts at 12500 again and transaction ids
// such as t1 can be reused across tests.
class StoreWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        // The key in this text must equal KEY, or the receipts meant to be good would be refused.
        // The malformed rewards of 9401 and 9005 and the item key "x" are deliberate: the load
        // must accept them.
        ASSERT_TRUE(store.Load(
            R"({"key":"world-store-key","packs":[{"iap_id":9001,"iap_type":1,"iap_demand":"com.brelvo.hlv.4.99","iap_gold":1000},
                {"iap_id":9401,"iap_type":5,"iap_demand":"com.brelvo.hlv.19.99","iap_gold":300,"iap_reward":"[{1,1,200}]"},
                {"iap_id":9005,"iap_type":2,"iap_demand":"com.brelvo.hlv.49.99","iap_gold":10,
                 "iap_reward":"[[1,11,5],[1,12,2],[2,6,100],[1,11,1],[1,-3,1],[1,13],[1,14,2147483647],[2,1,50],[2,7,5],[2,2,-5],[3,6,9]]"}]})",
            R"({"player_id":1001,"player_name":"DevLord","level":15,"gold":12500,"food":7,"vip_level":3})", R"({"weekly_card_end_time":"{now+600}"})",
            R"({"inventory":{"11":9,"14":4,"x":1}})", error))
            << error;
    }
    // Throws, and so fails the test, when the body has no integer error_no.
    static int64_t ErrorNo(const devserver::StoreWorld::Answer& a) { return json::parse(a.body).as_object().at("error_no").as_int64(); }

    devserver::StoreWorld store;
};

}

TEST_F(StoreWorldTest, AGoodReceiptGetsThePackTheGoldAddedAndTheConfiguration)
{
    auto a = store.Verify(Args(KEY, "com.brelvo.hlv.4.99", "t1", 9001), NOW);
    ASSERT_TRUE(a.ok) << a.body;
    auto body = json::parse(a.body).as_object();
    EXPECT_EQ(body.at("iap_cfg").as_array().at(0).as_object().at("iap_id").as_int64(), 9001);
    EXPECT_EQ(body.at("player_resource").as_object().at("gold").as_int64(), 13500);
    EXPECT_EQ(body.at("player_resource").as_object().at("food").as_int64(), 7);
    // The player reply loaded in SetUp says player_name and player_id; the configuration in the
    // answer says name and id.
    EXPECT_EQ(body.at("player_config").as_object().at("name").as_string(), "DevLord");
    EXPECT_EQ(body.at("player_config").as_object().at("id").as_int64(), 1001);
    EXPECT_EQ(body.at("player_config").as_object().at("vip_level").as_int64(), 3);
    EXPECT_EQ(json::serialize(body.at("weekly_card_end_time")), "\"{now+600}\"") << "the card times held stay";

    auto card = store.Verify(Args(KEY, "com.brelvo.hlv.19.99", "t2", 9401), NOW);
    ASSERT_TRUE(card.ok) << card.body;
    auto cardBody = json::parse(card.body).as_object();
    // Pack 9401 is a card of 30 days: 1767000000 + 2592000 = 1769592000.
    EXPECT_EQ(cardBody.at("monthly_card_end_time").as_int64(), NOW + 30 * 86400);
    // 12500 held, 1000 from the first purchase and 300 from this one.
    EXPECT_EQ(cardBody.at("player_resource").as_object().at("gold").as_int64(), 13800) << "gold adds up";
}

TEST_F(StoreWorldTest, ABadReusedOrMismatchedReceiptGetsAnError)
{
    // Uses up t1, which the first case below sends again.
    ASSERT_TRUE(store.Verify(Args(KEY, "com.brelvo.hlv.4.99", "t1", 9001), NOW).ok);
    struct Case {
        const char* name;
        std::string args;
        int64_t errorNo;
    };
    // The two WRONG_PACK cases carry properly signed receipts with matching transaction ids, so
    // only the pack can be the reason for refusal.
    const Case cases[] = {
        { "used before", Args(KEY, "com.brelvo.hlv.4.99", "t1", 9001), devserver::StoreWorld::USED_RECEIPT },
        { "signed with another key", Args("other", "com.brelvo.hlv.4.99", "t3", 9001), devserver::StoreWorld::BAD_RECEIPT },
        { "another transaction sent beside it", Args(KEY, "com.brelvo.hlv.4.99", "t4", 9001, "t5"), devserver::StoreWorld::BAD_RECEIPT },
        { "another tier than the pack's", Args(KEY, "com.brelvo.hlv.9.99", "t6", 9001), devserver::StoreWorld::WRONG_PACK },
        { "no such pack", Args(KEY, "com.brelvo.hlv.4.99", "t7", 1234), devserver::StoreWorld::WRONG_PACK },
        { "no receipt", R"({"iap_id":9001,"transaction_id":"t8"})", devserver::StoreWorld::BAD_RECEIPT },
        { "a receipt that is no JSON", R"({"receipt_data":"receipt","iap_id":9001,"transaction_id":"t9"})", devserver::StoreWorld::BAD_RECEIPT },
        { "no arguments", "null", devserver::StoreWorld::BAD_RECEIPT },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = store.Verify(c.args, NOW);
        EXPECT_FALSE(a.ok);
        EXPECT_EQ(ErrorNo(a), c.errorNo);
    }
    // t7 was refused above for the unknown pack 1234; the same transaction must still buy 9001.
    EXPECT_TRUE(store.Verify(Args(KEY, "com.brelvo.hlv.4.99", "t7", 9001), NOW).ok) << "a refused receipt was not used up";
}

TEST_F(StoreWorldTest, AStoreWithoutKeyOrPacksDoesNotLoad)
{
    devserver::StoreWorld other;
    std::string error;
    // One object takes all four failing loads, so the closing Empty check covers whatever any of
    // them might have left behind.
    EXPECT_FALSE(other.Load(R"({"packs":[]})", "{}", "", "", error));
    EXPECT_FALSE(other.Load(R"({"key":"k","packs":[{"iap_id":1}]})", "{}", "", "", error)) << "a pack without its store product";
    EXPECT_FALSE(other.Load(R"({"key":"k","packs":[]})", "", "", "", error)) << "no player reply";
    EXPECT_FALSE(other.Load(R"({"key":"k","packs":[]})", "{}", "", "[1]", error)) << "an items reply that is no object";
    EXPECT_TRUE(other.Empty());
}

TEST_F(StoreWorldTest, APacksItemsFollowInTheChangePushWithTheirNewCountsAndOtherRewardsDoNot)
{
    auto a = store.Verify(Args(KEY, "com.brelvo.hlv.49.99", "t1", 9005), NOW);
    ASSERT_TRUE(a.ok) << a.body;
    // Item 11 goes from 9 to 9 + 5 + 1 = 15, and 12 starts from none. Item 14 would reach 4 +
    // 2147483647 and stops at the 32-bit limit. The id -3 and the two-cell entry [1,13] are
    // skipped. Parsed values are compared, so member order does not matter.
    EXPECT_EQ(json::parse(a.push), json::parse(R"({"inventory":{"11":15,"12":2,"14":2147483647}})"))
        << "items only, added to the counts held, an item twice summed, bounded to 32 bits";
    // Needs a new transaction id, as t1 is spent. Item 11 gains 6 again, from 15 to 21.
    auto again = store.Verify(Args(KEY, "com.brelvo.hlv.49.99", "t2", 9005), NOW);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(json::parse(again.push), json::parse(R"({"inventory":{"11":21,"12":4,"14":2147483647}})")) << "the counts go on from the last grant";

    EXPECT_EQ(store.Verify(Args(KEY, "com.brelvo.hlv.4.99", "t3", 9001), NOW).push, "") << "a pack without rewards pushes nothing";
    EXPECT_EQ(store.Verify(Args(KEY, "com.brelvo.hlv.19.99", "t4", 9401), NOW).push, "") << "a reward text that does not read grants nothing";
    // Same pack and product as the first purchase, so the reused t1 is the only reason to refuse.
    const auto refused = store.Verify(Args(KEY, "com.brelvo.hlv.49.99", "t1", 9005), NOW);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.push, "") << "a used receipt grants nothing";
}

// As the pack shows them: its gold, the extra gold of its list and the gold and resources
// among its rewards.
TEST_F(StoreWorldTest, APacksResourcesAndTheExtraGoldItsListShowsAreCredited)
{
    // The two lists pair up by position: 9005 gets 40 extra gold, 9001 gets -1. The result counts
    // packs added, so it is 0 here although the extra gold is taken in.
    EXPECT_EQ(store.AddPacksOf(R"({"product_ids":[9005,9001,"x"],"extra_gold":[40,-1,7],"iap_cfg":[]})"), 0u);
    auto a = store.Verify(Args(KEY, "com.brelvo.hlv.49.99", "t1", 9005), NOW);
    ASSERT_TRUE(a.ok) << a.body;
    const auto resources = json::parse(a.body).as_object().at("player_resource").as_object();
    EXPECT_EQ(resources.at("gold").as_int64(), 12500 + 10 + 40 + 100) << "gold, extra gold, reward gold";
    EXPECT_EQ(resources.at("food").as_int64(), 7 + 50);
    // The player reply names no wood, and the reward [2,2,-5] must leave it at 0 rather than -5.
    EXPECT_EQ(resources.at("wood").as_int64(), 0) << "a negative amount grants nothing";
    auto again = store.Verify(Args(KEY, "com.brelvo.hlv.4.99", "t2", 9001), NOW);
    ASSERT_TRUE(again.ok) << again.body;
    // Starts from the 12650 left by the first purchase; the -1 listed for 9001 is not subtracted.
    EXPECT_EQ(json::parse(again.body).as_object().at("player_resource").as_object().at("gold").as_int64(), 12650 + 1000) << "no extra below 1";
}

TEST_F(StoreWorldTest, EveryPackAListOffersCanBeBoughtAndTheStoresOwnRowsWin)
{
    // 9001 clashes with a loaded pack under another product and gold, 9002 is new, 9003 lacks a
    // product and "odd" is no object.
    const std::string list = R"({"iap_cfg":[{"iap_id":9001,"iap_demand":"com.brelvo.hlv.0.99","iap_gold":1},
        {"iap_id":9002,"iap_type":2,"iap_demand":"com.brelvo.hlv.9.99","iap_gold":2500},{"iap_id":9003},"odd"]})";
    EXPECT_EQ(store.AddPacksOf(list), 1u) << "only the pack with an id and a store product the store lacks";
    // 9002 is known by now, so the same list adds nothing more.
    EXPECT_EQ(store.AddPacksOf(list), 0u);
    EXPECT_EQ(store.AddPacksOf("not json"), 0u);
    auto a = store.Verify(Args(KEY, "com.brelvo.hlv.9.99", "t1", 9002), NOW);
    ASSERT_TRUE(a.ok) << a.body;
    EXPECT_EQ(json::parse(a.body).as_object().at("player_resource").as_object().at("gold").as_int64(), 12500 + 2500);
    // Had the list's row replaced the store's, this receipt would name the wrong product and be
    // refused.
    EXPECT_TRUE(store.Verify(Args(KEY, "com.brelvo.hlv.4.99", "t2", 9001), NOW).ok) << "the store's own row of 9001 holds";
}

TEST(StoreWorldCodes, EveryRefusalOfAReceiptByTheWorldIsFinalToTheClient)
{
    // Both sides define these numbers separately, so a change to one alone must fail here.
    EXPECT_EQ(IPayment::INVALID_RECEIPT, devserver::StoreWorld::BAD_RECEIPT);
    EXPECT_EQ(IPayment::USED_RECEIPT, devserver::StoreWorld::USED_RECEIPT);
    EXPECT_EQ(IPayment::WRONG_PACK, devserver::StoreWorld::WRONG_PACK);
    for (int32_t code : { devserver::StoreWorld::BAD_RECEIPT, devserver::StoreWorld::USED_RECEIPT, devserver::StoreWorld::WRONG_PACK })
        EXPECT_TRUE(IPayment::IsFinalRefusal(code)) << code;
    // Guards against a check that calls every error final.
    EXPECT_FALSE(IPayment::IsFinalRefusal(500));
}
