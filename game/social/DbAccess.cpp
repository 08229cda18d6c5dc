/*
 * Keeps one SQLite connection per kind in a process-wide map and runs statements on it. A
 * statement goes through Prepare, which compiles it once and caches it by text, then Bind for its
 * values, then one step; Reset makes the cached statement ready again on every way out. Closing a
 * connection finalizes its statements but leaves the object in place, so holders of the pointer
 * see IsOpen turn false.
 */
#include "game/social/DbAccess.h"
#include "core/logging/ZRLog.h"
#include <sqlite3.h>
#include <limits>
#include <string>

namespace {

// A function-local static, created at first use; std::less<> lets a string_view kind be looked up
// without building a string.
std::map<std::string, std::shared_ptr<DbAccess>, std::less<>>& Instances()
{
    static std::map<std::string, std::shared_ptr<DbAccess>, std::less<>> instances;
    return instances;
}

// Statements wait this long for a lock another connection holds.
constexpr int BUSY_TIMEOUT_MS = 1000;

// Resets a statement for its next use whatever way the current one ends.
struct Reset {
    sqlite3_stmt* statement;
    ~Reset()
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}

// A failed open throws nothing: m_db stays null, IsOpen is false and Prepare then refuses every
// statement.
DbAccess::DbAccess(const std::string& path) : m_path(path)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. Its message must be read
        // before the close, and the handle has to be closed all the same.
        ZRLog::PrintfError(std::string("DbAccess Exception: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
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
    if (it != instances.end() && it->second && it->second->IsOpen())
        return it->second;
    // A connection that failed to open is stored too; being closed, it is replaced at the next
    // call.
    auto db = std::make_shared<DbAccess>(path);
    instances[std::string(kind)] = db;
    return db;
}

void DbAccess::Clear()
{
    // Closed explicitly, because dropping the map's pointers would leave a connection open while
    // someone else still holds it.
    for (auto& [kind, db] : Instances())
        if (db)
            db->CloseSqlConnection();
    Instances().clear();
}

void DbAccess::Clear(std::string_view kind)
{
    auto& instances = Instances();
    if (auto it = instances.find(kind); it != instances.end() && it->second)
        it->second->CloseSqlConnection();
}

void DbAccess::CloseSqlConnection()
{
    // Statements go first: sqlite3_close refuses with SQLITE_BUSY while any of them is left. A
    // second call finds nothing to do, so the destructor may follow an explicit close.
    for (auto& [text, statement] : m_statements)
        sqlite3_finalize(statement);
    m_statements.clear();
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

bool DbAccess::CreateTable(SqlText table, std::span<const Column> columns)
{
    // Columns id and kid of type integer give "(id integer, kid integer)".
    std::string statement = "CREATE TABLE IF NOT EXISTS " + std::string(table.text()) + " (";
    for (size_t i = 0; i < columns.size(); ++i)
        statement += (i ? ", " : "") + std::string(columns[i].name.text()) + " " + std::string(columns[i].type.text());
    statement += ")";
    sqlite3_stmt* prepared = Prepare(statement);
    if (!prepared)
        return false;
    Reset reset { prepared };
    if (sqlite3_step(prepared) != SQLITE_DONE) {
        LogError("create table");
        return false;
    }
    return true;
}

bool DbAccess::ExecuteNonQuery(SqlText statement, std::span<const Parameter> parameters)
{
    sqlite3_stmt* prepared = Prepare(std::string(statement.text()));
    if (!prepared)
        return false;
    // Declared before binding, so a failed Bind also leaves the cached statement without old
    // values.
    Reset reset { prepared };
    for (const auto& parameter : parameters)
        if (!Bind(prepared, parameter.name.text(), parameter.value))
            return false;
    const int rc = sqlite3_step(prepared);
    // Only one step is run; a statement that yields a row counts as done too.
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

std::optional<DbAccess::Value> DbAccess::ExecuteScalar(SqlText statement, std::span<const Parameter> parameters)
{
    sqlite3_stmt* prepared = Prepare(std::string(statement.text()));
    if (!prepared)
        return std::nullopt;
    Reset reset { prepared };
    for (const auto& parameter : parameters)
        if (!Bind(prepared, parameter.name.text(), parameter.value))
            return std::nullopt;
    const int rc = sqlite3_step(prepared);
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if (rc != SQLITE_ROW) {
        LogError("error");
        return std::nullopt;
    }
    // An integer keeps its type; any other value is returned as text. A NULL gives an empty
    // string, which differs from the nullopt of a query without rows.
    if (sqlite3_column_type(prepared, 0) == SQLITE_INTEGER)
        return Value(static_cast<int64_t>(sqlite3_column_int64(prepared, 0)));
    const unsigned char* text = sqlite3_column_text(prepared, 0);
    // The text belongs to SQLite until the statement is reset, so it is copied here, before
    // reset's destructor runs.
    return Value(text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(prepared, 0))) : std::string());
}

DbAccess::Insert DbAccess::InsertIntoSpecific(SqlText table, std::span<const Column> columns, std::span<const Value> values)
{
    if (columns.size() != values.size()) {
        ZRLog::PrintfError("DbAccess: columns.Length != values.Length");
        return Insert::Failed;
    }
    // Columns id and kid give the names "id, kid" and the parameters "@id, @kid"; values are
    // matched to columns by position.
    std::string names, parameters;
    for (size_t i = 0; i < columns.size(); ++i) {
        names += (i ? ", " : "") + std::string(columns[i].name.text());
        parameters += (i ? ", @" : "@") + std::string(columns[i].name.text());
    }
    sqlite3_stmt* prepared = Prepare("INSERT INTO " + std::string(table.text()) + "(" + names + ") VALUES (" + parameters + ")");
    if (!prepared)
        return Insert::Failed;
    Reset reset { prepared };
    for (size_t i = 0; i < columns.size(); ++i)
        if (!Bind(prepared, "@" + std::string(columns[i].name.text()), values[i]))
            return Insert::Failed;
    const int rc = sqlite3_step(prepared);
    if (rc == SQLITE_DONE)
        return Insert::Stored;
    // The low byte of an extended code is its primary code: a unique violation is 2067, and 2067 &
    // 0xff is 19, SQLITE_CONSTRAINT.
    if ((sqlite3_extended_errcode(m_db) & 0xff) == SQLITE_CONSTRAINT)
        return Insert::Duplicate;
    LogError("insert");
    return Insert::Failed;
}

bool DbAccess::BeginTransaction() { return ExecuteNonQuery("BEGIN TRANSACTION"); }

bool DbAccess::Commit()
{
    if (ExecuteNonQuery("COMMIT"))
        return true;
    LogError("error");
    // A failed COMMIT, for example on a busy database, can leave the transaction open, which would
    // swallow the statements that follow.
    Rollback();
    return false;
}

void DbAccess::Rollback()
{
    // Autocommit is off only inside a transaction. SQLite ends one by itself after some errors,
    // and a ROLLBACK would then be an error of its own.
    if (m_db && !sqlite3_get_autocommit(m_db))
        ExecuteNonQuery("ROLLBACK");
}

// The returned statement belongs to m_statements: callers reset it but never finalize it, and it
// is invalid after CloseSqlConnection. A text that fails to compile is not cached.
sqlite3_stmt* DbAccess::Prepare(const std::string& statement)
{
    if (!m_db)
        return nullptr;
    if (auto it = m_statements.find(statement); it != m_statements.end())
        return it->second;
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(m_db, statement.c_str(), static_cast<int>(statement.size()), &prepared, nullptr) != SQLITE_OK) {
        LogError("error");
        sqlite3_finalize(prepared);
        return nullptr;
    }
    m_statements.emplace(statement, prepared);
    return prepared;
}

bool DbAccess::Bind(sqlite3_stmt* statement, std::string_view name, const Value& value)
{
    // Parameter indexes start at 1, and 0 means the name is not in the statement. The name
    // includes its "@".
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
        if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
            rc = SQLITE_TOOBIG;
        else
            rc = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) {
        LogError("bind");
        return false;
    }
    return true;
}

void DbAccess::LogError(std::string_view what) const
{
    ZRLog::PrintfError(std::string(what) + " " + (m_db ? sqlite3_errmsg(m_db) : "no connection") + " (" + m_path + ")");
}
