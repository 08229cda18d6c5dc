/*
 * Stores server mails through the message proxy and reads them back with plain SQL, so the table
 * itself is checked and not just the proxy's view of it. The database path depends on the current
 * kingdom and player, which the fixture sets before a test and the tests switch midway. Further
 * tests drive the database wrapper directly on its own files, covering bound values, duplicates
 * and failed opens. The last ones cover the unread count and the rally notices that wait in the
 * proxy until they are sent as notifications.
 */
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "game/war/RallyStatusNotication.h"
#include "core/records/ZRGameVO.h"
#include "core/storage/FileSystem.h"
#include "game/player/PlayerProxy.h"
#include "game/social/DbAccess.h"
#include "game/social/MessageProxy.h"
#include "net/records/MailRecords.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/LogCapture.h"
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A complete mail in which just the id, type and content vary. The type is 64 bits wide because a
// conversation's relation id, such as 10000000005, does not fit in 32. The default content is the
// Base64 text that the tests expect back as "hello".
ZRServer::ApiMessageVO Mail(int64_t id, int64_t type = 0, std::string content = "aGVsbG8=")
{
    ZRServer::ApiMessageVO mail;
    mail.id = id;
    mail.channel = 1;
    mail.type = type;
    mail.from_id = 1002;
    mail.from_name = "DevFriend";
    mail.from_icon = 2;
    mail.to_id = 1001;
    mail.to_name = "DevLord";
    mail.to_icon = 1;
    mail.title = "title " + std::to_string(id);
    mail.content = std::move(content);
    mail.reward_list = boost::json::parse(R"({"4001":2})");
    mail.send_time = 1767000000;
    mail.life_time = 1767600000;
    mail.reward_time = 5;
    mail.status = 0;
    return mail;
}

class MessageProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The kingdom id is static and outlives the test, so its value is kept here and put back
        // in TearDown.
        m_kid = ZRGameVO::kid;
        ZRGameVO::kid = 12;
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        player->playerVO->id = 1001;
        facade.RegisterProxy(mailbox);
    }
    void TearDown() override
    {
        // Runs while the temporary folder still exists, because the folder is a member and is
        // destroyed after TearDown.
        DbAccess::Clear();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(MessageProxy::NAME);
        facade.RemoveProxy(PlayerProxy::NAME);
        ZRGameVO::kid = m_kid;
    }
    // The path is worked out anew on each call, so after a test changes the kingdom the same
    // helpers read the other kingdom's file.
    std::shared_ptr<DbAccess> Db() const { return DbAccess::GetInstance(FileSystem::file_sqlite_msg(), DbAccess::MESSAGE); }
    int64_t Count() const
    {
        // A query without a value, as when no table has been made yet, gives -1 and so stays
        // distinct from an empty table's 0.
        auto v = Db()->ExecuteScalar("SELECT count(*) FROM messages");
        return v ? std::get<int64_t>(*v) : -1;
    }
    // Picks one of a few fixed statements by name and binds just the id. "row" joins ten columns
    // with '|' so that one comparison covers them all. An unlisted name, or an id that is not
    // stored, gives "none".
    std::string Column(int64_t id, std::string_view column) const
    {
        const DbAccess::Parameter at[] = { { "@id", id } };
        std::optional<DbAccess::Value> v;
        if (column == "content")
            v = Db()->ExecuteScalar("SELECT content FROM messages WHERE id = @id", at);
        else if (column == "reward")
            v = Db()->ExecuteScalar("SELECT reward FROM messages WHERE id = @id", at);
        else if (column == "title")
            v = Db()->ExecuteScalar("SELECT title FROM messages WHERE id = @id", at);
        else if (column == "row")
            v = Db()->ExecuteScalar("SELECT kid || '|' || category || '|' || type || '|' || rewardid || '|' || to_icon || '|' || from_icon || '|' "
                                    "|| created_at || '|' || life_time || '|' || reward_time || '|' || status FROM messages WHERE id = @id",
                at);
        if (!v)
            return "none";
        // Text comes back as it is and integers as decimal text, so callers always compare
        // strings.
        return std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::to_string(std::get<int64_t>(*v));
    }

    CoreTempFolder folder;
    LogCapture log;
    std::shared_ptr<PlayerProxy> player = std::make_shared<PlayerProxy>();
    std::shared_ptr<MessageProxy> mailbox = std::make_shared<MessageProxy>();

private:
    int32_t m_kid { 1 };
};

TEST_F(MessageProxyTest, ABatchIsStoredInTheKingdomAndPlayersDatabaseAsTheTableHoldsIt)
{
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(7), Mail(9, 10000000005) }));
    EXPECT_TRUE(std::filesystem::exists(folder.data / "kingdom_12" / "player_1001" / "ver02_message.sqdb"));
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Column(7, "content"), "hello") << "Base64 decoded";
    EXPECT_EQ(Column(7, "reward"), R"({"4001":2})");
    // Reads as kingdom 12, category 1, type 0, reward id 0, receiver icon 1, sender icon 2, sent
    // time, life time, reward time 5 and status 0.
    EXPECT_EQ(Column(7, "row"), "12|1|0|0|1|2|1767000000|1767600000|5|0");
    EXPECT_EQ(Column(9, "row"), "12|1|10000000005|0|1|2|1767000000|1767600000|5|0") << "a conversation keeps its relation id";
    // The key names the player first and the kingdom second, so each pair has its own highest id.
    EXPECT_EQ(mailbox->LocalMaxIdKey(), "ZRMessageMaxID_1001_12");
    EXPECT_EQ(mailbox->GetLocalMaxId(), 9);
}

TEST_F(MessageProxyTest, StoredMailsStayAsTheyAreAndTheHighestIdNeverGoesBack)
{
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(5), Mail(9) }));
    // The same id with another title: the first stored row must win. The batch ends with id 3,
    // below the stored 9, so a maximum taken from the latest mail would fall back to 3.
    auto again = Mail(9);
    again.title = "changed";
    ASSERT_TRUE(mailbox->InsertMessages({ again, Mail(3) }));
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Column(9, "title"), "title 9");
    EXPECT_EQ(mailbox->GetLocalMaxId(), 9);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << "a mail already stored is no failure";
}

TEST_F(MessageProxyTest, OutsideTextIsStoredAsItCameAndBadContentLeavesTheRestOfTheMail)
{
    auto quoted = Mail(4);
    // The quote and the SQL after it must end up as plain title text. Were the value pasted into
    // the statement, the title or the row count below would differ.
    quoted.title = "x'); DROP TABLE messages; --";
    quoted.reward_list = boost::json::parse("[1,2]");
    // The call still reports success with unreadable content in the batch: mail 6 keeps its row
    // and title, its content becomes empty, and the log gets a warning instead of an error.
    ASSERT_TRUE(mailbox->InsertMessages({ quoted, Mail(6, 0, "%%% not base64") }));
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Column(4, "title"), "x'); DROP TABLE messages; --");
    EXPECT_EQ(Column(4, "reward"), "") << "rewards that are no object are none";
    EXPECT_EQ(Column(6, "content"), "");
    EXPECT_EQ(Column(6, "title"), "title 6");
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "mail 6: its content is no Base64"));
}

TEST_F(MessageProxyTest, AnotherKingdomOrPlayerIsAnotherFileWithItsOwnHighestId)
{
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(7) }));
    ZRGameVO::kid = 13;
    // Nothing has been stored for kingdom 13 yet, so its highest id is 0 and not the 7 of kingdom
    // 12.
    EXPECT_EQ(mailbox->GetLocalMaxId(), 0);
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(2) }));
    EXPECT_TRUE(std::filesystem::exists(folder.data / "kingdom_13" / "player_1001" / "ver02_message.sqdb"));
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(mailbox->GetLocalMaxId(), 2);
    ZRGameVO::kid = 12;
    // Back in kingdom 12 the value is still 7, so the smaller id 2 stored in between went to a key
    // of its own.
    EXPECT_EQ(mailbox->GetLocalMaxId(), 7);
}

TEST_F(MessageProxyTest, AMailRecordFromAServerMailCopiesEveryPartItShows)
{
    auto mail = Mail(11, 10000000005);
    // Builds the client record straight from the server mail, without going through the database,
    // which is why the count further down is -1.
    auto vo = mailbox->GenerateData(mail);
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->id, 11);
    EXPECT_EQ(vo->kid, 12);
    EXPECT_EQ(vo->type, 10000000005);
    // A relation id is folded into one content kind: 10000000005 gives 6. The two smaller values,
    // 9999999999 and 7, are returned unchanged, so the former pins the upper end of the ordinary
    // types.
    EXPECT_EQ(ZRClient::MessageContentVO::ContentKind(vo->type), 6);
    EXPECT_EQ(ZRClient::MessageContentVO::ContentKind(9999999999), 9999999999);
    EXPECT_EQ(ZRClient::MessageContentVO::ContentKind(7), 7);
    EXPECT_EQ(vo->title(), "title 11");
    EXPECT_EQ(vo->contentText(), "hello");
    EXPECT_EQ(vo->reward_list(), (std::map<std::string, int32_t> { { "4001", 2 } }));
    // The icons are numbers in the server mail but strings in the client record.
    EXPECT_EQ(vo->from_icon, "2");
    EXPECT_EQ(vo->to_icon, "1");
    EXPECT_EQ(vo->from_name, "DevFriend");
    EXPECT_EQ(vo->created_at, 1767000000);
    EXPECT_EQ(vo->life_time, 1767600000);
    EXPECT_EQ(vo->reward_time, 5);
    EXPECT_TRUE(vo->isNew());
    EXPECT_TRUE(vo->hasCollect());
    EXPECT_EQ(Count(), -1) << "nothing stored";

    // The reward is still an object here, but its amount is text instead of a number. The record
    // is made all the same and simply has no reward.
    mail.reward_list = boost::json::parse(R"({"4001":"many"})");
    EXPECT_FALSE(mailbox->GenerateData(mail)->hasReward()) << "rewards of another shape are none";
}

TEST(DbAccess, ValuesAreBoundRowsBreakingTheUniqueIndexAreDuplicatesAndMismatchesRunNothing)
{
    CoreTempFolder folder;
    const std::string path = (folder.data / "t.sqdb").string();
    auto db = DbAccess::GetInstance(path, "test");
    EXPECT_EQ(DbAccess::GetInstance(path, "test"), db) << "one connection a kind while it is open";
    static constexpr DbAccess::Column columns[] = { { "id", "integer" }, { "name", "text" } };
    ASSERT_TRUE(db->CreateTable("t", columns));
    ASSERT_TRUE(db->ExecuteNonQuery("CREATE UNIQUE INDEX IF NOT EXISTS index_on_t_id ON t (id)"));
    // The text equals a parameter's name on purpose. Reading back "@id" shows that it was bound as
    // a value and not taken for a placeholder.
    const std::array<DbAccess::Value, 2> row { int64_t { 1 }, std::string("@id") };
    EXPECT_EQ(db->InsertIntoSpecific("t", columns, row), DbAccess::Insert::Stored);
    // The unique index on id turns the second insert down, and this is reported as Duplicate,
    // apart from Failed, so that callers can treat a repeat as harmless.
    EXPECT_EQ(db->InsertIntoSpecific("t", columns, row), DbAccess::Insert::Duplicate);
    // One value for two columns fails before any row is written, so the count below stays at 1.
    const std::array<DbAccess::Value, 1> half { int64_t { 2 } };
    EXPECT_EQ(db->InsertIntoSpecific("t", columns, half), DbAccess::Insert::Failed);
    EXPECT_EQ(std::get<int64_t>(*db->ExecuteScalar("SELECT count(*) FROM t")), 1);
    EXPECT_EQ(std::get<std::string>(*db->ExecuteScalar("SELECT name FROM t")), "@id");
    // A query that matches no row gives an empty result, the same as one that cannot run, as on
    // the missing table below.
    EXPECT_FALSE(db->ExecuteScalar("SELECT name FROM t WHERE id = 5"));

    // Closing ends the sharing for this kind: the next GetInstance for "test" makes a new
    // connection and takes the new path.
    db->CloseSqlConnection();
    const std::string other = (folder.data / "u.sqdb").string();
    auto reopened = DbAccess::GetInstance(other, "test");
    EXPECT_NE(reopened, db);
    EXPECT_EQ(reopened->Path(), other);
    EXPECT_FALSE(reopened->ExecuteScalar("SELECT count(*) FROM t")) << "the other file has no table";
    DbAccess::Clear();
}

TEST(DbAccess, AFileThatCannotBeOpenedIsAnErrorAndStatementsOnItFail)
{
    CoreTempFolder folder;
    LogCapture log;
    // The parent folder does not exist, so SQLite cannot create the file. The caller still gets an
    // object, and must ask IsOpen to learn that it is unusable.
    auto db = DbAccess::GetInstance((folder.data / "missing" / "x.sqdb").string(), "test");
    EXPECT_FALSE(db->IsOpen());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "DbAccess Exception: "));
    EXPECT_FALSE(db->ExecuteNonQuery("CREATE TABLE x (id integer)"));
    DbAccess::Clear();
}

TEST_F(MessageProxyTest, TheUnreadCountLeavesOutReadMailsAndThePlayersOwn)
{
    // With nothing stored yet the count is 0, not an error.
    EXPECT_EQ(mailbox->GetAllUnReadMessageCount(), 0);
    // Four mails go in. Mail 2 is read (status 1) and mail 3 was sent by player 1001 itself, so 1
    // and 4 remain and the count is 2.
    auto read = Mail(2);
    read.status = 1;
    auto own = Mail(3);
    own.from_id = 1001;
    ASSERT_TRUE(mailbox->InsertMessages({ Mail(1), read, own, Mail(4) }));
    EXPECT_EQ(mailbox->GetAllUnReadMessageCount(), 2);
}

namespace {

// The rally notifications as "name | parts | whole notice".
class RallyLog final : public ZR::MVC::Mediator {
public:
    RallyLog() : Mediator("RallyLog") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        for (const char* name : { "rally_defend_startNotification", "rallyNotification", "fight_ice_failedNotification" })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) {
                // The cast gives access to the comma-separated parts and the whole notice, which
                // the base notification does not carry.
                auto rally = std::dynamic_pointer_cast<RallyStatusNotication>(n);
                std::string parts;
                for (const auto& p : rally->text)
                    parts += "[" + p + "]";
                lines.push_back(n->Name() + " | " + parts + " | " + rally->resString);
            });
        return interests;
    }
    std::vector<std::string> lines;
};

}

TEST_F(MessageProxyTest, RallyNoticesGatheredBeforeTheCityGoOutOnceAsRallyNotifications)
{
    // Hides the fixture's log capture of the same name for the rest of this test.
    auto log = std::make_shared<RallyLog>();
    ZR::MVC::Facade::Instance().RegisterMediator(log);
    // Three shapes of notice. With commas, the first part names the notification and every part is
    // passed on, the empty one included. A bare "rally" carries neither parts nor text, while
    // "fight_ice_failed" has no parts but keeps its whole text.
    mailbox->rallyNotices = { "rally_defend_start,,Bob", "rally", "fight_ice_failed" };
    mailbox->NotifyRallyInfo();
    EXPECT_EQ(log->lines, (std::vector<std::string> { "rally_defend_startNotification | [rally_defend_start][][Bob] | rally_defend_start,,Bob",
                              "rallyNotification |  | ", "fight_ice_failedNotification |  | fight_ice_failed" }));
    EXPECT_TRUE(mailbox->rallyNotices.empty());
    // A second gathering after the first send: the log must stay at three lines, because the proxy
    // sends such notices once in its life.
    mailbox->rallyNotices = { "rally" };
    mailbox->NotifyRallyInfo();
    EXPECT_EQ(log->lines.size(), 3U) << "later calls do nothing";
    // The fixture's TearDown does not know this listener, so the test has to unregister it itself.
    ZR::MVC::Facade::Instance().RemoveMediator("RallyLog");
}

}
