#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

// A statement put together from the program's own pieces only: literals, and lists of
// placeholders the program names. Outside text has no way in.
class Sql final {
public:
    Sql() = default;
    Sql(SqlText text) : m_text(text.text()) { }

    Sql& operator+=(SqlText more)
    {
        m_text += more.text();
        return *this;
    }
    Sql& operator+=(const Sql& more)
    {
        m_text += more.m_text;
        return *this;
    }
    friend Sql operator+(Sql a, SqlText b) { return a += b; }
    friend Sql operator+(Sql a, const Sql& b) { return a += b; }

    // "@name0, @name1, ..." for count values, or the one "@name<index>"; PlaceholderName
    // gives each one's name, for its parameter.
    static Sql Placeholders(SqlText name, size_t count);
    static Sql Placeholder(SqlText name, size_t index);
    static std::string PlaceholderName(SqlText name, size_t index);

    const std::string& text() const { return m_text; }
    bool empty() const { return m_text.empty(); }

private:
    std::string m_text;
};

// The thin access to the client's local SQLite databases: one open connection per
// database kind (DBType), the few statement forms the client needs, every value bound as
// a named parameter ("@" + its column in the row forms). Statements are prepared once per
// connection and kept by their text. Failures are reported by the results, never thrown.
// Main thread.
class DbAccess final {
public:
    using Value = std::variant<int64_t, std::string>;
    struct Column {
        SqlText name;
        SqlText type;
    };
    // "@name" and its value.
    struct Parameter {
        std::string name;
        Value value;
    };
    enum class Insert { Stored, Duplicate, Failed };

    // The rows of a query, one at a time. It reads while it is the connection's current
    // reader: another query, a statement of the same text or the connection's close ends
    // it. It must not outlive its DbAccess.
    class Reader final {
    public:
        Reader(Reader&& other) noexcept;
        Reader& operator=(Reader&&) = delete;
        ~Reader();

        // Moves to the next row; false at the end and on failure.
        bool Read();
        bool Failed() const { return !m_error.empty(); }
        const std::string& Error() const { return m_error; }
        // The current row's column by name; 0 or empty text when it is null or missing.
        int64_t GetInt64(std::string_view column) const;
        std::string GetString(std::string_view column) const;

    private:
        friend DbAccess;
        Reader(DbAccess* owner, sqlite3_stmt* statement, uint64_t serial, std::string error, const std::vector<std::string>* columns = nullptr);
        int Index(std::string_view column) const;
        bool Current() const;

        DbAccess* m_owner { nullptr };
        sqlite3_stmt* m_statement { nullptr };
        // The statement's column names, and the one after the last found: rows are read
        // column after column.
        const std::vector<std::string>* m_columns { nullptr };
        mutable size_t m_next { 0 };
        uint64_t m_serial { 0 };
        bool m_row { false };
        std::string m_error;
    };

    // Rolls back when it ends without Commit.
    class Transaction final {
    public:
        Transaction(Transaction&& other) noexcept;
        Transaction& operator=(Transaction&&) = delete;
        ~Transaction();
        bool Active() const { return m_open; }
        // False when the commit failed: then everything is rolled back (logged).
        bool Commit();

    private:
        friend DbAccess;
        Transaction(DbAccess* owner, bool open) : m_owner(owner), m_open(open) { }
        DbAccess* m_owner { nullptr };
        bool m_open { false };
    };

    // A unit of work's connection: closed when the scope ends, however it ends, so that
    // the next GetInstance opens the file of the path of that moment.
    class Scope final {
    public:
        Scope() = default;
        explicit Scope(std::shared_ptr<DbAccess> db) : m_db(std::move(db)) { }
        Scope(Scope&&) = default;
        Scope& operator=(Scope&&) = delete;
        ~Scope()
        {
            if (m_db)
                m_db->CloseSqlConnection();
        }
        explicit operator bool() const { return m_db != nullptr; }
        DbAccess* operator->() const { return m_db.get(); }
        DbAccess& operator*() const { return *m_db; }

    private:
        std::shared_ptr<DbAccess> m_db;
    };

    explicit DbAccess(const std::string& path);
    ~DbAccess();
    DbAccess(const DbAccess&) = delete;
    DbAccess& operator=(const DbAccess&) = delete;

    // The kind's instance, or a new one opened on path when there is none, it has no
    // connection (closed since) or it is open on another path (closed then): the path of
    // that moment is the file used. The table of instances lives for the process.
    static std::shared_ptr<DbAccess> GetInstance(const std::string& path, std::string_view kind);
    // Closes every connection and empties the table; or closes one kind's connection.
    static void Clear();
    static void Clear(std::string_view kind);

    bool IsOpen() const { return m_db != nullptr; }
    const std::string& Path() const { return m_path; }
    // The last failure was another connection's lock that outlasted the busy time-out: the
    // file is sound, only in use.
    bool Locked() const;
    // Closes the reader, the statements and the connection.
    void CloseSqlConnection();
    // The texts of the statements prepared on this connection, in text order.
    std::vector<std::string> PreparedTexts() const;

    // CREATE TABLE IF NOT EXISTS table (name type, ...).
    bool CreateTable(SqlText table, std::span<const Column> columns);
    // A statement of the program's own with these parameters; false on any failure, which
    // the caller reports.
    bool ExecuteNonQuery(SqlText statement, std::span<const Parameter> parameters = {});
    bool ExecuteNonQuery(const Sql& statement, std::span<const Parameter> parameters = {});
    // The first column of the first row; nothing without a row or on failure (logged).
    std::optional<Value> ExecuteScalar(SqlText statement, std::span<const Parameter> parameters = {});
    std::optional<Value> ExecuteScalar(const Sql& statement, std::span<const Parameter> parameters = {});
    // The query's rows; a failure is the reader's, for the caller to report.
    Reader ExecuteQuery(const Sql& statement, std::span<const Parameter> parameters = {});
    // The statements in order in one transaction; a failure is logged and rolls all back.
    bool ExecuteSqlTrans(std::span<const Sql> statements);

    // INSERT INTO table(columns) VALUES (@columns); a row breaking a unique index is a
    // Duplicate (silent) and leaves the table as it was; any other failure is logged.
    Insert InsertIntoSpecific(SqlText table, std::span<const Column> columns, std::span<const Value> values);
    // The same with REPLACE INTO.
    bool ReplaceSpecific(SqlText table, std::span<const Column> columns, std::span<const Value> values);
    // UPDATE table SET column=@column, ... [WHERE condition]; the condition's own
    // placeholders take conditionParameters.
    bool UpdateIntoSpecific(SqlText table, std::span<const SqlText> columns, std::span<const Value> values, const Sql& condition = {},
        std::span<const Parameter> conditionParameters = {});
    // DELETE FROM table WHERE column = @column and ... then the condition as it is.
    bool DeleteIntoSpecific(SqlText table, std::span<const SqlText> columns, std::span<const Value> values, const Sql& condition = {},
        std::span<const Parameter> conditionParameters = {});

    [[nodiscard]] Transaction BeginTransaction();

private:
    sqlite3_stmt* Prepare(const std::string& statement);
    // Prepares and binds; null on failure, logged when asked.
    sqlite3_stmt* Bound(const std::string& statement, std::span<const Parameter> parameters, bool logFailure);
    bool BindValues(sqlite3_stmt* statement, std::span<const std::string_view> names, std::span<const Value> values);
    bool Bind(sqlite3_stmt* statement, std::string_view name, const Value& value);
    bool Step(sqlite3_stmt* statement);
    bool RowStatement(std::string statement, std::span<const std::string_view> names, std::span<const Value> values,
        std::span<const Parameter> more);
    void LeaveReader(sqlite3_stmt* statement);
    void Rollback();
    void LogError(std::string_view what) const;

    std::string m_path;
    sqlite3* m_db { nullptr };
    // Prepared statements by their text, kept while the connection is open.
    std::map<std::string, sqlite3_stmt*, std::less<>> m_statements;
    // The column names of the queries' statements, read once (the library's lookup of a
    // name takes its lock each time).
    std::map<sqlite3_stmt*, std::vector<std::string>> m_columns;
    // The statement the current reader reads, and the count that tells a reader whether
    // it is still the current one.
    sqlite3_stmt* m_reader { nullptr };
    uint64_t m_readerSerial { 0 };
};
