// Mail requests through the devserver: the body each sends, and what the world's reply
// does to the mailbox, the items and the player, in order; the sync into the mail database.
#include "tests/game/catalogue/SocialCatalogueFixture.h"
#include "net/records/MailRecords.h"
#include <algorithm>
#include "tests/game/social/mail/MailStoreFixture.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// A mail list reply of the ids from first to last.
std::string Mails(int64_t first, int64_t last)
{
    std::string list;
    // Both ends are included: Mails(47, 65) makes 19 mails and Mails(66, 85) a full batch of 20.
    for (int64_t id = first; id <= last; ++id)
        list += (list.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(id) + R"(,"type":1,"title":"t","content":"aGk="})";
    return R"({"list":[)" + list + "]}";
}

// Looks at a sync from both sides: the request bodies the server received, and the rows that ended
// up in the message database, read by direct queries instead of through the mailbox.
class NetProxyMailTest : public SocialCatalogueTest {
public:
    int64_t Stored() const
    {
        // Queries the database file itself, so mails held only in memory are not counted. The -1
        // for a query without a result keeps that case apart from an empty table, which gives 0.
        DbAccess::Scope db(DbAccess::GetInstance(FileSystem::file_sqlite_msg(), DBType::MESSAGE));
        auto count = db->ExecuteScalar("SELECT count(*) FROM messages");
        return count ? std::get<int64_t>(*count) : -1;
    }
    std::string Status(int64_t id) const
    {
        // Gives the status as text so that "none" can stand for a mail without a row, which is how
        // the tests check a deletion.
        DbAccess::Scope db(DbAccess::GetInstance(FileSystem::file_sqlite_msg(), DBType::MESSAGE));
        const DbAccess::Parameter at[] = { { "@id", id } };
        auto status = db->ExecuteScalar("SELECT status FROM messages WHERE id = @id", at);
        return status ? std::to_string(std::get<int64_t>(*status)) : "none";
    }
    // The 13131 requests the server got, their bodies.
    Lines Syncs() const
    {
        // Keeps the order of arrival, so a test can follow how the requested id moves from one
        // batch to the next.
        Lines out;
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd == 13131)
                out.push_back(r.body);
        return out;
    }
    // Runs a sync and waits for the requests it should send.
    void Sync(size_t requests)
    {
        // Forgets earlier requests, so Syncs() afterwards returns this sync's alone.
        server.ClearReceived();
        // The count of handled replies keeps running across syncs, so the target is relative to
        // its value before the start.
        const int before = handled[13131];
        mailbox->RequestMessages();
        // A failed ASSERT leaves only this helper, not the test that called it; the caller's own
        // checks still run.
        ASSERT_TRUE(Pump([&] { return handled[13131] >= before + static_cast<int>(requests); }));
        // The wait is satisfied by at least the given number. Settling gives an unwanted further
        // request time to arrive, where the comparison of Syncs() catches it.
        Settle();
    }
    // What the next sync brings: one mail.
    void OneNewMail() { server.SetReply(13131, Mails(1, 1)); }
    void InAlliance(const std::string& tag)
    {
        // The id on the player and the tag on the alliance are set together: a sent mail then ends
        // in the marker and this tag, while with alliance id 0 its text goes out unchanged.
        player->playerVO->setAllianceID(77);
        alliance->alliance->tag = tag;
    }
};

TEST_F(NetProxyMailTest, EachRequestSendsItsKeysAndItsReplyReachesTheModelsInOrder)
{
    // Like the login chest table, but with the items as the only model state compared; the journal
    // carries the rest.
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
                // Reports the size and first id of the batch. "20 from 5" shows that the list
                // starts at the requested id itself, not after it, which is why consecutive sync
                // batches overlap by one mail.
                t.net.OnRequestMessage(5, [&t](const ZRServer::ReceiveMessageVO& r) {
                    t.Callback("callback " + std::to_string(r.list ? r.list->size() : 0) + " from " + std::to_string(r.list ? r.list->front().id : 0));
                });
            },
            R"({"message_id":5,"channel":-1})", { "callback 20 from 5" }, "4001=1, 4002=1" },
        { "one mail: its id text as a JSON string, the mail record to the caller", 13135,
            [](auto& t) {
                // Only the first 16 characters of the text are compared, enough to see that the
                // content arrives in readable form.
                t.net.OnRequestSingleMessage("2", [&t](const ZRClient::MessageContentPtr& m) {
                    t.Callback("callback " + std::to_string(m->id) + " " + std::to_string(m->type) + " " + m->contentText().substr(0, 16));
                });
            },
            R"({"message_id":"2"})", { R"(callback 2 1 {"x":120,"y":340)" }, "4001=1, 4002=1" },
        { "a mail of a player without an alliance: the text as it is, the toast", 13132,
            [](auto& t) {
                // The player state is set inside the call because Reset() runs before it. The
                // one-mail reply is less than a full batch, so the sync that follows the sent mail
                // ends after one request.
                t.player->playerVO->setAllianceID(0);
                t.OneNewMail();
                t.net.OnSendMessage(1002, "hi", true, t.Busy());
            },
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
        // One of each item makes both directions visible: the gift uses up 4002, which then
        // vanishes from Items(), and the collected reward raises 4001 to 2.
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
    // 13130 starts it: the world's 46 mails come 20 at a time from the highest id held on
    // (that one again, which the store drops), and are stored together when the sync ends.
    server.ClearReceived();
    // The call sends 13130, but the wait is for 13131, the first mail list that follows from it.
    ASSERT_TRUE(Handled(13131, [&] { net.InitMessageMaxId(); }));
    ASSERT_TRUE(Pump([&] { return handled[13131] >= 3; }));
    Settle();
    // Asking from 0 brings 1 to 20, from 20 brings 20 to 39, and from 39 brings 39 to 46, only 8
    // mails, which ends the sync. The ids 20 and 39 come from mails received but not yet stored.
    EXPECT_EQ(Syncs(), (Lines { R"({"message_id":0,"channel":-1})", R"({"message_id":20,"channel":-1})", R"({"message_id":39,"channel":-1})" }));
    // One notification for the whole sync, not one for each of its three batches.
    EXPECT_EQ(journal->lines, (Lines { "message_dowload" }));
    EXPECT_EQ(Stored(), 46);
    EXPECT_EQ(mailbox->GetLocalMaxId(), 46);
    // The starting point for the case below that sends mail 5 again with status 2.
    EXPECT_EQ(Status(5), "0");

    // The key is the highest id the mailbox reports after the sync, and so the id the next sync
    // asks from.
    struct Case {
        const char* name;
        std::string reply;
        Lines requests;
        int64_t key;
    };
    // The cases build on one another, with no reset in between: the key goes from 46 to 65 to 85,
    // stays there, and ends at 86. Moving or removing one changes the request bodies expected of
    // those after it.
    const Case cases[] = {
        { "19 mails: one request", Mails(47, 65), { R"({"message_id":46,"channel":-1})" }, 65 },
        { "20 mails: asked again above the new highest id", Mails(66, 85),
            { R"({"message_id":65,"channel":-1})", R"({"message_id":85,"channel":-1})" }, 85 },
        // The second request of the full batch got the same 20 mails: the id did not move,
        // so the sync stopped instead of asking for ever.
        { "20 mails at or below the highest id: one request", Mails(66, 85), { R"({"message_id":85,"channel":-1})" }, 85 },
        { "a reply below the highest id leaves it", Mails(1, 3), { R"({"message_id":85,"channel":-1})" }, 85 },
        { "a stored mail sent again keeps its state", R"({"list":[{"id":5,"type":3,"status":2,"content":""}]})",
            { R"({"message_id":85,"channel":-1})" }, 85 },
        { "an empty list stores nothing", R"({"list":[]})", { R"({"message_id":85,"channel":-1})" }, 85 },
        // An id past the client's ids would be the key, and nothing newer asked for again.
        { "a mail id outside the ids is refused and never the key",
            R"({"list":[{"id":9223372036854775807,"type":1,"content":""},{"id":0,"type":1,"content":""},{"id":86,"type":1,"content":""}]})",
            { R"({"message_id":85,"channel":-1})" }, 86 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply(13131, c.reply);
        Sync(c.requests.size());
        EXPECT_EQ(Syncs(), c.requests);
        EXPECT_EQ(mailbox->GetLocalMaxId(), c.key);
    }
    // 46 mails from the first sync, then 19, 20 and 1 new ones make 86. The repeated mails, the
    // empty list and the refused ids add no rows.
    EXPECT_EQ(Stored(), 86);
    EXPECT_EQ(Status(5), "0");
    EXPECT_EQ(log.Count("MessageProxy: mail id 9223372036854775807 is outside the ids a mail can have, refused"), 1);
    EXPECT_EQ(log.Count("Unexpected Response: Server Returned Empty Message List !!!"), 1);
    // Full batches only: two in the first sync, two in the case that asks again, and one when the
    // same 20 mails come once more. The batches of 8, 19 and fewer do not count.
    EXPECT_EQ(log.Count("Message.list.Count ===== 20"), 5);
}

TEST_F(NetProxyMailTest, ABatchOnALockedFileIsAskedForAgainAtTheNextTriggerAndNothingIsLost)
{
    ASSERT_EQ(mailbox->GetAllUnReadMessageCount(), 0);
    {
        // A second connection with an open write transaction holds SQLite's write lock, so the
        // mailbox cannot store while this block lasts. The transaction is never committed: row 999
        // goes away with it, which is why 46 rows are expected later and not 47.
        DbAccess other(FileSystem::file_sqlite_msg());
        auto writing = other.BeginTransaction();
        ASSERT_TRUE(other.ExecuteNonQuery("INSERT INTO messages (id) VALUES (999)"));
        // All three batches are still requested, since the next id to ask from follows the mails
        // received, not those stored.
        Sync(3);
        EXPECT_EQ(Syncs().size(), 3u) << "the sync's mails are stored once it ends";
        EXPECT_EQ(mailbox->GetLocalMaxId(), 0) << "mails that did not store leave the key";
    }
    // With the lock gone and the key still 0, the sync starts over from the first mail and fetches
    // all three batches again.
    Sync(3);
    EXPECT_EQ(Syncs().size(), 3u);
    EXPECT_EQ(Stored(), 46);
    EXPECT_EQ(mailbox->GetLocalMaxId(), 46);
}

TEST_F(NetProxyMailTest, ReadingAndDeletingTellTheServerTheIdsAndTheGroupedTypes)
{
    using mailtest::At;
    const int32_t me = 1001;
    // Mails 1 and 2 share the grouped type 1, and only 2 is already read. Mail 3 is an unread
    // single, mail 4 a read single, and mail 5 an unread one of the player's own in a grouped
    // type.
    ASSERT_TRUE(mailbox->InsertMessages({ At(1, 1, 10), At(2, 1, 11, 2), At(3, 4, 12), At(4, 7, 13, 2), At(5, 16, 14, 0, me) }));
    // The row of a type's mails (the one mail of a single type).
    const auto row = [&](int64_t type) { return mailbox->GetGroupedSummaryByType(type); };
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string body; // "none": nothing sent
        Lines journal;
    };
    // Of the four rows in the first case only two are sent: type 1 as a group and mail 3 by its
    // id. Row 7 is already read and row 16 holds the player's own mail. The second case depends on
    // the first having marked rows 1 and 4.
    const Case cases[] = {
        { "a grouped row with unread mail of others, an unread and a read single, and a grouped row of the player's own",
            [&] { mailbox->ReadMessages({ row(1), row(4), row(7), row(16) }); },
            R"({"message_list":[3],"group":[1],"set_status":2,"channel":0})", { "message_read" } },
        { "rows already read send nothing", [&] { mailbox->ReadMessages({ row(1), row(4), row(16) }); }, "none", {} },
        { "a grouped row is deleted by its type", [&] { mailbox->DeleteMessages({ row(1) }); },
            R"({"message_list":[],"group":[1],"set_status":-1,"channel":0})", { "message_delete" } },
        { "a single one by its id", [&] { mailbox->DeleteMessages({ row(7) }); }, R"({"message_list":[4],"group":[],"set_status":-1,"channel":0})",
            { "message_delete" } },
        { "no rows still sends", [&] { mailbox->DeleteMessages({}); }, R"({"message_list":[],"group":[],"set_status":-1,"channel":0})",
            { "message_delete" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a case that sends nothing would find the body of the case before it instead
        // of "none".
        server.ClearReceived();
        journal->lines.clear();
        c.call();
        Settle();
        EXPECT_EQ(Body(13136), c.body);
        EXPECT_EQ(journal->lines, c.journal);
    }
    // Mails 1 and 2 go together because their row was deleted by type, mail 4 by its id. Mail 3
    // was only read, so it stays with status 2.
    EXPECT_EQ(Status(1), "none");
    EXPECT_EQ(Status(2), "none");
    EXPECT_EQ(Status(3), "2");
    EXPECT_EQ(Status(4), "none");
    EXPECT_EQ(Status(5), "0") << "the player's own mail is not marked";
    EXPECT_EQ(mailbox->ids_to_read, std::vector<int64_t> {});
}

TEST_F(NetProxyMailTest, ASentMailWithNewMailFetchesIt)
{
    // Without an alliance the text goes as it is.
    player->playerVO->setAllianceID(0);
    server.SetReply(13131, Mails(1, 1));
    server.ClearReceived();
    // Waits for the mail list and not for the sent mail's own reply, since the fetch that the
    // sending sets off is what is tested. It asks from 0 because nothing is stored yet.
    ASSERT_TRUE(Handled(13131, [&] { net.OnSendMessage(1002, "hi", false); }));
    Settle();
    EXPECT_EQ(Requests(), (Lines { R"(13132 {"to_id":1002,"title":"o","content":"hi"})", R"(13131 {"message_id":0,"channel":-1})" }));
}

TEST_F(NetProxyMailTest, ATypedReservedMarkerIsRemovedBeforeTheClientAddsItsOwn)
{
    InAlliance("TAG");
    // The last two hide one marker inside another: taking {#&vip&#} out of the first leaves
    // {#&vip&#} again, and taking &lang= out of "&sv&lang=r=" leaves &svr=. Removing each marker
    // once in a single pass would not be enough, so the removal has to go on until none is left.
    for (const char* marker : { "{#&bc&#}", "{#&vip&#}", "{#&i18&#}", "&svr=", "&lang=", "{#&tag&#}", "{#&v{#&vip&#}ip&#}", "&sv&lang=r=" }) {
        SCOPED_TRACE(marker);
        server.ClearReceived();
        ASSERT_TRUE(Handled(13132, [&] { net.OnSendMessage(1002, std::string("hi") + marker + "there", false); }));
        Settle();
        // The mail list asked for after the last send may come in between: only the mail counts.
        Lines mails;
        for (const auto& r : Requests())
            if (r.starts_with("13132 "))
                mails.push_back(r);
        EXPECT_EQ(mails, (Lines { R"(13132 {"to_id":1002,"title":"o","content":"hithere{#&tag&#}TAG"})" }));
    }
}

TEST_F(NetProxyMailTest, AMailsWordsNeverReachTheLogGoingOutOrComingBack)
{
    // The reply carries the same "private words" as the mail sent below, so one count over the log
    // covers both directions; the title is checked separately.
    server.SetReply(13131, R"({"list":[{"id":1,"type":1,"title":"secret title","content":"private words"}]})");
    // Waiting for the mail list makes sure the incoming mail has been handled before the log is
    // searched.
    ASSERT_TRUE(Handled(13131, [&] { net.OnSendMessage(1002, "private words", false); }));
    Settle();
    const auto sent = log.Starting("--- Send ---");
    ASSERT_FALSE(sent.empty());
    // Shows that the packet was logged with its content masked. The counts of 0 below would also
    // hold if nothing had been logged at all.
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const std::string& l) { return l.find(R"("content":"***")") != std::string::npos; }));
    EXPECT_EQ(log.Count("private words"), 0);
    EXPECT_EQ(log.Count("secret title"), 0);
    EXPECT_GT(log.Count(R"("to_id":1002)"), 0) << "the rest of the packet stays readable";
}

TEST_F(NetProxyMailTest, AFailedRewardCollectionIsHandledByItsServerCodeAndThenReachesTheCaller)
{
    struct Case {
        const char* name;
        int32_t errorType;
        Lines journal;
        size_t netErrors;
    };
    // The server code is the same in both cases, and so is the journal: the code's own handling
    // first, then the caller's error callback. Only the error type differs, and with it whether a
    // net error is recorded.
    const Case cases[] = {
        { "an ordinary result code: only the code's handling and the caller", 1, { "alert alert.notice.paybuilding.time.notenough", "error" }, 0 },
        { "any other: the standard handling follows", 2, { "alert alert.notice.paybuilding.time.notenough", "error" }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetError(13134, 13053, "not enough", c.errorType);
        journal->lines.clear();
        capture->netErrors.clear();
        // The success callback writes to the journal too, so the exact comparison also shows that
        // it did not run.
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
        // Exactly one request goes out: after a failed 13130 no 13131 follows, so the sync does
        // not start.
        EXPECT_EQ(SentBy([&] { net.InitMessageMaxId(); }), std::vector<int32_t> { 13130 });
        // Type 1 records no net error, while type 2 still gets the standard handling although the
        // request has an error callback.
        EXPECT_EQ(capture->netErrors.size(), errorType == 1 ? 0u : 1u);
    }
}

}
}
