// The mail database's writes and the mail list's queries, on a temporary folder ($TMPDIR).
//
// Writes: one 13131 reply of 10,000 mails through the store from the decoded reply records
// (Base64 decoding, the reward text, the insert, the commit, the sync key), beside a bare
// SQLite prepared insert of the same rows, already decoded, in one transaction into a file
// of the same schema on the same file system; and 500 replies of 20 (a commit and a key
// write each). The mix: 25 % battle reports (about 2.4 kB of JSON), 10 % scout reports
// (1.5 kB), 15 % gathering and 15 % monster reports (350 and 400 B), 10 % news with
// rewards (150 B), 10 % other reports (250 B), 10 % private mails over 50 conversations
// and 5 % messages to the alliance (80 B); a fifth unread.
// The first sync: 20,000 mails through the reply handler, 20 a reply, its time a reply
// against a frame's.
//
// Queries: page 1 of NEWS, REPORTS (with its merge of the grouped types) and MAILBOX, and
// the first page of one grouped type, at 10,000, 100,000 and 1,000,000 stored mails of the
// same mix of types and times (their contents 100 B, to keep the large file small), and
// the counts behind the badges; beside each, the bare library running the very statements
// the store ran for it (their values bound, prepared once, every column of every row read)
// on a connection of its own. After the runs: the store's time as a share of the bare
// insert's, each page's time as a share of its bare statements', each badge count's time
// at 1,000,000 (target under 1 ms), and the query plan of every statement the queries ran.
// With ZR_BENCH_SMOKE set the stores are small and every case runs a few times only.
#include "bench/BenchSupport.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/storage/FileSystem.h"
#include "core/text/Digest.h"
#include "engine/platform/Paths.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/DBType.h"
#include "game/social/mail/DbAccess.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageProxy.h"
#include "net/records/MailRecords.h"
#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <sqlite3.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using T = MessageContentType;
constexpr int32_t T0 = 1'767'000'000;
// The stored mails of the query cases, a kingdom id (so a file) each.
const std::vector<int64_t>& Sizes()
{
    static const std::vector<int64_t> sizes
        = benchsupport::Smoke() ? std::vector<int64_t> { 100, 200 } : std::vector<int64_t> { 10'000, 100'000, 1'000'000 };
    return sizes;
}
int32_t KidOf(int64_t size) { return 900 + static_cast<int32_t>(std::find(Sizes().begin(), Sizes().end(), size) - Sizes().begin()); }
int64_t Largest() { return Sizes().back(); }

// A JSON object of about size bytes.
std::string Report(int64_t id, size_t size)
{
    std::string text = R"({"succ":1,"x":)" + std::to_string(id % 800) + R"(,"y":)" + std::to_string(id % 797) + R"(,"a_player_id":[1001],"detail":")";
    while (text.size() + 2 < size)
        text += "troop101:80,dead:10,wounded:10;";
    return text + "\"}";
}

ZRServer::ApiMessageVO MailOf(int64_t id, bool small)
{
    struct Kind {
        int upTo;
        int64_t type;
        size_t size;
    };
    static constexpr Kind mix[] = { { 13, T::PVP_REPORT, 2400 }, { 25, T::PVE_REPORT, 2400 }, { 35, T::SCOUT, 1500 }, { 50, T::GATHERING, 350 },
        { 65, T::MONSTER, 400 }, { 75, T::SYSTEM, 150 }, { 85, T::RESIDE, 250 }, { 95, 10'000'000'000, 80 }, { 100, T::ALLIANCE_TOALL, 80 } };
    static constexpr int64_t others[] = { T::BESCOUT, T::RESIDE, T::TRANSPORT, T::RALLY_DISMISSED, T::VIEWTOWER_ATTACKED, T::VIEWTOWER_DESTROYED,
        T::REPORT_HEALING, T::REPORT_ALLIANCE_BUILDING_UNLOCKED, T::MERCHANT_STATION_INCOME, T::REPORT_ALLIANCE_APPOINT };
    const int slot = static_cast<int>((id * 37) % 100);
    const Kind* kind = mix;
    while (slot >= kind->upTo)
        ++kind;
    ZRServer::ApiMessageVO mail;
    mail.id = id;
    mail.type = kind->type;
    if (kind->type == T::RESIDE)
        mail.type = others[id % std::size(others)];
    if (kind->type > T::MIN_PM_RELATION_ID)
        mail.type = kind->type + id % 50;
    mail.from_id = slot % 7 == 0 ? 1001 : 1002;
    mail.from_name = "DevFriend";
    mail.from_icon = 2;
    mail.to_id = 1001;
    mail.to_name = "DevLord";
    mail.to_icon = 1;
    mail.title = "t";
    mail.content = Utils::StringToBase64(Report(id, small ? 100 : kind->size));
    mail.reward_list = kind->type == T::SYSTEM ? boost::json::parse(R"({"10001":2,"10002":1})") : boost::json::value();
    mail.send_time = T0 + static_cast<int32_t>(id);
    mail.life_time = T0 + 604800;
    mail.status = slot % 5 == 0 ? 0 : 2;
    return mail;
}

std::vector<ZRServer::ApiMessageVO> Mails(int64_t first, int64_t count, bool small)
{
    std::vector<ZRServer::ApiMessageVO> mails;
    mails.reserve(static_cast<size_t>(count));
    for (int64_t id = first; id < first + count; ++id)
        mails.push_back(MailOf(id, small));
    return mails;
}

// The persistent folder, the player and the mailbox; a kingdom id a database file.
struct Store {
    Store()
    {
        // The table of connections is made first, so it outlives the store at exit.
        DbAccess::Clear();
        root = std::filesystem::temp_directory_path() / ("zr-bench-mail-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        engine::Paths::SetPersistentDataPath(root.string());
        FileSystem::ResetForTests();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        player->playerVO->id = 1001;
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        facade.RegisterProxy(mailbox);
    }
    ~Store()
    {
        DbAccess::Clear();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // A new, prepared file.
    void Fresh()
    {
        ZRGameVO::kid = ++kid;
        mailbox->GetAllUnReadMessageCount();
    }
    // The small and the large store, made once.
    void Sized(int32_t at, int64_t size)
    {
        ZRGameVO::kid = at;
        if (made.insert(at).second)
            for (int64_t first = 1; first <= size; first += 10'000)
                mailbox->InsertMessages(Mails(first, std::min<int64_t>(10'000, size - first + 1), true));
    }

    std::filesystem::path root;
    std::shared_ptr<PlayerProxy> player = std::make_shared<PlayerProxy>();
    std::shared_ptr<MessageProxy> mailbox = std::make_shared<MessageProxy>();
    int32_t kid = 0;
    std::set<int32_t> made;
};

Store& TheStore()
{
    static Store store;
    return store;
}

const std::vector<ZRServer::ApiMessageVO>& Reply10k()
{
    static const auto mails = Mails(1, benchsupport::Smoke() ? 200 : 10'000, false);
    return mails;
}

void StoreReply(benchmark::State& state)
{
    auto& store = TheStore();
    const auto& mails = Reply10k();
    for (auto _ : state) {
        state.PauseTiming();
        store.Fresh();
        state.ResumeTiming();
        if (!store.mailbox->InsertMessages(mails))
            state.SkipWithError("the batch did not store");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(mails.size()));
}

// The same rows, decoded, into a file of the same schema: the bare library's work.
void RawInsert(benchmark::State& state)
{
    auto& store = TheStore();
    struct Row {
        ZRServer::ApiMessageVO mail;
        std::string content, reward, to_icon, from_icon;
    };
    std::vector<Row> rows;
    for (const auto& mail : Reply10k())
        rows.push_back({ mail, *Utils::Base64ToString(mail.content), mail.reward_list.is_object() ? boost::json::serialize(mail.reward_list) : "",
            std::to_string(mail.to_icon), std::to_string(mail.from_icon) });
    const char* sql = "INSERT INTO messages(id, kid, category, type, title, content, reward, rewardid, to_id, to_name, to_icon, from_id, "
                      "from_name, from_icon, created_at, life_time, reward_time, status) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
                      "?13, ?14, ?15, ?16, ?17, ?18)";
    for (auto _ : state) {
        state.PauseTiming();
        store.Fresh();
        DbAccess::Clear();
        sqlite3* db = nullptr;
        sqlite3_open_v2(FileSystem::file_sqlite_msg().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        state.ResumeTiming();
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &insert, nullptr);
        sqlite3_exec(db, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
        for (const Row& r : rows) {
            const auto text = [&](int at, const std::string& s) { sqlite3_bind_text(insert, at, s.data(), static_cast<int>(s.size()), SQLITE_STATIC); };
            sqlite3_bind_int64(insert, 1, r.mail.id);
            sqlite3_bind_int64(insert, 2, 1);
            sqlite3_bind_int64(insert, 3, r.mail.channel);
            sqlite3_bind_int64(insert, 4, r.mail.type);
            text(5, r.mail.title);
            text(6, r.content);
            text(7, r.reward);
            sqlite3_bind_int64(insert, 8, 0);
            sqlite3_bind_int64(insert, 9, r.mail.to_id);
            text(10, r.mail.to_name);
            text(11, r.to_icon);
            sqlite3_bind_int64(insert, 12, r.mail.from_id);
            text(13, r.mail.from_name);
            text(14, r.from_icon);
            sqlite3_bind_int64(insert, 15, r.mail.send_time);
            sqlite3_bind_int64(insert, 16, r.mail.life_time);
            sqlite3_bind_int64(insert, 17, r.mail.reward_time);
            sqlite3_bind_int64(insert, 18, r.mail.status);
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows.size()));
}

void Replies500x20(benchmark::State& state)
{
    auto& store = TheStore();
    std::vector<std::vector<ZRServer::ApiMessageVO>> replies;
    const int64_t mails = benchsupport::Smoke() ? 200 : 10'000;
    for (int64_t first = 1; first <= mails; first += 20)
        replies.push_back(Mails(first, 20, false));
    for (auto _ : state) {
        state.PauseTiming();
        store.Fresh();
        state.ResumeTiming();
        for (const auto& reply : replies)
            store.mailbox->InsertMessages(reply);
    }
    state.SetItemsProcessed(state.iterations() * mails);
}

// A first sync of 20,000 mails as the server sends it, 20 a reply, each reply handled in
// a frame of its own: the reply handler's time a reply (mean and worst) and its mails a
// second, beside the 33 ms of a frame at 30 frames a second.
void FirstSync(benchmark::State& state)
{
    auto& store = TheStore();
    std::vector<ZRServer::ReceiveMessageVO> replies;
    // Whole transactions of the sync's batch.
    const int64_t mails = benchsupport::Smoke() ? 2 * static_cast<int64_t>(MessageProxy::MAILS_PER_TRANSACTION) : 20'000;
    for (int64_t first = 1; first <= mails; first += 20) {
        ZRServer::ReceiveMessageVO reply;
        reply.list = Mails(first, 20, false);
        replies.push_back(std::move(reply));
    }
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        store.Fresh();
        ms.clear();
        state.ResumeTiming();
        for (const auto& reply : replies) {
            const auto start = std::chrono::steady_clock::now();
            store.mailbox->ReceiveMessages(reply);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        if (store.mailbox->GetLocalMaxId() != mails) {
            state.SkipWithError("the sync did not store every mail");
            break;
        }
        state.ResumeTiming();
    }
    double total = 0, worst = 0;
    for (double m : ms) {
        total += m;
        worst = std::max(worst, m);
    }
    state.counters["mails_a_second"] = total > 0 ? static_cast<double>(mails) / (total / 1000) : 0;
    state.counters["mean_ms_a_reply"] = total / static_cast<double>(ms.size());
    state.counters["worst_ms_a_reply"] = worst;
    state.SetItemsProcessed(state.iterations() * mails);
}

int64_t RunCount(MessageProxy& mailbox, int64_t count)
{
    switch (count) {
    case 0:
        return mailbox.GetAllUnReadMessageCount();
    case 1:
        return mailbox.GetUnReadMessageCountByViewTab(MessageViewTab::REPORTS);
    case 2:
        return mailbox.GetMessageCountByViewTab(MessageViewTab::REPORTS);
    case 3:
        return mailbox.GetUnReadMessageCountByViewTab(MessageViewTab::MAILBOX);
    default:
        return mailbox.GetUnReadMessageCountByType(T::GATHERING);
    }
}

// The page's own time leaves out its row count, which the tab reads once when it opens.
void Page(benchmark::State& state)
{
    auto& store = TheStore();
    const auto query = state.range(0);
    const int64_t size = state.range(1);
    store.Sized(KidOf(size), size);
    auto& mailbox = *store.mailbox;
    const MessageViewTab tabs[] = { MessageViewTab::NEWS, MessageViewTab::REPORTS, MessageViewTab::MAILBOX };
    const int32_t total = query < 3 ? mailbox.GetMessageCountByViewTab(tabs[query]) : 0;
    for (auto _ : state) {
        if (query < 3) {
            std::vector<ZRClient::MessageSummaryPtr> rows;
            benchmark::DoNotOptimize(mailbox.GetSummaryListByViewTab(tabs[query], total, 1, rows).size());
        } else {
            benchmark::DoNotOptimize(mailbox.GetGroupedMessageListByType(T::GATHERING, 1).size());
        }
    }
}

void Count(benchmark::State& state)
{
    auto& store = TheStore();
    const auto count = state.range(0);
    const int64_t size = state.range(1);
    store.Sized(KidOf(size), size);
    auto& mailbox = *store.mailbox;
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCount(mailbox, count));
}

// The statements a run of the store starts, with their values bound, as the library
// expands them.
std::vector<std::string>* g_capture = nullptr;

int Capture(unsigned, void*, void* statement, void*)
{
    if (!g_capture)
        return 0;
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    if (sql && (std::strncmp(sql, "SELECT", 6) == 0 || std::strncmp(sql, "WITH", 4) == 0))
        g_capture->push_back(sql);
    sqlite3_free(sql);
    return 0;
}

int Capturing(sqlite3* db, const char**, const void*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, Capture, nullptr);
    return SQLITE_OK;
}

std::vector<std::string> StatementsOf(const std::function<void()>& run)
{
    std::vector<std::string> statements;
    DbAccess::Clear();
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(Capturing));
    g_capture = &statements;
    run();
    g_capture = nullptr;
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(Capturing));
    // The store's own connection again, untraced.
    DbAccess::Clear();
    return statements;
}

// The bare library: the statements prepared once on a connection of its own, then each run
// to its end with every column of every row read.
void Bare(benchmark::State& state, const std::function<void(MessageProxy&)>& run)
{
    auto& store = TheStore();
    const int64_t size = state.range(1);
    store.Sized(KidOf(size), size);
    const auto statements = StatementsOf([&] { run(*store.mailbox); });
    sqlite3* db = nullptr;
    sqlite3_open_v2(FileSystem::file_sqlite_msg().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<sqlite3_stmt*> prepared;
    for (const auto& sql : statements) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(db));
        prepared.push_back(statement);
    }
    for (auto _ : state)
        for (sqlite3_stmt* statement : prepared) {
            while (sqlite3_step(statement) == SQLITE_ROW)
                for (int c = 0, n = sqlite3_column_count(statement); c < n; ++c) {
                    if (sqlite3_column_type(statement, c) == SQLITE_INTEGER)
                        benchmark::DoNotOptimize(sqlite3_column_int64(statement, c));
                    else
                        benchmark::DoNotOptimize(std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                            static_cast<size_t>(sqlite3_column_bytes(statement, c))));
                }
            sqlite3_reset(statement);
        }
    for (sqlite3_stmt* statement : prepared)
        sqlite3_finalize(statement);
    sqlite3_close(db);
    state.counters["statements"] = static_cast<double>(statements.size());
}

void BarePage(benchmark::State& state)
{
    const auto query = state.range(0);
    const MessageViewTab tabs[] = { MessageViewTab::NEWS, MessageViewTab::REPORTS, MessageViewTab::MAILBOX };
    // The row count is left out, as it is of the store's page.
    auto& store = TheStore();
    store.Sized(KidOf(state.range(1)), state.range(1));
    const int32_t total = query < 3 ? store.mailbox->GetMessageCountByViewTab(tabs[query]) : 0;
    Bare(state, [&](MessageProxy& mailbox) {
        if (query == 3) {
            mailbox.GetGroupedMessageListByType(T::GATHERING, 1);
            return;
        }
        std::vector<ZRClient::MessageSummaryPtr> rows;
        mailbox.GetSummaryListByViewTab(tabs[query], total, 1, rows);
    });
}

void BareCount(benchmark::State& state)
{
    const auto count = state.range(0);
    Bare(state, [&](MessageProxy& mailbox) { RunCount(mailbox, count); });
}

const char* const PAGES[] = { "News", "Reports", "Mailbox", "GroupedType" };
const char* const COUNTS[] = { "AllUnread", "ReportsUnread", "ReportsRows", "MailboxUnread", "GroupUnread" };

void Register()
{
    const bool smoke = benchsupport::Smoke();
    const double minTime = smoke ? 0.01 : 2;
    const int64_t iterations = smoke ? 1 : 3;
    benchmark::RegisterBenchmark("StoreReply/10000", StoreReply)->Unit(benchmark::kMillisecond)->MinTime(minTime);
    benchmark::RegisterBenchmark("RawInsert/10000", RawInsert)->Unit(benchmark::kMillisecond)->MinTime(minTime);
    benchmark::RegisterBenchmark("Replies/500x20", Replies500x20)->Unit(benchmark::kMillisecond)->Iterations(iterations);
    benchmark::RegisterBenchmark("FirstSync/1000x20", FirstSync)->Unit(benchmark::kMillisecond)->Iterations(iterations);
    for (int64_t query = 0; query < 4; ++query)
        for (int64_t size : Sizes()) {
            const std::string name = std::string(PAGES[query]) + "/" + std::to_string(size);
            benchmark::RegisterBenchmark(("Page/" + name).c_str(), Page)->Args({ query, size })->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BarePage/" + name).c_str(), BarePage)->Args({ query, size })->Unit(benchmark::kMicrosecond);
        }
    for (int64_t count = 0; count < static_cast<int64_t>(std::size(COUNTS)); ++count)
        for (int64_t size : Sizes()) {
            const std::string name = std::string(COUNTS[count]) + "/" + std::to_string(size);
            benchmark::RegisterBenchmark(("Count/" + name).c_str(), Count)->Args({ count, size })->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BareCount/" + name).c_str(), BareCount)->Args({ count, size })->Unit(benchmark::kMicrosecond);
        }
}

// The statements the queries run, seen on every connection the process opens.
std::set<std::string>& Seen()
{
    static std::set<std::string> seen;
    return seen;
}

int Trace(unsigned, void*, void*, void* text)
{
    const std::string sql = static_cast<const char*>(text);
    if (sql.rfind("SELECT", 0) == 0 || sql.rfind("WITH", 0) == 0)
        Seen().insert(sql);
    return 0;
}

int Traced(sqlite3* db, const char**, const void*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, Trace, nullptr);
    return SQLITE_OK;
}

// The query plan of every statement the page queries run, on the large store.
void PrintPlans()
{
    auto& store = TheStore();
    store.Sized(KidOf(Largest()), Largest());
    DbAccess::Clear();
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(Traced));
    auto& mailbox = *store.mailbox;
    for (auto tab : { MessageViewTab::NEWS, MessageViewTab::REPORTS, MessageViewTab::MAILBOX }) {
        std::vector<ZRClient::MessageSummaryPtr> rows;
        mailbox.GetSummaryListByViewTab(tab, mailbox.GetMessageCountByViewTab(tab), 1, rows);
    }
    mailbox.GetGroupedMessageListByType(T::GATHERING, 1);
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(Traced));
    sqlite3* db = nullptr;
    sqlite3_open_v2(FileSystem::file_sqlite_msg().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const std::string& sql : Seen()) {
        std::printf("\n%s\n", sql.c_str());
        sqlite3_stmt* plan = nullptr;
        if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &plan, nullptr) != SQLITE_OK) {
            std::printf("  (no plan: %s)\n", sqlite3_errmsg(db));
            continue;
        }
        while (sqlite3_step(plan) == SQLITE_ROW)
            std::printf("  %3d %3d  %s\n", sqlite3_column_int(plan, 0), sqlite3_column_int(plan, 1),
                reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
        sqlite3_finalize(plan);
    }
    sqlite3_close(db);
}

}

namespace {

// The console report, then the shares.
class ShareReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
                if (run.counters.count("mails_a_second"))
                    m_sync = run.counters;
            }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nstore / bare insert of 10,000 mails: %.2f (target at most 2)\n", Share("StoreReply/10000", "RawInsert/10000"));
        if (!m_sync.empty()) {
            const double mean = m_sync.at("mean_ms_a_reply").value;
            std::printf("first sync of 20,000 mails, 20 a reply: %.0f mails a second (target at least 5,000); %.2f ms a reply, %.1f %% of a 33 ms "
                        "frame (target at most 10 %%); the worst reply %.1f ms\n",
                m_sync.at("mails_a_second").value, mean, mean / (1000.0 / 30) * 100, m_sync.at("worst_ms_a_reply").value);
        }
        for (int64_t size : Sizes())
            for (const char* page : PAGES) {
                const std::string name = std::string(page) + "/" + std::to_string(size);
                std::printf("Page/%s / its bare statements: %.2f (target at most 2)\n", name.c_str(), Share("Page/" + name, "BarePage/" + name));
            }
        for (int64_t size : Sizes())
            for (const char* count : COUNTS) {
                const std::string name = std::string(count) + "/" + std::to_string(size);
                std::printf("Count/%s: %.1f us (target under 1,000 us), %.2f of its bare statement\n", name.c_str(), Time("Count/" + name),
                    Share("Count/" + name, "BareCount/" + name));
            }
    }

private:
    double Time(const std::string& name) const
    {
        auto it = m_times.find(name);
        return it == m_times.end() ? 0 : it->second;
    }
    double Share(const std::string& a, const std::string& b) const
    {
        auto x = m_times.find(a), y = m_times.find(b);
        return x == m_times.end() || y == m_times.end() || y->second <= 0 ? 0 : x->second / y->second;
    }
    std::map<std::string, double> m_times;
    benchmark::UserCounters m_sync;
};

}

int main(int argc, char** argv)
{
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintPlans();
    return 0;
}
