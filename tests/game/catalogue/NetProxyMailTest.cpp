// Mail requests through the devserver: the body each sends, and what the world's reply
// does to the mailbox, the items and the player, in order; the sync into the mail database.
#include "tests/game/catalogue/SocialCatalogueFixture.h"
#include "net/records/MailRecords.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// A mail list reply of the ids from first to last.
std::string Mails(int64_t first, int64_t last)
{
    std::string list;
    for (int64_t id = first; id <= last; ++id)
        list += (list.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(id) + R"(,"type":1,"title":"t","content":"aGk="})";
    return R"({"list":[)" + list + "]}";
}

class NetProxyMailTest : public SocialCatalogueTest {
public:
    int64_t Stored() const
    {
        auto db = DbAccess::GetInstance(FileSystem::file_sqlite_msg(), DbAccess::MESSAGE);
        auto count = db->ExecuteScalar("SELECT count(*) FROM messages");
        return count ? std::get<int64_t>(*count) : -1;
    }
    void InAlliance(const std::string& tag)
    {
        player->playerVO->setAllianceID(77);
        alliance->alliance->tag = tag;
    }
};

TEST_F(NetProxyMailTest, EachRequestSendsItsKeysAndItsReplyReachesTheModelsInOrder)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(NetProxyMailTest&)> call;
        std::string body;
        Lines journal;
        const char* items;
    };
    const Case cases[] = {
        { "a mail list: the record to the caller", 13131,
            [](auto& t) {
                t.net.OnRequestMessage(5, [&t](const ZRServer::ReceiveMessageVO& r) { t.Callback("callback " + std::to_string(r.list ? r.list->size() : 0)); });
            },
            R"({"message_id":5,"channel":-1})", { "callback 12" }, "4001=1, 4002=1" },
        { "one mail: its id text as a JSON string, the mail record to the caller", 13135,
            [](auto& t) {
                t.net.OnRequestSingleMessage("2", [&t](const ZRClient::MessageContentPtr& m) {
                    t.Callback("callback " + std::to_string(m->id) + " " + std::to_string(m->type) + " " + m->contentText());
                });
            },
            R"({"message_id":"2"})", { R"(callback 2 7 {"win":1})" }, "4001=1, 4002=1" },
        { "a mail of a player without an alliance: the text as it is, the toast", 13132, [](auto& t) { t.net.OnSendMessage(1002, "hi", true, t.Busy()); },
            R"({"to_id":1002,"title":"o","content":"hi"})", { "toast toaster.sendmessage.succ | common_tanhao", "message_dowload" }, "4001=1, 4002=1" },
        { "a mail of a player in an alliance: the tag behind the marker, no toast", 13132,
            [](auto& t) {
                t.InAlliance("ABC");
                t.net.OnSendMessage(1002, "hi", false);
            },
            R"({"to_id":1002,"title":"o","content":"hi{#&tag&#}ABC"})", { "message_dowload" }, "4001=1, 4002=1" },
        { "a gift: the caller before the inventory", 13139, [](auto& t) { t.net.OnSendGiftMessage(1002, 4002, 1, [&t] { t.Callback("callback"); }); },
            R"({"to_player":1002,"item_id":4002,"item_count":1})", { "callback", "player_item_change 4002=0" }, "4001=1" },
        { "marking read: message ids and types as arrays, channel 0", 13136, [](auto& t) { t.net.OnReadMessage({ 2, 10000000001 }, { 1 }, 2); },
            R"({"message_list":[2,10000000001],"group":[1],"set_status":2,"channel":0})", {}, "4001=1, 4002=1" },
        { "collecting rewards: the id as a number, the inventory, the callback", 13134,
            [](auto& t) { t.net.OnCollectMessageRewards(2, [&t] { t.Callback("callback"); }); }, R"({"message_id":2,"channel_id":0})",
            { "player_item_change 4001=2", "callback" }, "4001=2, 4002=1" },
        { "answering an invitation: the configuration, the new status to the caller", 16031,
            [](auto& t) { t.net.OnReplyInviteMessage(9001, 2, 5, [&t](int32_t status) { t.Callback("callback " + std::to_string(status)); }); },
            R"({"invite_id":9001,"status":2,"message_id":5})", { "player_status_change", "callback 2" }, "4001=1, 4002=1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        items->SeedPlayerItem(4001, 1);
        items->SeedPlayerItem(4002, 1);
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            journal->lines.clear();
        }));
        Settle(); // the mail a sent mail fetches
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(Items(), c.items);
        EXPECT_FALSE(Showing(c.code));
    }
}

TEST_F(NetProxyMailTest, TheSyncStoresTheMailsAboveTheHighestIdAndAsksAgainOnlyAfterAFullBatch)
{
    // 13130 starts it; the world's twelve mails are stored.
    ASSERT_TRUE(Handled(13131, [&] { net.InitMessageMaxId(); }));
    EXPECT_EQ(Body(13131), R"({"message_id":0,"channel":-1})");
    EXPECT_EQ(journal->lines, (Lines { "message_dowload" }));
    EXPECT_EQ(Stored(), 12);
    EXPECT_EQ(mailbox->GetLocalMaxId(), 13);

    struct Case {
        const char* name;
        std::string reply;
        Lines requests;
        int64_t key;
    };
    const Case cases[] = {
        { "19 mails: one request", Mails(14, 32), { R"(13131 {"message_id":13,"channel":-1})" }, 32 },
        { "20 mails: asked again above the new highest id", Mails(33, 52),
            { R"(13131 {"message_id":32,"channel":-1})", R"(13131 {"message_id":52,"channel":-1})" }, 52 },
        { "an empty list stores nothing", R"({"list":[]})", { R"(13131 {"message_id":52,"channel":-1})" }, 52 },
    };
    // The second request of the full batch gets the same 20 mails: the id does not move,
    // so the sync stops instead of asking for ever.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply(13131, c.reply);
        server.ClearReceived();
        const int before = handled[13131];
        mailbox->RequestMessages();
        ASSERT_TRUE(Pump([&] { return handled[13131] >= before + static_cast<int>(c.requests.size()); }));
        Settle();
        EXPECT_EQ(Requests(), c.requests);
        EXPECT_EQ(mailbox->GetLocalMaxId(), c.key);
    }
    EXPECT_EQ(Stored(), 51);
    EXPECT_EQ(log.Count("Unexpected Response: Server Returned Empty Message List !!!"), 1);
}

TEST_F(NetProxyMailTest, ASentMailWithNewMailFetchesIt)
{
    server.ClearReceived();
    ASSERT_TRUE(Handled(13131, [&] { net.OnSendMessage(1002, "hi", false); }));
    Settle();
    EXPECT_EQ(Requests(), (Lines { R"(13132 {"to_id":1002,"title":"o","content":"hi"})", R"(13131 {"message_id":0,"channel":-1})" }));
}

TEST_F(NetProxyMailTest, AFailedRewardCollectionIsHandledByItsServerCodeAndThenReachesTheCaller)
{
    struct Case {
        const char* name;
        int32_t errorType;
        Lines journal;
        size_t netErrors;
    };
    const Case cases[] = {
        { "an ordinary result code: only the code's handling and the caller", 1, { "alert alert.notice.paybuilding.time.notenough", "error" }, 0 },
        { "any other: the standard handling follows", 2, { "alert alert.notice.paybuilding.time.notenough", "error" }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetError(13134, 13053, "not enough", c.errorType);
        journal->lines.clear();
        capture->netErrors.clear();
        SentBy([&] { net.OnCollectMessageRewards(2, [&] { Callback("callback"); }, [&] { Callback("error"); }); });
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(capture->netErrors.size(), c.netErrors);
    }
}

TEST_F(NetProxyMailTest, TheMaxIdRequestsErrorCallbackDoesNothingSoOnlyOrdinaryCodesStayQuiet)
{
    for (int32_t errorType : { 1, 2 }) {
        SCOPED_TRACE(errorType);
        server.SetError(13130, 500, "busy", errorType);
        capture->netErrors.clear();
        EXPECT_EQ(SentBy([&] { net.InitMessageMaxId(); }), std::vector<int32_t> { 13130 });
        EXPECT_EQ(capture->netErrors.size(), errorType == 1 ? 0u : 1u);
    }
}

}
}
