/*
 * Runs DbAccess against real database files in a temporary folder and checks what it leaves in
 * them. A test asks GetInstance for a connection by path and kind, or lets Seeded do so and fill a
 * two-row table, then runs statements. The outcome is read back through Rows, through the texts
 * the connection has prepared and through the captured log. Connections are shared by kind beyond
 * a single call, so the fixture clears them after each test.
 */
#include "game/social/mail/DbAccess.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Values are matched to columns by position, so this list and NAMES keep the same order and one
// list of values fits either.
constexpr DbAccess::Column COLUMNS[] = { { "id", "integer" }, { "name", "text" } };
constexpr SqlText NAMES[] = { "id", "name" };

class DbAccessTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the connections are dropped while the
    // folder of their files still exists.
    void TearDown() override { DbAccess::Clear(); }

    // A fresh table t (id unique) holding 1=a and 2=b.
    std::shared_ptr<DbAccess> Seeded(const std::string& name)
    {
        // The name serves as both file name and kind, so tables seeded under different names never
        // share a connection.
        auto db = DbAccess::GetInstance((folder.data / (name + ".sqdb")).string(), name);
        EXPECT_TRUE(db->CreateTable("t", COLUMNS));
        // The column list declares no key, so this index alone makes id unique. Without it a
        // second id 1 would be stored instead of reported as a duplicate, and REPLACE would add a
        // row 2 instead of overwriting it.
        EXPECT_TRUE(db->ExecuteNonQuery("CREATE UNIQUE INDEX IF NOT EXISTS index_on_t_id ON t (id)"));
        for (auto row : { std::array<DbAccess::Value, 2> { int64_t { 1 }, std::string("a") }, { int64_t { 2 }, std::string("b") } })
            EXPECT_EQ(db->InsertIntoSpecific("t", COLUMNS, row), DbAccess::Insert::Stored);
        return db;
    }
    // Folds the table into one string, such as "1=a;2=b", with the inner select putting the rows
    // in id order first. SQLite's group_concat gives NULL over no rows, so an empty table comes
    // out as "", and so does a statement that failed.
    static std::string Rows(DbAccess& db)
    {
        auto v = db.ExecuteScalar("SELECT group_concat(id || '=' || name, ';') FROM (SELECT * FROM t ORDER BY id)");
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "";
    }
    // Looks for the exact statement text, spacing included. Closing the connection empties the
    // list, so ask while it is open.
    static bool Prepared(const DbAccess& db, const std::string& text)
    {
        const auto texts = db.PreparedTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    CoreTempFolder folder;
    LogCapture log;
};

TEST_F(DbAccessTest, TheRowFormsWriteTheirTextsAndBindEachValueUnderItsColumn)
{
    using Values = std::vector<DbAccess::Value>;
    // One statement form: the call to make, the exact SQL it has to prepare and the table it must
    // leave, starting from 1=a;2=b.
    struct Case {
        const char* name;
        std::function<bool(DbAccess&)> run;
        std::string text;
        std::string rows;
    };
    const Case cases[] = {
        { "insert",
            [](DbAccess& db) { return db.InsertIntoSpecific("t", COLUMNS, Values { int64_t { 3 }, std::string("c") }) == DbAccess::Insert::Stored; },
            "INSERT INTO t(id, name) VALUES (@id, @name)", "1=a;2=b;3=c" },
        { "replace", [](DbAccess& db) { return db.ReplaceSpecific("t", COLUMNS, Values { int64_t { 2 }, std::string("z") }); },
            "REPLACE INTO t(id, name) VALUES (@id, @name)", "1=a;2=z" },
        { "update with a condition",
            [](DbAccess& db) {
                // The condition's value has a name of its own, since @ with a column name is what
                // the row forms bind themselves.
                const DbAccess::Parameter which[] = { { "@which", int64_t { 1 } } };
                return db.UpdateIntoSpecific("t", std::span(NAMES).subspan(1), Values { std::string("x") }, Sql("id = @which"), which);
            },
            "UPDATE t SET name=@name WHERE id = @which", "1=x;2=b" },
        { "update with no condition: every row",
            [](DbAccess& db) { return db.UpdateIntoSpecific("t", std::span(NAMES).subspan(1), Values { std::string("x") }); },
            "UPDATE t SET name=@name", "1=x;2=x" },
        { "update of two columns",
            [](DbAccess& db) {
                // Here @id is already taken by the new id 5, while @which picks the old row 2.
                // With one shared name the condition would look for id 5 and change nothing; as it
                // is, 2=b becomes 5=e.
                const DbAccess::Parameter which[] = { { "@which", int64_t { 2 } } };
                return db.UpdateIntoSpecific("t", NAMES, Values { int64_t { 5 }, std::string("e") }, Sql("id = @which"), which);
            },
            "UPDATE t SET id=@id, name=@name WHERE id = @which", "1=a;5=e" },
        { "delete by one column", [](DbAccess& db) { return db.DeleteIntoSpecific("t", std::span(NAMES).first(1), Values { int64_t { 1 } }); },
            "DELETE FROM t WHERE id = @id", "2=b" },
        { "delete by two columns", [](DbAccess& db) { return db.DeleteIntoSpecific("t", NAMES, Values { int64_t { 2 }, std::string("b") }); },
            "DELETE FROM t WHERE id = @id and name = @name", "1=a" },
        { "delete with a condition appended as it is",
            [](DbAccess& db) {
                // This condition follows the column test directly, so it has to bring its own
                // leading space and OR. Ids 1 and 2 both match, which leaves the table empty.
                const DbAccess::Parameter other[] = { { "@other", int64_t { 2 } } };
                return db.DeleteIntoSpecific("t", std::span(NAMES).first(1), Values { int64_t { 1 } }, Sql(" OR id = @other"), other);
            },
            "DELETE FROM t WHERE id = @id OR id = @other", "" },
    };
    // Numbers the files forms0, forms1 and so on, so that no case starts from rows changed by the
    // case before it.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto db = Seeded("forms" + std::to_string(n++));
        EXPECT_TRUE(Prepared(*db, "CREATE TABLE IF NOT EXISTS t (id integer, name text)"));
        EXPECT_TRUE(c.run(*db));
        EXPECT_TRUE(Prepared(*db, c.text)) << c.text;
        EXPECT_EQ(Rows(*db), c.rows);
    }
    // Counted over the whole loop, so an error logged while seeding would show up here too.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(DbAccessTest, IdsAndTypesAboveTwoToTheThirtyOneCompareAsNumbersHoweverTheyAreBound)
{
    auto db = Seeded("numbers");
    // The text form lands as an integer in an integer column, as the numbers do.
    for (DbAccess::Value id : { DbAccess::Value(int64_t { 10000000000 }), DbAccess::Value(std::string("4000000000")),
             DbAccess::Value(int64_t { 9999999999 }), DbAccess::Value(int64_t { 3000000000 }) })
        ASSERT_EQ(db->InsertIntoSpecific("t", COLUMNS, std::array<DbAccess::Value, 2> { id, std::string("n") }), DbAccess::Insert::Stored);
    // The bound is 2 to the 31st, once as a number and once as text. SQLite ranks any integer
    // below any text, so unless the integer column turns the text into a number no row would pass.
    // Compared as text, 10000000000 would fall below 2147483648 and be lost.
    for (DbAccess::Value above : { DbAccess::Value(int64_t { 2147483648 }), DbAccess::Value(std::string("2147483648")) }) {
        const DbAccess::Parameter at[] = { { "@above", above } };
        auto reader = db->ExecuteQuery(Sql("SELECT id FROM t WHERE id > @above ORDER BY id"), at);
        std::string ids;
        while (reader.Read())
            ids += std::to_string(reader.GetInt64("id")) + " ";
        // Read returns false both at the end of the rows and on an error, so the loop's end alone
        // does not show that the query worked.
        EXPECT_FALSE(reader.Failed());
        EXPECT_EQ(ids, "3000000000 4000000000 9999999999 10000000000 ");
    }
}

TEST_F(DbAccessTest, AUniqueConflictIsADuplicateSilentlyAndMismatchedListsRunNothing)
{
    using Values = std::vector<DbAccess::Value>;
    auto db = Seeded("failures");
    // Stored, Duplicate and Failed are separate results, so a caller can tell a row that is
    // already there from a broken statement. The row kept is the first one, 1=a.
    EXPECT_EQ(db->InsertIntoSpecific("t", COLUMNS, Values { int64_t { 1 }, std::string("again") }), DbAccess::Insert::Duplicate);
    EXPECT_EQ(Rows(*db), "1=a;2=b");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << "a conflict on the unique index is not a failure";

    static constexpr DbAccess::Column three[] = { { "id", "integer" }, { "name", "text" }, { "name", "text" } };
    static constexpr SqlText threeNames[] = { "id", "name", "name" };
    const Values two { int64_t { 7 }, std::string("x") };
    // Each entry is true if its call went through. The insert returns a result of three values, so
    // it is compared with Failed to fit the others. Three columns stand against two values in each
    // call.
    const std::function<bool()> mismatched[] = {
        [&] { return db->InsertIntoSpecific("t", three, two) != DbAccess::Insert::Failed; },
        [&] { return db->ReplaceSpecific("t", three, two); },
        [&] { return db->UpdateIntoSpecific("t", threeNames, two); },
        [&] { return db->DeleteIntoSpecific("t", threeNames, two); },
    };
    for (const auto& run : mismatched)
        EXPECT_FALSE(run());
    // One message for each of the four calls. Had one run regardless, an id 7 or a changed name
    // would show in the rows below.
    EXPECT_EQ(log.Count("columns.Length != values.Length"), 4);
    EXPECT_EQ(Rows(*db), "1=a;2=b");
}

TEST_F(DbAccessTest, OneConnectionAKindUntilClosedThenThePathOfThatMomentIsOpened)
{
    const std::string first = (folder.data / "first.sqdb").string(), second = (folder.data / "second.sqdb").string();
    auto db = DbAccess::GetInstance(first, "kind");
    EXPECT_EQ(DbAccess::GetInstance(first, "kind"), db) << "the open connection of the same path";
    ASSERT_TRUE(db->CreateTable("t", COLUMNS));
    db->CloseSqlConnection();
    EXPECT_TRUE(db->PreparedTexts().empty());
    auto reopened = DbAccess::GetInstance(second, "kind");
    // Comparing the pointers is sound because db still holds the closed object, so the new one
    // cannot have been given its address.
    EXPECT_NE(reopened, db);
    EXPECT_EQ(reopened->Path(), second);
    // A count over an existing table yields a value even when it is 0, so no value at all means
    // the table is missing and this is really the second file.
    EXPECT_FALSE(reopened->ExecuteScalar("SELECT count(*) FROM t")) << "the other file has no table";
    DbAccess::Clear("kind");
    EXPECT_FALSE(reopened->IsOpen());
    EXPECT_NE(DbAccess::GetInstance(first, "kind"), reopened);
}

// A connection left open on an old path (another player's or kingdom's file) is closed,
// and the path asked for is opened: rows never go to the old file.
TEST_F(DbAccessTest, AConnectionOpenOnAnotherPathIsClosedAndThePathAskedForOpened)
{
    const std::string first = (folder.data / "first.sqdb").string(), second = (folder.data / "second.sqdb").string();
    auto old = DbAccess::GetInstance(first, "kind");
    ASSERT_TRUE(old->CreateTable("t", COLUMNS));
    // Nothing closes the first connection here, unlike in the test before: asking for the same
    // kind with another path has to do it, even while old is still held.
    auto now = DbAccess::GetInstance(second, "kind");
    EXPECT_NE(now, old);
    EXPECT_FALSE(old->IsOpen());
    EXPECT_EQ(now->Path(), second);
    EXPECT_FALSE(now->ExecuteScalar("SELECT count(*) FROM t")) << "the second file has no table";
    EXPECT_EQ(DbAccess::GetInstance(second, "kind"), now);
    DbAccess::Clear("kind");
}

TEST_F(DbAccessTest, APathIsAFileNameNeverAUri)
{
    // In a folder named with "?" and "#", and as a relative name starting with "file:"
    // (which the library would read as a URI naming an in-memory database).
    const auto odd = folder.data / "a?mode=memory#b";
    std::filesystem::create_directories(odd);
    // This file lands in the working directory, not in the test's folder, so the process id keeps
    // parallel runs apart and the test removes the file itself. Read as a URI, mode=memory would
    // leave no file on disk and the check for its existence would fail.
    const std::string relative = "file:zr-dbaccess-" + std::to_string(::getpid()) + ".sqdb?mode=memory";
    for (const std::string& path : { (odd / "x.sqdb").string(), relative }) {
        SCOPED_TRACE(path);
        auto db = DbAccess::GetInstance(path, "odd");
        ASSERT_TRUE(db->CreateTable("t", COLUMNS));
        db->CloseSqlConnection();
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    std::filesystem::remove(relative);
}

TEST_F(DbAccessTest, TheFileAndItsJournalAreForTheUserOnly)
{
    const auto older = folder.data / "older.sqdb";
    // Creates an empty file, which SQLite accepts as a new database. Its mode is then set to 0644,
    // so opening must tighten a file that exists as well as one it creates.
    std::ofstream { older };
    std::filesystem::permissions(older, std::filesystem::perms(0644));
    for (const auto& path : { folder.data / "new.sqdb", older }) {
        SCOPED_TRACE(path.string());
        auto db = DbAccess::GetInstance(path.string(), "modes");
        ASSERT_TRUE(db->CreateTable("t", COLUMNS));
        EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));
        // The rollback journal lives only while a write is under way, so its mode is checked
        // between the insert and the commit.
        auto writing = db->BeginTransaction();
        ASSERT_TRUE(db->InsertIntoSpecific("t", COLUMNS, std::array<DbAccess::Value, 2> { int64_t { 1 }, std::string("a") }) == DbAccess::Insert::Stored);
        const auto journal = path.string() + "-journal";
        ASSERT_TRUE(std::filesystem::exists(journal)) << "a write in a transaction keeps a journal";
        EXPECT_EQ(std::filesystem::status(journal).permissions(), std::filesystem::perms(0600));
        EXPECT_TRUE(writing.Commit());
        db->CloseSqlConnection();
    }
}

TEST_F(DbAccessTest, AFileThatCannotBeOpenedOrIsNoDatabaseFailsItsStatementsWithTheReason)
{
    // The parent folder does not exist, and SQLite creates files but not folders. An object still
    // comes back, and its statements fail instead of the call.
    auto missing = DbAccess::GetInstance((folder.data / "missing" / "x.sqdb").string(), "missing");
    EXPECT_FALSE(missing->IsOpen());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "DbAccess Exception: "));
    EXPECT_FALSE(missing->ExecuteNonQuery("CREATE TABLE x (id integer)"));
    EXPECT_TRUE(missing->ExecuteQuery(Sql("SELECT 1")).Failed());

    const auto text = folder.data / "text.sqdb";
    std::ofstream(text) << "these are not the pages of a database, but they are more than a hundred bytes long, "
                           "which is what the library reads first to know it";
    auto notDb = DbAccess::GetInstance(text.string(), "text");
    EXPECT_TRUE(notDb->IsOpen()) << "the library reads the file lazily";
    // The first statement that has to read the file's header, and so the first to find out that it
    // is no database.
    EXPECT_FALSE(notDb->ExecuteScalar("PRAGMA user_version"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "file is not a database"));
}

TEST_F(DbAccessTest, AReaderEndsWithItsConnectionAndTransactionsRollBackUnlessCommitted)
{
    auto db = Seeded("work");
    {
        // Left without a Commit, so the end of the block has to undo the delete.
        auto transaction = db->BeginTransaction();
        ASSERT_TRUE(transaction.Active());
        EXPECT_TRUE(db->ExecuteNonQuery("DELETE FROM t"));
    }
    EXPECT_EQ(Rows(*db), "1=a;2=b") << "rolled back at the end of its scope";
    {
        auto transaction = db->BeginTransaction();
        EXPECT_TRUE(db->ExecuteNonQuery("DELETE FROM t WHERE id = 1"));
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_EQ(Rows(*db), "2=b");

    // The first insert is valid by itself and only the second breaks the unique id 2. A row 8 left
    // behind would mean the batch was not undone as a whole.
    const Sql batch[] = { Sql("INSERT INTO t (id, name) VALUES (8, 'h')"), Sql("INSERT INTO t (id, name) VALUES (2, 'dup')") };
    EXPECT_FALSE(db->ExecuteSqlTrans(batch));
    EXPECT_EQ(Rows(*db), "2=b") << "the first statement rolled back with the failing one";
    // Inside a batch a conflict counts as a failure and is logged, unlike the silent Duplicate of
    // InsertIntoSpecific.
    EXPECT_TRUE(log.Has(engine::LogType::Error, "error UNIQUE constraint failed"));

    // A statement that cannot be prepared still gives a reader, one with no rows and the reason in
    // Error.
    auto failed = db->ExecuteQuery(Sql("SELECT * FROM missing_table"));
    EXPECT_FALSE(failed.Read());
    EXPECT_NE(failed.Error().find("no such table"), std::string::npos) << failed.Error();

    auto reader = db->ExecuteQuery(Sql("SELECT * FROM t"));
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.GetString("name"), "b");
    EXPECT_EQ(reader.GetInt64("no_such_column"), 0);
    // Closed while the reader stands on a row. From then on it gives an empty name and not the "b"
    // it has just read.
    db->CloseSqlConnection();
    EXPECT_FALSE(reader.Read()) << "closed with its connection";
    EXPECT_EQ(reader.GetString("name"), "");
}

}
