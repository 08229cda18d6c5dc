#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// A piece of SQL that is the program's own: only a literal makes one, so no outside text
// can become part of a statement. Values always go in as bound parameters.
class SqlText final {
public:
    template <size_t N>
    consteval SqlText(const char (&text)[N]) : m_text(text, N - 1)
    {
    }
    constexpr std::string_view text() const { return m_text; }

private:
    std::string_view m_text;
};

// The thin access to the client's local SQLite databases: one open connection per
// database kind, the few statement forms the client needs, every value bound as the named
// parameter "@" + its column. Failures are reported by the results, never thrown. Main
// thread.
class DbAccess final {
public:
    // The database kinds; only the mail database is kept.
    static constexpr std::string_view MESSAGE = "message";

    using Value = std::variant<int64_t, std::string>;
    struct Column {
        SqlText name;
        SqlText type;
    };
    // "@name" and its value.
    struct Parameter {
        SqlText name;
        Value value;
    };
    enum class Insert { Stored, Duplicate, Failed };

    explicit DbAccess(const std::string& path);
    ~DbAccess();
    DbAccess(const DbAccess&) = delete;
    DbAccess& operator=(const DbAccess&) = delete;

    // The kind's connection, opened on path when there is none or it was closed since: the
    // path of that moment is the file used.
    static std::shared_ptr<DbAccess> GetInstance(const std::string& path, std::string_view kind);
    // Closes every connection (or that of one kind); the next GetInstance opens again.
    static void Clear();
    static void Clear(std::string_view kind);

    bool IsOpen() const { return m_db != nullptr; }
    const std::string& Path() const { return m_path; }
    void CloseSqlConnection();

    // CREATE TABLE IF NOT EXISTS table (name type, ...).
    bool CreateTable(SqlText table, std::span<const Column> columns);
    // A statement of the program's own with these parameters ("@name" to value).
    bool ExecuteNonQuery(SqlText statement, std::span<const Parameter> parameters = {});
    // The first column of the first row; nothing without a row or on failure (logged).
    std::optional<Value> ExecuteScalar(SqlText statement, std::span<const Parameter> parameters = {});
    // INSERT INTO table (columns) VALUES (@columns); a row breaking a unique index is a
    // Duplicate and leaves the table as it was.
    Insert InsertIntoSpecific(SqlText table, std::span<const Column> columns, std::span<const Value> values);

    bool BeginTransaction();
    bool Commit();
    void Rollback();

private:
    sqlite3_stmt* Prepare(const std::string& statement);
    bool Bind(sqlite3_stmt* statement, std::string_view name, const Value& value);
    void LogError(std::string_view what) const;

    std::string m_path;
    sqlite3* m_db { nullptr };
    // Prepared statements by their text, kept while the connection is open.
    std::map<std::string, sqlite3_stmt*, std::less<>> m_statements;
};
