// The market check, reinforcement, VIP and push-switch requests through the devserver.
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "core/time/Settings.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Drives NetProxy calls against the devserver and compares what was sent with what the reply did.
// Notices and callbacks are written to one shared journal, so a single comparison proves both
// which of them ran and in what order.
class NetProxyMarketTest : public AllianceCatalogueTest {
public:
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        // The switches are static and outlive a test. Starting from zero means that a 1 found
        // later was written during the test that finds it.
        Settings::snsSwitch.fill(0);
    }
};

TEST_F(NetProxyMarketTest, EachRequestSendsItsKeysAndItsReplySeedsAndAnnouncesInOrder)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(NetProxyMarketTest&, std::function<void()>)> call;
        const char* body;
        Lines journal;
    };
    const Case cases[] = {
        { "market check", 13160,
            [](auto& t, auto cb) {
                // This callback takes four values, unlike the plain one the table passes in. It
                // writes them to the journal first and then calls cb, so the city line must come
                // before "callback".
                t.net.RequestCheckMarket(3003, [&t, cb](int32_t x, int32_t y, int64_t id, int32_t level) {
                    t.journal->lines.push_back("city " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(id) + " L" + std::to_string(level));
                    cb();
                });
            },
            R"({"target_pid":3003})", { "city 120,210 2009 L3", "callback" } },
        { "reinforcements", 13033, [](auto& t, auto) { t.net.RequestGetReinforceList(); }, "{}", { "UPDATE_REINFORCE_LIST" } },
        { "VIP status: the job, then the notice", 13170, [](auto& t, auto) { t.net.InitVIPConfig(); }, "{}", { "vip_worker_update" } },
        { "VIP start", 13171, [](auto& t, auto cb) { t.net.OnVIPStartItem(4002, 0, cb); }, R"({"item_id":4002,"gold":0})", { "resource_change", "vip_worker_update", "callback" } },
        { "VIP points", 13172, [](auto& t, auto cb) { t.net.OnVIPPointItem(4002, 10, 3, cb); }, R"({"item_id":4002,"gold":10,"item_count":3})",
            { "resource_change", "player_status_change", "callback" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        // Two rows ignore the callback they are given, the reinforcement list and the VIP status,
        // so "callback" is missing from their expected journals.
        ASSERT_TRUE(Handled(c.code, [&] { c.call(*this, [&] { journal->lines.push_back("callback"); }); }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
    }
}

// Rests on the fixture giving the player less than 501 gold. A refused request must also leave the
// callback unrun, or the caller would take the purchase as done.
TEST_F(NetProxyMarketTest, VipItemsShortOfGoldSendNothing)
{
    int calls = 0;
    EXPECT_EQ(SentBy([&] { net.OnVIPStartItem(4002, 501, [&] { ++calls; }); }), std::vector<int32_t> {});
    EXPECT_EQ(SentBy([&] { net.OnVIPPointItem(4002, 501, 1, [&] { ++calls; }); }), std::vector<int32_t> {});
    EXPECT_EQ(calls, 0);
}

TEST_F(NetProxyMarketTest, ThePushSwitchesSendOnlyTheKeysSetAndTheReplySeedsOnlyItsKeys)
{
    struct Case {
        const char* name;
        std::function<void(NetProxy&, std::function<void()>)> call;
        const char* body;
    };
    // A switch of -1 is left out of the body, while 0 is a real value and is sent. The second
    // number goes out as "alliance", the sixth as "event" and the seventh as "buff".
    const Case cases[] = {
        { "registration: nothing set", [](auto& n, auto cb) { n.OnSNSSettings("", -1, -1, -1, -1, -1, -1, -1, cb); }, "{}" },
        { "the endpoint", [](auto& n, auto cb) { n.OnSNSSettings("arn:dev", -1, -1, -1, -1, -1, -1, -1, cb); }, R"({"end_point":"arn:dev"})" },
        { "one switch", [](auto& n, auto cb) { n.OnSNSSettings("", -1, 0, -1, -1, -1, -1, -1, cb); }, R"({"alliance":0})" },
        { "events and bonus by their keys", [](auto& n, auto cb) { n.OnSNSSettings("", -1, -1, -1, -1, -1, 1, 1, cb); }, R"({"event":1,"buff":1})" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        ASSERT_TRUE(Handled(13180, [&] { c.call(net, [&] { ++calls; }); }));
        EXPECT_EQ(Body(13180), c.body);
        EXPECT_EQ(calls, 1);
    }
    // The switches follow the reply and not the request: the last row sent "buff":1, yet its slot,
    // index 6, ends at 0.
    EXPECT_EQ(Settings::snsSwitch, (std::array<int32_t, 7> { 1, 1, 1, 0, 1, 1, 0 }));

    // 7 is neither on nor off, so a slot the reply does not touch stays visible. The reply names
    // alliance and buff, so index 1 becomes 0, index 6 becomes 1 and the other five keep 7.
    Settings::snsSwitch.fill(7);
    server.SetReply(13180, R"({"alliance":0,"buff":1})");
    ASSERT_TRUE(Handled(13180, [&] { net.OnSNSSettings("", -1, -1, -1, -1, -1, -1, -1); }));
    EXPECT_EQ(Settings::snsSwitch, (std::array<int32_t, 7> { 7, 0, 7, 7, 7, 7, 1 }));

    server.SetReply(13180, "null");
    int calls = 0;
    ASSERT_TRUE(Handled(13180, [&] { net.OnSNSSettings("", -1, -1, -1, -1, -1, -1, -1, [&] { ++calls; }); }));
    EXPECT_EQ(calls, 0) << "a null reply changes nothing, calls nothing back";
    EXPECT_EQ(Settings::snsSwitch, (std::array<int32_t, 7> { 7, 0, 7, 7, 7, 7, 1 }));
}

}
}
