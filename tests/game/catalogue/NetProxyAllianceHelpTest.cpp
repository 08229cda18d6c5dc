// The alliance help, store, gift and research requests through the devserver.
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "core/mvc/Facade.h"
#include "net/records/AllianceServiceRecords.h"

namespace cataloguetest {
namespace {

using namespace ZRServer;
using Lines = std::vector<std::string>;

// Sends each request through net to a scripted server, waits with Handled for the reply to be
// processed, then compares the body sent, the callbacks and the state of the models. The first
// test is a table for the plain request and callback path; the tests after it pin what a table
// cannot show well: the order of callbacks against model changes, fallbacks between parts of a
// reply, and indicators. Where order matters, callbacks write into the same list as the
// announcements or take a snapshot of the models as they run.
class NetProxyAllianceHelpTest : public AllianceCatalogueTest { };

TEST_F(NetProxyAllianceHelpTest, EachRequestSendsItsKeysInOrderAndCallsBack)
{
    struct Case {
        const char* name;
        int32_t code;
        // The service's callbacks differ in signature, so each row wraps its own in a lambda that
        // ends in a plain cb(). That lets one loop count them the same way.
        std::function<void(NetProxyAllianceHelpTest&, std::function<void()>)> call;
        const char* body;
    };
    // Bodies are compared as text, so a change in key order fails just as a wrong value does.
    // Arguments map by position: AllianceResearchDonate(1, 801, 2, 1) becomes type 1, r_type 801,
    // to_level 2, is_all 1. Some wrappers also check what they are handed: the point history
    // counts a call if its list is not null, and the two clear requests if the value is a JSON
    // array.
    const Case cases[] = {
        { "ask for help", 16063, [](auto& t, auto cb) { t.net.RequestTimeQuestHelp(5101, 77, cb); }, R"({"job_id":5101,"alliance_id":77})" },
        { "help list", 16064, [](auto& t, auto cb) { t.net.GetAllianceHelpList(77, [cb](const auto&) { cb(); }); }, R"({"alliance_id":77})" },
        { "help one", 16062, [](auto& t, auto cb) { t.net.HelpAllianceMembers(5201, cb); }, R"({"job_id":5201})" },
        { "help all", 16065, [](auto& t, auto cb) { t.net.HelpAll(77, cb); }, R"({"alliance_id":77})" },
        { "catalogue buy", 16082, [](auto& t, auto cb) { t.net.BuyCatalogToAllianceShop(77, 4001, 2, 100, cb); },
            R"({"alliance_id":77,"item":4001,"count":2,"point":100})" },
        { "store buy", 16081, [](auto& t, auto cb) { t.net.BuyAllianceShopItem(77, 4001, 1, 50, cb); }, R"({"alliance_id":77,"item":4001,"count":1,"point":50})" },
        { "store list", 16080, [](auto& t, auto cb) { t.net.GetAllianceStoreList(77, [cb](const std::vector<ApiShopItemVO>&) { cb(); }); },
            R"({"alliance_id":77})" },
        { "point history", 16083, [](auto& t, auto cb) { t.net.GetAllianceStoreTotalHistoryList(77, [cb](const std::vector<ApiAllianceShopVO>* l) { if (l) cb(); }); },
            R"({"alliance_id":77})" },
        { "buy history", 16084, [](auto& t, auto cb) { t.net.GetAllianceStoreBuyHistoryList(77, [cb](const std::vector<ApiAllianceShopBuyVO>&) { cb(); }); },
            R"({"alliance_id":77})" },
        { "gift list", 16100, [](auto& t, auto cb) { t.net.OnGetAllianceGiftList([cb](const std::vector<ApiAllianceGiftVO>&) { cb(); }); }, "{}" },
        { "clear a gift", 16102, [](auto& t, auto cb) { t.net.OnClearAllianceGift(701, [cb](const boost::json::value& v) { if (v.is_array()) cb(); }); },
            R"({"id":701})" },
        { "clear all gifts", 16103, [](auto& t, auto cb) { t.net.OnClearAllAllianceGift([cb](const boost::json::value& v) { if (v.is_array()) cb(); }); }, "{}" },
        { "research list", 16106, [](auto& t, auto cb) { t.net.AllianceResearchList(cb); }, "{}" },
        { "donation state", 16111, [](auto& t, auto cb) { t.net.AllianceResearchGetDonate(cb); }, "{}" },
        { "donate", 16107, [](auto& t, auto cb) { t.net.AllianceResearchDonate(1, 801, 2, 1, [cb](const std::vector<int32_t>&) { cb(); }); },
            R"({"type":1,"r_type":801,"to_level":2,"is_all":1})" },
        { "buy donations", 16108, [](auto& t, auto cb) { t.net.AllianceResearchBuyCount(2, cb); }, R"({"type":2})" },
        { "research", 16109, [](auto& t, auto cb) { t.net.AllianceResearchResearching(801, 2, cb); }, R"({"r_type":801,"to_level":2})" },
        { "recommend", 16110, [](auto& t, auto cb) { t.net.AllianceResearchSetRecommend(801, 1, cb); }, R"({"r_type":801,"r_status":1})" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        int calls = 0;
        // A failed ASSERT_TRUE leaves the whole test, so the rows after it do not run; the EXPECT
        // checks below let the loop go on.
        ASSERT_TRUE(Handled(c.code, [&] { c.call(*this, [&] { ++calls; }); }));
        EXPECT_EQ(Body(c.code), c.body);
        // Exactly one, so a callback run twice fails as well as one that is lost.
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(NetProxyAllianceHelpTest, AskingForHelpSeedsTheJobThenToastsWithTheHelpIcon)
{
    // The callback writes into the journal that also records the toast, which makes their relative
    // order part of the comparison.
    ASSERT_TRUE(Handled(16063, [&] { net.RequestTimeQuestHelp(5001, 77, [&] { journal->lines.push_back("callback"); }); }));
    EXPECT_EQ(journal->lines, (Lines { "toast toaster.alliancehelp.requesthelp | common_help", "callback" }));
    EXPECT_NE(Workers().find("5001"), std::string::npos) << Workers();
}

TEST_F(NetProxyAllianceHelpTest, OpeningAllGiftsReportsChangesAgainstTheCountsHeldBefore)
{
    // One 4001 is held beforehand so that a change can be told from a total: it ends at 4, a
    // change of 3, while 4002 was not held and its total of 1 is also its change.
    items->SeedPlayerItems(ZR::IdCounts { { "4001", 1 } });
    std::map<std::string, int32_t> changes;
    NetProxy::ResourceRises rises;
    ASSERT_TRUE(Handled(16099, [&] {
        net.OnOpenAllAllianceGift([&](const std::map<std::string, int32_t>& c) { changes = c; }, [&](const NetProxy::ResourceRises& r) { rises = r; });
    }));
    EXPECT_EQ(changes, (std::map<std::string, int32_t> { { "4001", 3 }, { "4002", 1 } }));
    EXPECT_EQ(rises, (NetProxy::ResourceRises { { 1, 51000 }, { 2, 50000 }, { 3, 20000 }, { 4, 10000 } }));
    EXPECT_EQ(Items(), "4001=4, 4002=1");

    server.SetReply(16099, "{}");
    // Filled with a dummy entry first, so the map can be empty afterwards only if the callback ran
    // and handed over an empty one. The resource callback is left out here, as it is optional.
    changes = { { "x", 1 } };
    ASSERT_TRUE(Handled(16099, [&] { net.OnOpenAllAllianceGift([&](const std::map<std::string, int32_t>& c) { changes = c; }); }));
    EXPECT_TRUE(changes.empty()) << "no inventory: an empty map";
    EXPECT_EQ(Items(), "4001=4, 4002=1");
}

TEST_F(NetProxyAllianceHelpTest, OpeningOneGiftCallsBackBeforeTheInventoryAndResourcesChange)
{
    items->SeedPlayerItems(ZR::IdCounts { { "4001", 1 } });
    Lines order;
    ASSERT_TRUE(Handled(16101, [&] {
        // Both callbacks record the state at the moment they run. The gift callback still sees one
        // 4001 and no food; the resource callback already sees food at 50500 and wood at 50000.
        // Code in the first callback therefore cannot count on the new totals.
        net.OnOpenAllianceGift(
            701, [&](const ReceiveOpenAllianceGiftVO&) { order.push_back("callback items " + Items() + " " + Resources()); },
            [&](const NetProxy::ResourceRises& r) { order.push_back("rises " + std::to_string(r.size()) + " " + Resources()); });
    }));
    EXPECT_EQ(order, (Lines { "callback items 4001=1 food 0 wood 0 gold 500", "rises 4 food 50500 wood 50000 gold 500" }));
    EXPECT_EQ(Items(), "4001=2");
}

TEST_F(NetProxyAllianceHelpTest, TheDonationsResourcesComeFromTheRewardsBeforeTheReplysOwn)
{
    struct Case {
        const char* name;
        const char* reply;
        int64_t food;
    };
    // The resources inside rewards are looked for first, and the reply's own are the fallback. The
    // second row shows that rewards holding just an inventory do not block the fallback, so food
    // becomes 20; in the last row both are present and 30 wins over 40.
    const Case cases[] = {
        { "no rewards: the reply's own", R"({"player_resource":{"food":10}})", 10 },
        { "rewards without resources: the reply's own", R"({"rewards":{"inventory":{"4001":1}},"player_resource":{"food":20}})", 20 },
        { "rewards with resources win", R"({"rewards":{"player_resource":{"food":30}},"player_resource":{"food":40}})", 30 },
        { "neither: still announced", "{}", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        server.SetReply(16107, c.reply);
        ASSERT_TRUE(Handled(16107, [&] { net.AllianceResearchDonate(1, 801, 2, 0); }));
        EXPECT_EQ(player->playerVO->food, c.food);
        // Counts this one line instead of comparing the whole journal, so other announcements a
        // row may cause do not matter.
        EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "alliance_research_change"), 1);
    }
}

TEST_F(NetProxyAllianceHelpTest, TheRankingCarriesTheAllianceOfTheMomentAndThePointHistoryHearsBackOnFailure)
{
    player->playerVO->setAllianceID(77);
    // The caller passes just the type; aid is read from the player when the request is made, hence
    // the 77 set above.
    ASSERT_TRUE(Handled(16112, [&] { net.RequestAllianceDonateRankList(1); }));
    EXPECT_EQ(Body(16112), R"({"type":1,"aid":77})");
    EXPECT_EQ(journal->lines, Lines { "UPDATE_DONATE_RANK_LIST" });

    // withList starts true so that false can come only from the callback being handed a null list.
    // The null pointer is how this request tells its caller of a failure, so callers have to test
    // it before use.
    bool heard = false, withList = true;
    server.SetError(16083, 9, "no", 1);
    net.GetAllianceStoreTotalHistoryList(77, [&](const std::vector<ApiAllianceShopVO>* list) {
        heard = true;
        withList = list != nullptr;
    });
    ASSERT_TRUE(Pump([&] { return heard; }));
    EXPECT_FALSE(withList);
}

TEST_F(NetProxyAllianceHelpTest, TheStoreHistoriesShowNoIndicatorButEitherReplyHidesTheViewsOne)
{
    for (int32_t code : { 16083, 16084 }) {
        SCOPED_TRACE(code);
        // Both codes share one mutex name, which is why a single indicator raised under that name
        // can be hidden by the reply to either request.
        EXPECT_EQ(NetIndicatorManager::getMutexName(code), "ALLIANCE_STORE_HISTORY");
        auto vo = Busy();
        NetIndicatorManager::Instance().ShowIndicator("ALLIANCE_STORE_HISTORY", vo);
        // Without this check the final one would also pass if the indicator had never been shown.
        ASSERT_TRUE(Showing(code));
        ASSERT_TRUE(Handled(code, [&] {
            if (code == 16083)
                net.GetAllianceStoreTotalHistoryList(77, [](const auto*) { });
            else
                net.GetAllianceStoreBuyHistoryList(77, [](const auto&) { });
        }));
        EXPECT_FALSE(Showing(code));
    }
}

}
}
