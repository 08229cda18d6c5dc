/*
 * Runs the client's SQL on local SQLite files, with one shared connection per kind kept in a
 * process-wide table. Each statement passes through Prepare, which caches it by text, then has its
 * values bound by name, is stepped, and is reset for its next use. Queries work differently: their
 * statement stays active while a Reader steps it, and m_reader with m_readerSerial tells whether
 * that Reader still owns it. Closing the connection ends the reader first, then the statements,
 * then the connection. A Transaction rolls back in its destructor unless Commit was called.
 */
#include "game/social/mail/DbAccess.h"
#include "core/logging/ZRLog.h"
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <limits>
#include <string>
#include <utility>

namespace {

// Created on first use. The transparent comparison lets find take a string_view without building a
// string.
std::map<std::string, std::shared_ptr<DbAccess>, std::less<>>& Instances()
{
    static std::map<std::string, std::shared_ptr<DbAccess>, std::less<>> instances;
    return instances;
}

// Statements wait this long for a lock another connection holds.
constexpr int BUSY_TIMEOUT_MS = 1000;

// The library reads a name that starts with "file:" as a URI, whose "?" and "#" would
// change what is opened: a path that is not absolute starts with "./" instead.
std::string FileName(const std::string& path) { return !path.empty() && path.front() == '/' ? path : "./" + path; }

// Resets a statement for its next use whatever way the current one ends.
struct Reset {
    // Not owned: the statement stays in the cache, and only its run and its values are ended.
    sqlite3_stmt* statement;
    ~Reset()
    {
        // The library refuses to bind to a statement that is still in the middle of a run, so
        // without this the next use of the cached statement would fail.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// Builds name and placeholder pairs. For the names id and title, with "=" after and ", " between,
// it gives "id=@id, title=@title"; with " = " and " and " it gives "id = @id and title = @title".
std::string Joined(std::span<const std::string_view> names, std::string_view before, std::string_view after, std::string_view separator)
{
    std::string out;
    for (size_t i = 0; i < names.size(); ++i)
        out.append(i ? separator : "").append(before).append(names[i]).append(after).append("@").append(names[i]);
    return out;
}

// The views point into string literals, as SqlText can hold nothing else, so they stay valid after
// the columns are gone.
template <typename T, typename F>
std::vector<std::string_view> Names(std::span<const T> columns, F name)
{
    std::vector<std::string_view> out;
    out.reserve(columns.size());
    for (const auto& c : columns)
        out.push_back(name(c));
    return out;
}

// True means the caller must stop: columns and values are paired by index, and a shorter list of
// values would be read past its end.
bool Mismatch(size_t columns, size_t values)
{
    if (columns == values)
        return false;
    ZRLog::PrintfError("DbAccess: columns.Length != values.Length");
    return true;
}

}

// The name "id" with count 3 gives "@id0, @id1, @id2"; count 0 gives an empty piece. The caller
// binds each value under the matching PlaceholderName.
Sql Sql::Placeholders(SqlText name, size_t count)
{
    Sql out;
    for (size_t i = 0; i < count; ++i)
        out.m_text += (i ? ", " : "") + PlaceholderName(name, i);
    return out;
}

Sql Sql::Placeholder(SqlText name, size_t index)
{
    Sql out;
    out.m_text = PlaceholderName(name, index);
    return out;
}

std::string Sql::PlaceholderName(SqlText name, size_t index) { return "@" + std::string(name.text()) + std::to_string(index); }

DbAccess::Reader::Reader(DbAccess* owner, sqlite3_stmt* statement, uint64_t serial, std::string error, const std::vector<std::string>* columns)
    : m_owner(owner), m_statement(statement), m_columns(columns), m_serial(serial), m_error(std::move(error))
{
}

// Takes the owner and statement away from the source, so that the source's destructor does not end
// the reading that goes on here.
DbAccess::Reader::Reader(Reader&& other) noexcept
    : m_owner(std::exchange(other.m_owner, nullptr)), m_statement(std::exchange(other.m_statement, nullptr)), m_columns(other.m_columns),
      m_next(other.m_next), m_serial(other.m_serial), m_row(other.m_row), m_error(std::move(other.m_error))
{
}

DbAccess::Reader::~Reader()
{
    // A reader that has been replaced must not reset the statement, which may by now belong to a
    // newer reader.
    if (Current())
        m_owner->LeaveReader(m_statement);
}

bool DbAccess::Reader::Current() const
{
    // The statement alone is not enough: running the same query again gives the same cached
    // pointer, and only the serial tells the old reader from the new one.
    return m_owner && m_statement && m_owner->m_reader == m_statement && m_owner->m_readerSerial == m_serial;
}

bool DbAccess::Reader::Read()
{
    // Cleared first, so that after the end or a failure the getters give 0 or empty text, not
    // values of the last row.
    m_row = false;
    if (Failed() || !Current())
        return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) {
        m_row = true;
        return true;
    }
    if (rc != SQLITE_DONE)
        m_error = sqlite3_errmsg(m_owner->m_db);
    // Ends the reading at once, at the end of the rows as on failure, so the statement does not
    // hold its read lock until the Reader is destroyed.
    m_owner->LeaveReader(m_statement);
    return false;
}

int DbAccess::Reader::Index(std::string_view column) const
{
    // Also guards m_columns: the names belong to the connection and are cleared when it closes.
    if (!m_row || !Current())
        return -1;
    if (m_columns) {
        const auto& names = *m_columns;
        // Starts after the last name found and goes round once. With id, title, time read in that
        // order, each is found at the first try, and after time the search starts at id again for
        // the next row. Another order still works, with more comparisons.
        for (size_t tried = 0, i = m_next; tried < names.size(); ++tried, i = i + 1 < names.size() ? i + 1 : 0)
            if (names[i] == column) {
                m_next = i + 1 < names.size() ? i + 1 : 0;
                return static_cast<int>(i);
            }
        return -1;
    }
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count; ++i)
        if (const char* name = sqlite3_column_name(m_statement, i); name && column == name)
            return i;
    return -1;
}

int64_t DbAccess::Reader::GetInt64(std::string_view column) const
{
    const int i = Index(column);
    return i < 0 ? 0 : static_cast<int64_t>(sqlite3_column_int64(m_statement, i));
}

std::string DbAccess::Reader::GetString(std::string_view column) const
{
    const int i = Index(column);
    if (i < 0)
        return {};
    // The text is fetched before its length, because fetching may convert the value and so change
    // the byte count. Using the length keeps text with a zero byte whole.
    const unsigned char* text = sqlite3_column_text(m_statement, i);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(m_statement, i))) : std::string();
}

DbAccess::Transaction::Transaction(Transaction&& other) noexcept
    : m_owner(std::exchange(other.m_owner, nullptr)), m_open(std::exchange(other.m_open, false))
{
}

DbAccess::Transaction::~Transaction()
{
    if (m_open && m_owner)
        m_owner->Rollback();
}

bool DbAccess::Transaction::Commit()
{
    if (!m_open || !m_owner)
        return false;
    // Cleared before the attempt, so the destructor does not roll back again after this method has
    // dealt with the failure.
    m_open = false;
    if (m_owner->ExecuteNonQuery("COMMIT"))
        return true;
    // Logged before the rollback, whose own result would replace the message of the failed commit.
    m_owner->LogError("error");
    m_owner->Rollback();
    return false;
}

DbAccess::DbAccess(const std::string& path) : m_path(path)
{
    sqlite3* db = nullptr;
    const std::string name = FileName(path);
    // The player's mail is for the user only, as every other stored file is; the library
    // gives the journal the mode of the file. A file made by an older client is narrowed.
    if (const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    const int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        ZRLog::PrintfError(std::string("DbAccess Exception: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        // The library can hand out a handle even when opening fails, and it must be closed too;
        // closing null does nothing. m_db stays null, so IsOpen reports the failure.
        sqlite3_close(db);
        return;
    }
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    m_db = db;
}

DbAccess::~DbAccess() { CloseSqlConnection(); }

std::shared_ptr<DbAccess> DbAccess::GetInstance(const std::string& path, std::string_view kind)
{
    auto& instances = Instances();
    auto it = instances.find(kind);
    // An instance whose opening failed counts as closed here, so the next call tries again with a
    // new one.
    if (it != instances.end() && it->second && it->second->IsOpen()) {
        if (it->second->Path() == path)
            return it->second;
        // Left open on another player's or kingdom's file: its rows must not land there.
        it->second->CloseSqlConnection();
    }
    auto db = std::make_shared<DbAccess>(path);
    // Replaces any closed instance. Code still holding the old pointer keeps an object without a
    // connection, not the new one.
    instances[std::string(kind)] = db;
    return db;
}

void DbAccess::Clear()
{
    // Closed explicitly, since emptying the table would not close a connection whose instance is
    // still held elsewhere.
    for (auto& [kind, db] : Instances())
        if (db)
            db->CloseSqlConnection();
    Instances().clear();
}

void DbAccess::Clear(std::string_view kind)
{
    auto& instances = Instances();
    // The closed instance stays in the table, and the next GetInstance for the kind replaces it.
    if (auto it = instances.find(kind); it != instances.end() && it->second)
        it->second->CloseSqlConnection();
}

bool DbAccess::Locked() const
{
    // The connection keeps the code of its latest failed call, so ask right after the failure and
    // before any other statement or close; without a connection the answer is false.
    const int code = m_db ? sqlite3_errcode(m_db) : SQLITE_OK;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

void DbAccess::CloseSqlConnection()
{
    // Makes every Reader stale first, so that one destroyed later does not touch a finalized
    // statement.
    m_reader = nullptr;
    ++m_readerSerial;
    // sqlite3_close refuses to close a connection that still has unfinalized statements.
    for (auto& [text, statement] : m_statements)
        sqlite3_finalize(statement);
    m_statements.clear();
    // Keyed by statement address, which a later statement could be given again, so the names must
    // go together with the statements.
    m_columns.clear();
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

std::vector<std::string> DbAccess::PreparedTexts() const
{
    std::vector<std::string> texts;
    for (const auto& [text, statement] : m_statements)
        texts.push_back(text);
    return texts;
}

// An existing table is left as it is, so a column added to the list does not appear in a file that
// already has the table.
bool DbAccess::CreateTable(SqlText table, std::span<const Column> columns)
{
    std::string statement = "CREATE TABLE IF NOT EXISTS " + std::string(table.text()) + " (";
    for (size_t i = 0; i < columns.size(); ++i)
        statement.append(i ? ", " : "").append(columns[i].name.text()).append(" ").append(columns[i].type.text());
    statement += ")";
    sqlite3_stmt* prepared = Prepare(statement);
    if (!prepared) {
        LogError("error");
        return false;
    }
    Reset reset { prepared };
    if (!Step(prepared)) {
        LogError("error");
        return false;
    }
    return true;
}

bool DbAccess::ExecuteNonQuery(SqlText statement, std::span<const Parameter> parameters) { return ExecuteNonQuery(Sql(statement), parameters); }

bool DbAccess::ExecuteNonQuery(const Sql& statement, std::span<const Parameter> parameters)
{
    sqlite3_stmt* prepared = Bound(statement.text(), parameters, false);
    if (!prepared)
        return false;
    // Placed only after binding has succeeded; Bound clears the values itself when it fails.
    Reset reset { prepared };
    return Step(prepared);
}

std::optional<DbAccess::Value> DbAccess::ExecuteScalar(SqlText statement, std::span<const Parameter> parameters)
{
    return ExecuteScalar(Sql(statement), parameters);
}

std::optional<DbAccess::Value> DbAccess::ExecuteScalar(const Sql& statement, std::span<const Parameter> parameters)
{
    sqlite3_stmt* prepared = Bound(statement.text(), parameters, true);
    if (!prepared)
        return std::nullopt;
    Reset reset { prepared };
    const int rc = sqlite3_step(prepared);
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if (rc != SQLITE_ROW) {
        LogError("error");
        return std::nullopt;
    }
    // Any type but integer comes back as text. A null does too: MAX over an empty table yields one
    // row holding null, so the result is an empty string, not nullopt.
    if (sqlite3_column_type(prepared, 0) == SQLITE_INTEGER)
        return Value(static_cast<int64_t>(sqlite3_column_int64(prepared, 0)));
    const unsigned char* text = sqlite3_column_text(prepared, 0);
    return Value(text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(prepared, 0))) : std::string());
}

DbAccess::Reader DbAccess::ExecuteQuery(const Sql& statement, std::span<const Parameter> parameters)
{
    if (!m_db)
        return Reader(this, nullptr, 0, "no connection");
    // The earlier reader ends even if the new query then fails, so two queries cannot be read in
    // turns on one connection.
    if (m_reader)
        LeaveReader(m_reader);
    sqlite3_stmt* prepared = Bound(statement.text(), parameters, false);
    if (!prepared)
        return Reader(this, nullptr, 0, sqlite3_errmsg(m_db));
    m_reader = prepared;
    // Filled the first time a statement is queried and reused after that. Map nodes do not move,
    // so the pointer given to the Reader stays good while other queries are added.
    auto [names, made] = m_columns.try_emplace(prepared);
    if (made)
        for (int i = 0, count = sqlite3_column_count(prepared); i < count; ++i) {
            const char* name = sqlite3_column_name(prepared, i);
            names->second.emplace_back(name ? name : "");
        }
    return Reader(this, prepared, ++m_readerSerial, {}, &names->second);
}

bool DbAccess::ExecuteSqlTrans(std::span<const Sql> statements)
{
    auto transaction = BeginTransaction();
    // BEGIN fails inside a transaction that is already open. The inactive Transaction then rolls
    // nothing back, and the outer one is left untouched.
    if (!transaction.Active()) {
        LogError("error");
        return false;
    }
    for (const auto& statement : statements)
        if (!ExecuteNonQuery(statement)) {
            LogError("error");
            // Leaving here destroys the transaction, which undoes the statements already run.
            return false;
        }
    return transaction.Commit();
}

DbAccess::Insert DbAccess::InsertIntoSpecific(SqlText table, std::span<const Column> columns, std::span<const Value> values)
{
    if (Mismatch(columns.size(), values.size()))
        return Insert::Failed;
    const auto names = Names(columns, [](const Column& c) { return c.name.text(); });
    std::string list, parameters;
    for (size_t i = 0; i < names.size(); ++i) {
        list.append(i ? ", " : "").append(names[i]);
        parameters.append(i ? ", @" : "@").append(names[i]);
    }
    if (RowStatement("INSERT INTO " + std::string(table.text()) + "(" + list + ") VALUES (" + parameters + ")", names, values, {}))
        return Insert::Stored;
    // Only these two extended codes mean that the row is already there; other broken constraints,
    // such as NOT NULL, are failures.
    if (const int code = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_OK; code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
        return Insert::Duplicate;
    LogError("error");
    return Insert::Failed;
}

// A row that clashes on a unique key is deleted and the new one inserted, so columns not listed
// get their defaults. Failure is only returned, not logged as InsertIntoSpecific does.
bool DbAccess::ReplaceSpecific(SqlText table, std::span<const Column> columns, std::span<const Value> values)
{
    if (Mismatch(columns.size(), values.size()))
        return false;
    const auto names = Names(columns, [](const Column& c) { return c.name.text(); });
    std::string list, parameters;
    for (size_t i = 0; i < names.size(); ++i) {
        list.append(i ? ", " : "").append(names[i]);
        parameters.append(i ? ", @" : "@").append(names[i]);
    }
    return RowStatement("REPLACE INTO " + std::string(table.text()) + "(" + list + ") VALUES (" + parameters + ")", names, values, {});
}

bool DbAccess::UpdateIntoSpecific(SqlText table, std::span<const SqlText> columns, std::span<const Value> values, const Sql& condition,
    std::span<const Parameter> conditionParameters)
{
    if (Mismatch(columns.size(), values.size()))
        return false;
    const auto names = Names(columns, [](const SqlText& c) { return c.text(); });
    std::string statement = "UPDATE " + std::string(table.text()) + " SET " + Joined(names, "", "=", ", ");
    // Without a condition every row of the table is updated.
    if (!condition.empty())
        statement += " WHERE " + condition.text();
    // The condition's parameters need names other than the columns'. Equal names are one parameter
    // in SQLite, and the column value is bound last: "SET id=@id WHERE id=@id" with new value 7
    // and condition value 5 would look for 7.
    return RowStatement(std::move(statement), names, values, conditionParameters);
}

bool DbAccess::DeleteIntoSpecific(SqlText table, std::span<const SqlText> columns, std::span<const Value> values, const Sql& condition,
    std::span<const Parameter> conditionParameters)
{
    if (Mismatch(columns.size(), values.size()))
        return false;
    const auto names = Names(columns, [](const SqlText& c) { return c.text(); });
    // The condition is appended with nothing between, so after columns it must bring its own
    // leading " and ". With no columns it is the whole WHERE clause, and with neither the
    // statement does not prepare, so nothing is deleted.
    return RowStatement("DELETE FROM " + std::string(table.text()) + " WHERE " + Joined(names, "", " = ", " and ") + condition.text(), names,
        values, conditionParameters);
}

// If BEGIN fails the result is inactive, so check Active before relying on it.
DbAccess::Transaction DbAccess::BeginTransaction() { return Transaction(this, ExecuteNonQuery("BEGIN TRANSACTION")); }

void DbAccess::Rollback()
{
    // Autocommit is off only inside a transaction. SQLite ends one by itself after some errors,
    // and a ROLLBACK would then fail.
    if (m_db && !sqlite3_get_autocommit(m_db))
        ExecuteNonQuery("ROLLBACK");
}

bool DbAccess::RowStatement(std::string statement, std::span<const std::string_view> names, std::span<const Value> values,
    std::span<const Parameter> more)
{
    sqlite3_stmt* prepared = Bound(statement, more, false);
    if (!prepared)
        return false;
    // In place before the column values are bound, so that values already set are also cleared
    // when a later one fails.
    Reset reset { prepared };
    return BindValues(prepared, names, values) && Step(prepared);
}

sqlite3_stmt* DbAccess::Prepare(const std::string& statement)
{
    if (!m_db)
        return nullptr;
    // The text is the key, so statements that differ only in their bound values share one entry,
    // while lists of different lengths each get their own.
    if (auto it = m_statements.find(statement); it != m_statements.end()) {
        // A statement read by the current reader is taken from it.
        if (it->second == m_reader)
            LeaveReader(m_reader);
        return it->second;
    }
    sqlite3_stmt* prepared = nullptr;
    // An empty text prepares to no statement.
    if (sqlite3_prepare_v2(m_db, statement.c_str(), static_cast<int>(statement.size()), &prepared, nullptr) != SQLITE_OK || !prepared) {
        sqlite3_finalize(prepared);
        return nullptr;
    }
    m_statements.emplace(statement, prepared);
    return prepared;
}

sqlite3_stmt* DbAccess::Bound(const std::string& statement, std::span<const Parameter> parameters, bool logFailure)
{
    sqlite3_stmt* prepared = Prepare(statement);
    if (!prepared) {
        if (logFailure)
            LogError("error");
        return nullptr;
    }
    for (const auto& parameter : parameters)
        if (!Bind(prepared, parameter.name, parameter.value)) {
            if (logFailure)
                LogError("error");
            // Otherwise the values bound so far would stay in the cached statement.
            sqlite3_clear_bindings(prepared);
            return nullptr;
        }
    return prepared;
}

bool DbAccess::BindValues(sqlite3_stmt* statement, std::span<const std::string_view> names, std::span<const Value> values)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (!Bind(statement, "@" + std::string(names[i]), values[i]))
            return false;
    return true;
}

bool DbAccess::Bind(sqlite3_stmt* statement, std::string_view name, const Value& value)
{
    // Parameter numbers start at 1, and 0 means the name is not in the statement. The name must
    // include its "@".
    const int index = sqlite3_bind_parameter_index(statement, std::string(name).c_str());
    if (index == 0) {
        ZRLog::PrintfError("DbAccess: the statement has no parameter " + std::string(name));
        return false;
    }
    int rc = SQLITE_OK;
    if (const auto* number = std::get_if<int64_t>(&value))
        rc = sqlite3_bind_int64(statement, index, *number);
    else {
        const auto& text = std::get<std::string>(value);
        // The length is passed as an int, so longer text is refused before the cast could
        // overflow.
        if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
            rc = SQLITE_TOOBIG;
        else
            rc = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    return rc == SQLITE_OK;
}

// Steps once, so a statement that returns rows counts as done at its first row, and the row is
// ignored.
bool DbAccess::Step(sqlite3_stmt* statement)
{
    const int rc = sqlite3_step(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void DbAccess::LeaveReader(sqlite3_stmt* statement)
{
    // Only the current reader's statement is reset, so leaving twice does no harm.
    if (!statement || statement != m_reader)
        return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    m_reader = nullptr;
    // The new serial makes the old Reader stale even if the same statement becomes current again.
    ++m_readerSerial;
}

// The message is the connection's latest one, so call this before any other library call on it.
void DbAccess::LogError(std::string_view what) const
{
    ZRLog::PrintfError(std::string(what) + " " + (m_db ? sqlite3_errmsg(m_db) : "no connection") + " (" + m_path + ")");
}
