// The mail store killed in the middle of its sync, a hundred times. A child process syncs
// the real store and preference store from the devserver's mail world (its 13131 replies,
// decoded by the reply records, stored by InsertMessages as the reply handler does) and
// writes a byte to a pipe as each reply arrives and as each SQL statement starts and ends;
// the parent kills it with SIGKILL on a count of bytes drawn from the seed (ZR_CRASH_SEED),
// so the kill lands in the batch's transaction, its commit or the key's write after it.
// After each kill the file must be sound and hold every mail at or below the sync key
// found on disk, so that the next sync, which asks for the mails above the key, loses
// nothing, and its kept counts must agree with its rows.
#include "core/json/JsonUtil.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/storage/FileSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/DbAccess.h"
#include "game/social/mail/MessageProxy.h"
#include "net/records/MailRecords.h"
#include "tests/game/social/mail/MailStoreFixture.h"
#include "tools/devserver/MailWorld.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <sqlite3.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int64_t MAILS = 600;
constexpr int KILLS = 100;

// The child's pipe, and a byte to it as each statement starts and ends (the end of COMMIT
// is just before the key's write).
int g_progress = -1;

int Progress(unsigned, void*, void*, void*)
{
    const char byte = 2;
    (void)!::write(g_progress, &byte, 1);
    return 0;
}

int Traced(sqlite3* db, const char**, const void*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, Progress, nullptr);
    return SQLITE_OK;
}

devserver::MailWorld World()
{
    std::string list;
    for (int64_t id = 1; id <= MAILS; ++id)
        list += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"type":)" + std::to_string(id % 3 == 0 ? 7 : 4)
            + R"(,"from_id":1002,"title":"t","send_time":)" + std::to_string(1767000000 + id)
            + R"(,"content_plain":{"succ":1,"x":12,"y":34,"detail":"a report of some length, as reports are"}})";
    devserver::MailWorld world;
    EXPECT_TRUE(world.Load("[" + list + "]"));
    return world;
}

class MailStoreCrashTest : public mailtest::MailStoreTest {
protected:
    // Syncs until the world is stored, a byte to fd (if any) as each reply comes.
    bool SyncAll(int fd)
    {
        for (;;) {
            const int64_t held = mailbox->GetLocalMaxId();
            auto reply = JsonUtil::ToObject<ZRServer::ReceiveMessageVO>(world.MailsFrom(held));
            if (!reply || !reply->list)
                return false;
            // The world answers from the newest mail held on: nothing newer, all stored.
            if (std::none_of(reply->list->begin(), reply->list->end(), [&](const auto& mail) { return mail.id > held; }))
                return true;
            const char progress = 1;
            if (fd >= 0 && ::write(fd, &progress, 1) != 1)
                return false;
            if (!mailbox->InsertMessages(*reply->list))
                return false;
        }
    }
    // What a new process finds on disk: the key, and the file's soundness and rows.
    void Check(const std::string& when)
    {
        SCOPED_TRACE(when);
        engine::PlayerPrefs::ResetForTests();
        const int64_t key = mailbox->GetLocalMaxId();
        if (!std::filesystem::exists(FileSystem::file_sqlite_msg())) {
            EXPECT_EQ(key, 0) << "killed before the file was made";
            return;
        }
        DbAccess::Scope db(DbAccess::GetInstance(FileSystem::file_sqlite_msg(), "crash-check"));
        auto integrity = db->ExecuteScalar("PRAGMA integrity_check");
        ASSERT_TRUE(integrity && std::holds_alternative<std::string>(*integrity));
        EXPECT_EQ(std::get<std::string>(*integrity), "ok");
        const DbAccess::Parameter at[] = { { "@key", key } };
        auto held = db->ExecuteScalar("SELECT count(*) FROM messages WHERE id <= @key", at);
        EXPECT_EQ(held ? std::get<int64_t>(*held) : -1, key) << "every mail at or below the key is stored";
        EXPECT_EQ(mailtest::KeptCountsAstray(*db), 0) << "the badges' kept counts agree with the rows";
    }

    devserver::MailWorld world = World();
};

TEST_F(MailStoreCrashTest, AKillAnywhereInTheSyncLeavesASoundFileThatHoldsEveryMailAtOrBelowTheKey)
{
    const char* seedText = std::getenv("ZR_CRASH_SEED");
    const uint32_t seed = seedText ? static_cast<uint32_t>(std::strtoul(seedText, nullptr, 10)) : 20260101u;
    SCOPED_TRACE("ZR_CRASH_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    int kills = 0, completed = 0;
    while (kills < KILLS) {
        const int after = std::uniform_int_distribution<int>(1, 240)(random);
        DbAccess::Clear(); // no connection crosses the fork
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            g_progress = pipeFds[1];
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(Traced));
            engine::PlayerPrefs::ResetForTests();
            const bool done = SyncAll(pipeFds[1]);
            ::_exit(done ? 0 : 3);
        }
        ::close(pipeFds[1]);
        int seen = 0;
        char byte = 0;
        while (seen < after && ::read(pipeFds[0], &byte, 1) == 1)
            ++seen;
        const bool killed = seen == after && ::kill(child, SIGKILL) == 0;
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        if (killed && WIFSIGNALED(status)) {
            ++kills;
            Check("kill " + std::to_string(kills) + " after " + std::to_string(after) + " steps");
        } else {
            // The child synced everything before its count came up: start again empty.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's sync failed";
            Check("a complete sync");
            ++completed;
            mailbox->CleanMessageDB();
        }
        if (HasFatalFailure() || HasFailure())
            return;
    }
    engine::PlayerPrefs::ResetForTests();
    ASSERT_TRUE(SyncAll(-1));
    DbAccess::Scope db(DbAccess::GetInstance(FileSystem::file_sqlite_msg(), "crash-check"));
    auto count = db->ExecuteScalar("SELECT count(*) FROM messages");
    EXPECT_EQ(count ? std::get<int64_t>(*count) : -1, MAILS) << "one more sync brings the whole world";
    EXPECT_EQ(mailbox->GetLocalMaxId(), MAILS);
    RecordProperty("complete_syncs", completed);
}

}
