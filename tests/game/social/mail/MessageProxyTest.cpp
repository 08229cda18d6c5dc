/*
 * Drives the mailbox against SQLite files on disk, one for each kingdom and player, and checks the
 * rows with direct SQL beside the mailbox's own answers. The highest stored id is kept outside the
 * database file and tells where the next sync starts, so many tests check that it moves only with
 * the mails: a key ahead of the rows would skip mails for good. Opening the store also checks its
 * schema version and its table of kept counts, which is why tests call NewMailbox after tampering
 * with a file. The last tests cover records made straight from server mails and rally notices sent
 * out as notifications.
 */
#include "tests/game/social/mail/MailStoreFixture.h"
#include "core/mvc/Mediator.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/social/mail/MessageContentType.h"
#include "game/war/RallyStatusNotication.h"
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace mailtest {
namespace {

using MessageProxyTest = MailStoreTest;

TEST_F(MessageProxyTest, ABatchIsStoredInTheKingdomAndPlayersDatabaseAsTheTableHoldsIt)
{
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(7), Mail(9, 10000000005) }));
    EXPECT_TRUE(std::filesystem::exists(folder.data / "kingdom_12" / "player_1001" / "ver02_message.sqdb"));
    EXPECT_EQ(Count(), 2);
    const DbAccess::Parameter seven[] = { { "@id", int64_t { 7 } } }, nine[] = { { "@id", int64_t { 9 } } };
    EXPECT_EQ(Text(Scalar("SELECT content FROM messages WHERE id = @id", seven)), "hello") << "Base64 decoded";
    EXPECT_EQ(Text(Scalar("SELECT reward FROM messages WHERE id = @id", seven)), R"({"4001":2})");
    // Ten columns are joined into one text so that one comparison covers them. In SQLite a NULL
    // operand makes the whole joined text NULL, so a column left unset would fail the check too.
    static constexpr SqlText ROW = "SELECT kid || '|' || category || '|' || type || '|' || rewardid || '|' || to_icon || '|' || from_icon || '|' "
                                   "|| created_at || '|' || life_time || '|' || reward_time || '|' || status FROM messages WHERE id = @id";
    EXPECT_EQ(Text(Scalar(ROW, seven)), "12|1|0|0|1|2|1767000000|1767600000|5|0");
    EXPECT_EQ(Text(Scalar(ROW, nine)), "12|1|10000000005|0|1|2|1767000000|1767600000|5|0") << "a conversation keeps its relation id";
    // The key carries the player id and then the kingdom, so the highest ids of two stores cannot
    // mix.
    EXPECT_EQ(mailbox->LocalMaxIdKey(), "ZRMessageMaxID_1001_12");
    EXPECT_EQ(mailbox->GetLocalMaxId(), 9);
}

TEST_F(MessageProxyTest, StoredMailsStayAsTheyAreAndTheHighestIdNeverGoesBack)
{
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(5), Mail(9) }));
    // Same id with another title and status: the row already stored has to win, or a mail sent
    // twice would lose its local state.
    auto again = Mail(9);
    again.title = "changed";
    again.status = 2;
    ASSERT_TRUE(mailbox->InsertMessages({ again, Mail(3) }));
    EXPECT_EQ(Count(), 3);
    const DbAccess::Parameter nine[] = { { "@id", int64_t { 9 } } };
    EXPECT_EQ(Text(Scalar("SELECT title FROM messages WHERE id = @id", nine)), "title 9");
    EXPECT_EQ(Status(9), "0");
    // The second batch also held the lower id 3, which is stored without pulling the key back from
    // 9.
    EXPECT_EQ(mailbox->GetLocalMaxId(), 9);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << "a mail already stored is no failure";
}

TEST_F(MessageProxyTest, OutsideTextIsStoredAsItCameAndBadContentLeavesTheRestOfTheMail)
{
    auto quoted = Mail(4);
    // The quote would end a string literal if the title were pasted into the SQL. It has to come
    // back letter for letter, with the table still there.
    quoted.title = "x'); DROP TABLE messages; --";
    // An array is valid JSON but not the object of ids and amounts that rewards need.
    quoted.reward_list = boost::json::parse("[1,2]");
    // "/29rww==" is the bytes FF 'o' 'k' C3: no UTF-8.
    ASSERT_TRUE(mailbox->InsertMessages({ quoted, Mail(6, 0, "%%% not base64"), Mail(8, 0, "/29rww==") }));
    EXPECT_EQ(Count(), 3);
    const DbAccess::Parameter four[] = { { "@id", int64_t { 4 } } }, six[] = { { "@id", int64_t { 6 } } }, eight[] = { { "@id", int64_t { 8 } } };
    EXPECT_EQ(Text(Scalar("SELECT title FROM messages WHERE id = @id", four)), "x'); DROP TABLE messages; --");
    EXPECT_EQ(Text(Scalar("SELECT reward FROM messages WHERE id = @id", four)), "") << "rewards that are no object are none";
    EXPECT_EQ(Text(Scalar("SELECT content FROM messages WHERE id = @id", six)), "");
    EXPECT_EQ(Text(Scalar("SELECT title FROM messages WHERE id = @id", six)), "title 6");
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "mail 6: its content is no Base64"));
    // FF and the lone lead byte C3 each become the replacement character U+FFFD, which is EF BF BD
    // in UTF-8; the "ok" between them stays.
    EXPECT_EQ(Text(Scalar("SELECT content FROM messages WHERE id = @id", eight)), "\xEF\xBF\xBDok\xEF\xBF\xBD");
    // Mails with unreadable content count as stored, so the key passes them and they are not
    // fetched again.
    EXPECT_EQ(mailbox->GetLocalMaxId(), 8);
}

TEST_F(MessageProxyTest, AnotherKingdomOrPlayerIsAnotherFileWithItsOwnHighestId)
{
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(7) }));
    ZRGameVO::kid = 13;
    // Kingdom 13 has no key yet and reads 0, so its first sync starts from the beginning whatever
    // kingdom 12 has reached.
    EXPECT_EQ(mailbox->GetLocalMaxId(), 0);
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(2) }));
    EXPECT_TRUE(std::filesystem::exists(folder.data / "kingdom_13" / "player_1001" / "ver02_message.sqdb"));
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(mailbox->GetLocalMaxId(), 2);
    ZRGameVO::kid = 12;
    EXPECT_EQ(mailbox->GetLocalMaxId(), 7);
}

TEST_F(MessageProxyTest, EveryOperationUsesTheFileOfThatMomentAndNothingLandsInTheOldOne)
{
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(1) }));
    EXPECT_EQ(mailbox->GetAllUnReadMessageCount(), 1);
    // The kingdom changes under a mailbox that already has a file open, with no new mailbox in
    // between. The path therefore has to be worked out again for each operation.
    ZRGameVO::kid = 13;
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(2) }));
    EXPECT_EQ(Count(), 1) << "the new kingdom's file";
    const DbAccess::Parameter two[] = { { "@id", int64_t { 2 } } };
    EXPECT_EQ(Text(Scalar("SELECT id FROM messages WHERE id = @id", two)), "2");
    ZRGameVO::kid = 12;
    EXPECT_EQ(Text(Scalar("SELECT id FROM messages WHERE id = @id", two)), "none") << "nothing landed in the old one";
}

TEST_F(MessageProxyTest, OneConnectionStaysOpenForTheMailboxsLifeWithItsStatementsPreparedOnce)
{
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(1), Mail(2, MessageContentType::SCOUT) }));
    // The same path gives the connection that the mailbox itself uses, so its state can be watched
    // from here.
    const auto db = DbAccess::GetInstance(FileSystem::file_sqlite_msg(), DBType::MESSAGE);
    ASSERT_TRUE(db->IsOpen()) << "left open after the batch";
    EXPECT_EQ(mailbox->GetAllUnReadMessageCount(), 2);
    // Taken after one insert and one count, so the statements of both are already in the number.
    const auto prepared = db->PreparedTexts().size();
    // Mail 2 is a scout report, so the type 0 list starts with one mail while the unread count
    // starts with two. Both grow by one a round: the last round sees 4 unread and 3 listed, then
    // adds the fourth.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mailbox->GetAllUnReadMessageCount(), 2 + i);
        EXPECT_EQ(mailbox->GetGroupedMessageListByType(0, 1).size(), 1u + static_cast<size_t>(i));
        EXPECT_TRUE(mailbox->InsertMessages({ Mail(3 + i) }));
    }
    EXPECT_EQ(mailbox->GetGroupedMessageListByType(0, 1).size(), 4u);
    EXPECT_EQ(DbAccess::GetInstance(FileSystem::file_sqlite_msg(), DBType::MESSAGE), db) << "the same connection throughout";
    EXPECT_EQ(db->PreparedTexts().size(), prepared + 1) << "only the page's statement is new; nothing prepared twice";
    // The connection object is still used below, so removing the proxy has to close it rather than
    // wait for the object to go away.
    ZR::MVC::Facade::Instance().RemoveProxy(MessageProxy::NAME);
    EXPECT_FALSE(db->IsOpen()) << "closed with the mailbox";
}

TEST_F(MessageProxyTest, TheKeptCountsFollowEveryChangeOfTheRowsAndABatchThatFailsChangesNeither)
{
    using T = MessageContentType;
    // Three reports, one system mail already read, and two mails of one conversation, so that each
    // view tab used below has something to count.
    ASSERT_TRUE(mailbox->InsertMessages({ At(1, T::GATHERING, 10), At(2, T::GATHERING, 11, 0, 1001), At(3, T::SCOUT, 12), At(4, T::SYSTEM, 13, 2),
        At(5, 10000000001, 14), At(6, 10000000001, 15) }));
    // Zero means that the kept counts agree with a fresh count of the mails.
    EXPECT_EQ(KeptCountsAstray(), 0) << "stored";
    ASSERT_TRUE(mailbox->InsertMessages({ At(3, T::SCOUT, 12, 2), At(7, T::SCOUT, 16) }));
    EXPECT_EQ(KeptCountsAstray(), 0) << "a duplicate counts once";
    // Unread are 1, 2, 3 and 7. Mail 3 came again with status 2, but the stored row stayed unread,
    // and so must its count.
    EXPECT_EQ(mailbox->GetUnReadMessageCountByViewTab(MessageViewTab::REPORTS), 4);

    std::vector<ZRClient::MessageSummaryPtr> rows;
    // The rows filled here are passed on to ReadMessages and later to DeleteMessages, so both act
    // on the same reports.
    mailbox->GetSummaryListByViewTab(MessageViewTab::REPORTS, 10, 1, rows);
    mailbox->ReadMessages(rows);
    EXPECT_EQ(KeptCountsAstray(), 0) << "read";
    EXPECT_EQ(mailbox->GetUnReadMessageCountByViewTab(MessageViewTab::REPORTS), 0);
    mailbox->UpdateMessageStatus(5, 2);
    EXPECT_EQ(KeptCountsAstray(), 0) << "a status set";
    // Mail 6 is the one left unread in the conversation.
    EXPECT_EQ(mailbox->GetUnReadMessageCountByViewTab(MessageViewTab::MAILBOX), 1);
    mailbox->DeleteMessages(rows);
    EXPECT_EQ(KeptCountsAstray(), 0) << "deleted";
    EXPECT_EQ(mailbox->GetMessageCountByViewTab(MessageViewTab::REPORTS), 0);
    // This counts mails whether read or not, so mail 5 is still in it, and deleting the reports
    // did not touch the conversation.
    EXPECT_EQ(mailbox->GetMessageCountByType(10000000001), 2);

    // Triggers in the file keep the counts, so a plain INSERT from a connection that knows nothing
    // of the mailbox must move them as well.
    DbAccess other(FileSystem::file_sqlite_msg());
    {
        // Nothing commits this transaction, so the end of the block rolls back the mail and its
        // count together.
        auto writing = other.BeginTransaction();
        ASSERT_TRUE(other.ExecuteNonQuery("INSERT INTO messages (id, type, status) VALUES (100, 0, 0)"));
        EXPECT_EQ(mailtest::KeptCountsAstray(other), 0) << "counted in the writer's transaction";
    }
    other.CloseSqlConnection();
    EXPECT_EQ(KeptCountsAstray(), 0) << "both rolled back";
    // Mail 4 alone: row 100 went with the rollback.
    EXPECT_EQ(mailbox->GetMessageCountByViewTab(MessageViewTab::NEWS), 1);
}

TEST_F(MessageProxyTest, KeptCountsThatAreNotWholeAreCountedAgainFromTheMailsAtOpen)
{
    // Three kinds of damage: wrong numbers, missing rows, and a missing trigger. In the last the
    // numbers are still right, but the next insert would go uncounted, so it has to be noticed as
    // well.
    const std::function<bool(DbAccess&)> spoil[] = {
        [](DbAccess& db) { return db.ExecuteNonQuery("UPDATE message_counts SET cnt = cnt + 5"); },
        [](DbAccess& db) { return db.ExecuteNonQuery("DELETE FROM message_counts"); },
        [](DbAccess& db) { return db.ExecuteNonQuery("DROP TRIGGER message_counts_insert"); },
    };
    for (size_t i = 0; i < std::size(spoil); ++i) {
        SCOPED_TRACE(i);
        // Each kind of damage starts from an emptied store, so the counts expected below are the
        // same in all three rounds.
        mailbox->CleanMessageDB();
        NewMailbox();
        ASSERT_TRUE(mailbox->InsertMessages({ Mail(1), Mail(2) }));
        {
            DbAccess::Scope db(DbAccess::GetInstance(FileSystem::file_sqlite_msg(), DBType::MESSAGE));
            ASSERT_TRUE(spoil[i](*db));
        }
        // The counts are checked when the store is opened, so the damage is found by a new
        // mailbox.
        NewMailbox();
        // Cleared so that the warning looked for can only come from this opening.
        log.lines.clear();
        EXPECT_EQ(mailbox->GetMessageCountByType(0), 2);
        EXPECT_TRUE(log.Has(engine::LogType::Warning, "the kept mail counts are not whole"));
        // A further insert shows that the trigger is back, not merely that the numbers were put
        // right once.
        ASSERT_TRUE(mailbox->InsertMessages({ Mail(3) }));
        EXPECT_EQ(KeptCountsAstray(), 0);
        EXPECT_EQ(mailbox->GetAllUnReadMessageCount(), 3);
        EXPECT_EQ(mailbox->GetLocalMaxId(), 3) << "the mails and the key stay";
    }
}

TEST_F(MessageProxyTest, APlayerInTheTutorialStartsEachLifetimeOfTheMailboxWithNoMail)
{
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(1), Mail(2) }));
    // Any step short of FTE_DONE_STEP counts as being in the tutorial.
    player->playerVO->fte_step = 3;
    // The second round starts with mail 3 left by the first, and must empty the store again.
    for (int lifetime = 0; lifetime < 2; ++lifetime) {
        SCOPED_TRACE(lifetime);
        NewMailbox();
        EXPECT_EQ(mailbox->GetAllUnReadMessageCount(), 0) << "emptied at the first fetch";
        EXPECT_EQ(mailbox->GetLocalMaxId(), 0);
        // Stored after the first fetch has emptied the store, so it has to survive the next count
        // in the same lifetime.
        ASSERT_TRUE(mailbox->InsertMessages({ Mail(3) }));
        EXPECT_EQ(mailbox->GetAllUnReadMessageCount(), 1) << "and only then";
        EXPECT_EQ(mailbox->GetLocalMaxId(), 3);
    }
    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    NewMailbox();
    // The one mail is number 3 from the second round.
    EXPECT_EQ(mailbox->GetAllUnReadMessageCount(), 1) << "past the tutorial the store is kept";
}

TEST_F(MessageProxyTest, TheFileRecordsItsSchemaVersionAndOneItCannotUseIsMadeAgainFromTheServer)
{
    // Builds the tables by hand as they were before versions were stamped, where SQLite reads
    // user_version as 0. Mail 7 is put in to show afterwards whether the file was kept or made
    // again.
    const auto layout = [](DbAccess& db) {
        static constexpr DbAccess::Column columns[] = { { "id", "integer" }, { "kid", "integer" }, { "category", "integer" }, { "type", "integer" },
            { "title", "text" }, { "content", "text" }, { "reward", "text" }, { "rewardid", "integer" }, { "to_id", "integer" }, { "to_name", "text" },
            { "to_icon", "text" }, { "from_id", "integer" }, { "from_name", "text" }, { "from_icon", "text" }, { "created_at", "integer" },
            { "life_time", "integer" }, { "reward_time", "integer" }, { "status", "integer" } };
        return db.CreateTable("messages", columns) && db.ExecuteNonQuery("CREATE UNIQUE INDEX IF NOT EXISTS index_on_messages_id ON messages (id)")
            && db.ExecuteNonQuery("CREATE INDEX IF NOT EXISTS index_on_messages_type ON messages (type)")
            && db.ExecuteNonQuery("CREATE INDEX IF NOT EXISTS index_on_messages_created_at ON messages (created_at)")
            && db.ExecuteNonQuery("INSERT INTO messages (id, type, status) VALUES (7, 0, 0)");
    };
    struct Case {
        const char* name;
        std::function<bool(DbAccess&)> file; // null: no file yet
        // Whether mail 7 and the key 7 are still there after opening.
        bool kept;
        // Text the error log must contain; null demands that no error is logged at all.
        const char* error;
    };
    const Case cases[] = {
        { "a new file is stamped", nullptr, false, nullptr },
        { "an unstamped file of the same layout is stamped", [&](DbAccess& db) { return layout(db); }, true, nullptr },
        { "version 1 gains the page index", [&](DbAccess& db) { return layout(db) && db.ExecuteNonQuery("PRAGMA user_version = 1"); }, true, nullptr },
        { "version 2 gains the kept counts, counted from its mails",
            [&](DbAccess& db) {
                // Version 2 already has the page index but no counts table, so only the last step
                // is left to run.
                return layout(db) && db.ExecuteNonQuery("CREATE INDEX index_on_messages_type_created_at ON messages (type, created_at, id)")
                    && db.ExecuteNonQuery("PRAGMA user_version = 2");
            },
            true, nullptr },
        { "a newer version is made again", [&](DbAccess& db) { return layout(db) && db.ExecuteNonQuery("PRAGMA user_version = 9"); }, false,
            "newer than this client's 3" },
        { "a failed step is made again",
            [&](DbAccess& db) {
                // SQLite keeps tables and indexes in one set of names, so a table with the index's
                // name makes the step from 1 to 2 fail.
                return layout(db) && db.ExecuteNonQuery("CREATE TABLE index_on_messages_type_created_at (x integer)")
                    && db.ExecuteNonQuery("PRAGMA user_version = 1");
            },
            false, "cannot be brought from version 1 to 2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mailbox->CleanMessageDB();
        NewMailbox();
        log.lines.clear();
        if (c.file) {
            // SQLite creates a missing file but not its folders, and the mailbox has not opened
            // the store yet.
            mailbox->CreateDirectory();
            DbAccess::Scope db(DbAccess::GetInstance(FileSystem::file_sqlite_msg(), DBType::MESSAGE));
            ASSERT_TRUE(c.file(*db));
            // Set to match mail 7, so that a key left behind by a store made again would show as 7
            // instead of 0.
            mailbox->SetLocalMaxId(7);
        }
        // This first query opens the file, so the version check and any upgrade steps run here.
        EXPECT_EQ(mailbox->GetMessageCountByType(0), c.kept ? 1 : 0);
        EXPECT_EQ(mailbox->GetLocalMaxId(), c.kept ? 7 : 0) << "a store made again syncs from the start";
        EXPECT_EQ(Text(Scalar("PRAGMA user_version")), "3");
        // All starting points must end with the same five indexes; names are sorted first so that
        // the joined text does not depend on the order of creation.
        EXPECT_EQ(Text(Scalar("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name)")),
            "index_on_message_counts index_on_messages_created_at index_on_messages_id index_on_messages_type index_on_messages_type_created_at");
        EXPECT_EQ(KeptCountsAstray(), 0);
        if (c.error)
            EXPECT_TRUE(log.Has(engine::LogType::Error, c.error));
        else
            EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    }
}

TEST_F(MessageProxyTest, ALostFileWhoseKeySurvivesSyncsAgainFromTheMailsStored)
{
    // The file vanishes once under a mailbox that has it open and once before a new one opens it.
    // The key lives elsewhere and still says 9 in both rounds.
    for (const bool restart : { false, true }) {
        SCOPED_TRACE(restart ? "lost before the next start" : "lost while the client runs");
        ASSERT_TRUE(mailbox->InsertMessages({ Mail(4), Mail(9) }));
        ASSERT_EQ(mailbox->GetLocalMaxId(), 9);
        ASSERT_TRUE(std::filesystem::remove(FileSystem::file_sqlite_msg()));
        if (restart)
            NewMailbox();
        EXPECT_EQ(mailbox->GetAllUnReadMessageCount(), 0);
        EXPECT_EQ(mailbox->GetLocalMaxId(), 0) << "the key goes with the new table, so no mail is skipped for good";
        // The server sends the same mails again, and with the key back at 0 they are stored as
        // new.
        ASSERT_TRUE(mailbox->InsertMessages({ Mail(4), Mail(9) }));
        EXPECT_EQ(Count(), 2);
        EXPECT_EQ(mailbox->GetLocalMaxId(), 9);
    }
}

TEST_F(MessageProxyTest, AFileThatIsNoDatabaseFailsTheBatchWithItsReasonAndTheKeyStays)
{
    mailbox->CreateDirectory();
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before SQLite reads them.
    std::ofstream(FileSystem::file_sqlite_msg()) << std::string(600, '#');
    mailbox->SetLocalMaxId(5);
    EXPECT_FALSE(mailbox->InsertMessages({ Mail(7) }));
    // Unlike a lost file, an unreadable one does not reset the key; it stays at 5, since nothing
    // of the batch was stored.
    EXPECT_EQ(mailbox->GetLocalMaxId(), 5);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "file is not a database"));
    // Reads on the broken file give zero and an empty list, so callers need no error path of their
    // own.
    EXPECT_EQ(mailbox->GetAllUnReadMessageCount(), 0);
    EXPECT_TRUE(mailbox->GetGroupedMessageListByType(0, 1).empty());
}

TEST_F(MessageProxyTest, ABatchAnotherConnectionHoldsTheLockOnIsAskedForAgainAndWhatStoredStays)
{
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(1) }));
    DbAccess other(FileSystem::file_sqlite_msg());
    {
        auto writing = other.BeginTransaction();
        // The insert makes sure the other connection holds the write lock, even if beginning the
        // transaction did not take it yet.
        ASSERT_TRUE(other.ExecuteNonQuery("INSERT INTO messages (id) VALUES (100)"));
        EXPECT_FALSE(mailbox->InsertMessages({ Mail(2), Mail(3) }));
        // The key stays at 1, so the next sync asks for mails 2 and 3 again.
        EXPECT_EQ(mailbox->GetLocalMaxId(), 1);
        EXPECT_TRUE(log.Has(engine::LogType::Error, "database is locked"));
    }
    other.CloseSqlConnection();
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(2), Mail(3) }));
    // Mails 1, 2 and 3; row 100 was rolled back at the end of the block above.
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(mailbox->GetLocalMaxId(), 3);
}

TEST_F(MessageProxyTest, AMailRecordFromAServerMailCopiesEveryPartItShowsAndATypeWithoutAClassGivesNone)
{
    // The type is a relation id: the record is made as a private mail but keeps the full id as its
    // type.
    auto mail = Mail(11, 10000000005);
    auto vo = mailbox->GenerateData(mail);
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->id, 11);
    EXPECT_EQ(vo->kid, 12);
    EXPECT_EQ(vo->type, 10000000005);
    // The qualified call goes round the override and reads the title as the server sent it.
    EXPECT_EQ(vo->ZRClient::MessageContentVO::title(), "title 11");
    EXPECT_EQ(vo->title(), "DevFriend") << "a private mail is titled with the other party";
    EXPECT_EQ(vo->contentText(), "hello");
    EXPECT_EQ(vo->reward_list(), (std::map<std::string, int32_t> { { "4001", 2 } }));
    EXPECT_EQ(vo->from_icon, "2");
    EXPECT_EQ(vo->to_icon, "1");
    EXPECT_EQ(vo->from_name.Raw(), "DevFriend");
    EXPECT_EQ(vo->created_at, 1767000000);
    EXPECT_EQ(vo->life_time, 1767600000);
    EXPECT_EQ(vo->reward_time, 5);
    EXPECT_TRUE(vo->isNew());
    EXPECT_TRUE(vo->hasCollect());
    // Count gives -1 as there is no table to count: making a record does not even create the
    // store.
    EXPECT_EQ(Count(), -1) << "nothing stored";

    // A text amount drops the rewards, but the record itself is still made.
    mail.reward_list = boost::json::parse(R"({"4001":"many"})");
    EXPECT_FALSE(mailbox->GenerateData(mail)->hasReward()) << "rewards of another shape are none";
    // A type may have a name, as the missed rally join does, and still have no record class, so
    // callers must be ready for null.
    for (int64_t type : { MessageContentType::ALLIANCE_RALLY_JOIN_MISSED, MessageContentType::MIN_PM_RELATION_ID, int64_t { 9 }, int64_t { -1 } }) {
        mail.type = type;
        EXPECT_FALSE(mailbox->GenerateData(mail)) << type;
    }
}

namespace {

// The rally notifications as "name | parts | whole notice".
class RallyLog final : public ZR::MVC::Mediator {
public:
    RallyLog() : Mediator("RallyLog") { }
    // Also listens for names that must not be sent, such as startUp and mainGame, so that a notice
    // which slips through shows up in lines. The handlers hold this object, so a test has to
    // remove the mediator when it is done.
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        for (const char* name : { "rally_defend_startNotification", "rally_attackNotification", "fight_ice_failedNotification", "rallyNotification",
                 "fight,iceNotification", "startUpNotification", "mainGameNotification", "startUp", "mainGame" })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) {
                auto rally = std::dynamic_pointer_cast<RallyStatusNotication>(n);
                // Parts are put in brackets so that an empty one still shows, as in [a][][b].
                std::string parts;
                for (const auto& p : rally->text)
                    parts += "[" + p.Raw() + "]";
                lines.push_back(n->Name() + " | " + parts + " | " + rally->resString);
            });
        return interests;
    }
    std::vector<std::string> lines;
};

}

TEST_F(MessageProxyTest, RallyNoticesGatheredBeforeTheCityGoOutOnceAsRallyNotifications)
{
    auto rallies = std::make_shared<RallyLog>();
    ZR::MVC::Facade::Instance().RegisterMediator(rallies);
    // One notice for each way of sending: split into parts, with neither parts nor text, and with
    // its whole text only.
    mailbox->uiNotifies = { "rally_defend_start,,Bob", "rally_attack", "fight_ice_failed" };
    mailbox->NotifyRallyInfo();
    // The notification is named after the first part plus "Notification". The text is split at
    // commas and keeps empty parts, so "rally_defend_start,,Bob" gives three, the middle one
    // empty.
    EXPECT_EQ(rallies->lines, (std::vector<std::string> { "rally_defend_startNotification | [rally_defend_start][][Bob] | rally_defend_start,,Bob",
                                  "rally_attackNotification |  | ", "fight_ice_failedNotification |  | fight_ice_failed" }));
    EXPECT_TRUE(mailbox->uiNotifies.empty());
    EXPECT_TRUE(mailbox->isSendUiNotifies);
    // The flag set by the first call blocks this one, although there is a notice waiting again.
    mailbox->uiNotifies = { "rally_attack" };
    mailbox->NotifyRallyInfo();
    EXPECT_EQ(rallies->lines.size(), 3U) << "later calls do nothing";
    // The flag belongs to the mailbox, so a new one may send once more; the mediator stays
    // registered and goes on collecting.
    NewMailbox();
    mailbox->uiNotifies = { "rally_attack" };
    mailbox->NotifyRallyInfo();
    EXPECT_EQ(rallies->lines.size(), 4U) << "once a lifetime of the mailbox";
    // The facade is shared by all tests in the process, so a mediator left registered would go on
    // listening in later ones.
    ZR::MVC::Facade::Instance().RemoveMediator("RallyLog");
}

// The notice is server text: it names a notification only from the rally kinds.
TEST_F(MessageProxyTest, ANoticeOfNoRallyKindIsDroppedWithAWarning)
{
    auto rallies = std::make_shared<RallyLog>();
    ZR::MVC::Facade::Instance().RegisterMediator(rallies);
    // Known kinds are matched whole: "rally" and "rallymainGame" fail although they begin like
    // real kinds, and the empty text fails too.
    for (const char* notice : { "startUp", "mainGame", "rally", "rally,x,y", "fight,ice", "rallymainGame", "" }) {
        SCOPED_TRACE(notice);
        // Hides the fixture's log, so the count of warnings starts from zero for each notice.
        LogCapture log;
        mailbox->SendRallyNotification(notice);
        EXPECT_TRUE(rallies->lines.empty());
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << "one warning";
        EXPECT_TRUE(log.Has(engine::LogType::Warning, std::string("a rally notice of no known kind, dropped: \"") + notice + "\""));
    }
    ZR::MVC::Facade::Instance().RemoveMediator("RallyLog");
}

}
}
