// The whole static-data load against the devserver on loopback: version request 13000,
// built-in, cached and downloaded tables, the cache, the staged steps.
#include "tests/support/SourcePaths.h"
#include "content/GameConfigGDS.h"
#include "tests/support/GDSLoopbackFixture.h"
#include "core/text/Digest.h"
#include "net/transport/ZRNet.h"
#include "net/transport/ZRWebSocketManager.h"
#include "tools/devserver/DevServer.h"
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace gdstest {

namespace {
using TextMap = std::map<std::string, std::string>;

// The development world with the small tables these tests download at the versions they
// name, served as plain files beside the world's own.
std::filesystem::path LoopbackWorld()
{
    namespace fs = std::filesystem;
    // The static local is built at the first call and lives until the process ends, so the tests
    // of one run share a single copy of the world. The process id in the name keeps two test
    // processes running at once out of each other's folder.
    static const struct Folder {
        fs::path root = fs::temp_directory_path() / ("zr-gds-world-" + std::to_string(::getpid()));
        Folder()
        {
            // A folder left by an earlier process with the same id has to go first, since fs::copy
            // without an overwrite option fails on files that exist.
            fs::remove_all(root);
            fs::copy(ZR_DEVSERVER_WORLD, root, fs::copy_options::recursive);
            fs::create_directories(root / "http" / "gds");
            // The translation text is quoted because it holds a comma, and its line break is
            // written as a backslash and an n, which the test of the whole load expects back as a
            // real one.
            const std::pair<const char*, const char*> files[] = {
                { "GDS_buffs_v9.csv", "ID,LIFETIME\n1,3600\n2,60\n" },
                { "GDS_filter_char_v1.csv", "ID,STR_CONTENT\n1,badword\n" },
                { "GDS_localization_en_v3.csv", "KEY,TEXT\ncommon.ok,OK\nloading.done,\"Ready, #{name}!\\nHave fun.\"\n" },
            };
            // Binary mode keeps the bytes exactly as written here, which the digest and the text
            // comparisons depend on. The temporary stream closes the file at the end of its
            // statement.
            for (const auto& [name, text] : files)
                std::ofstream(root / "http" / "gds" / name, std::ios::binary) << text;
        }
        ~Folder()
        {
            // The error_code form reports a failure without throwing; an exception leaving a
            // destructor would end the process.
            std::error_code ec;
            fs::remove_all(root, ec);
        }
    } folder;
    return folder.root;
}

// Counts rather than merely finds the lines, so a test can tell three retries from one.
int CountLines(const LogCapture& log, engine::LogType type, const std::string& part)
{
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [&](const LogCapture::Line& l) {
        return l.type == type && l.message.find(part) != std::string::npos;
    }));
}
}

// Gives each test its own devserver and an open socket to it. SetUp starts the server, points the
// client at it, writes the built-in tables and waits for the socket; the test then sets the reply
// and calls Load.
class GdsLoopbackTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        ASSERT_TRUE(server.Start()) << server.Error();
        // Both addresses come from the running server, so they can be set only after Start. The
        // download address ends in a slash because the file name is appended to it as it is.
        NetAPI::GAME_SERVER = server.WebSocketUrl();
        NetAPI::GDS_SERVER = server.HttpRoot() + "gds/";
        // Two tables are built in at version 1. A reply that names them at 1 uses these copies,
        // while another version sends the load to the cache or to a download.
        WriteBuiltinVersions(R"({"gds":{"GDS_gameconfig":1,"GDS_filter_char":1}})");
        WriteBuiltin("GDS_gameconfig", "ID,KEY,CONTENT\n104020,CHAT_WAIT_TIME,7\n");
        WriteBuiltin("GDS_filter_char", "ID,STR_CONTENT\n1,built\n");
        int opened = 0;
        ZR::Net::ZRNet::Instance().Open<TextMap>(NetAPI::GAME_SERVER, [&](const TextMap&) { ++opened; });
        // Load sends its version request over this socket, so no test body runs before the open
        // callback has come.
        ASSERT_TRUE(Pump([&] { return opened == 1; }));
    }
    void TearDown() override
    {
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        // The condition never holds, so this pumps for the whole 0.05 limit and lets the closing
        // of the sockets be handled before the base fixture is torn down.
        Pump([] { return false; }, 0.05);
        StoreTest::TearDown();
    }

    // As Pump, but the manual clock moves on (a quarter second a frame) while a retry
    // waits, and stands while a download is on the wire: the waits come out exact.
    bool PumpWaiting(const std::function<bool()>& done)
    {
        return Pump([&] {
            // The length is set anew in each pass, before the condition is asked. A wait of 1 s
            // therefore takes four frames of 0.25 s, and real time spent on a download adds
            // nothing to it.
            app.GetClock().SetFrameLength(app.RoutineCount() > 0 ? 0.25 : 0);
            return done();
        });
    }

    // Counts what reached the server, not what the client believes it sent.
    size_t VersionRequests() const
    {
        auto got = server.ReceivedPackets();
        return static_cast<size_t>(std::count_if(got.begin(), got.end(), [](const devserver::Received& r) { return r.cmd == 13000; }));
    }

    // The server is new for each test but the folder it serves is shared, so a test that adds a
    // file there has to remove it again.
    devserver::DevServer server { { LoopbackWorld(), 0, false } };
};

// One reply covers the different sources: the configuration matches its built-in version 1, the
// filter at 2 is found in the cache, and the English translations and the buffs have to be
// downloaded. The French translations and GDS_iap_random are listed by the server but left out of
// the load.
TEST_F(GdsLoopbackTest, BuiltInCachedAndDownloadedTablesMakeOneLoad)
{
    // The cached word differs from the built-in one, so the filtered sentence further down shows
    // which of the two copies was read.
    WriteCache("GDS_filter_char", 2, "ID,STR_CONTENT\n1,hell\n");
    server.SetReply(13000, R"({"gds":{"GDS_gameconfig":1,"GDS_filter_char":2,"GDS_localization_en":3,"GDS_buffs":9,
        "GDS_localization_fr":3,"GDS_iap_random":1}})");
    int done = 0;
    gds->Load([&] { ++done; });
    ASSERT_TRUE(Pump([&] { return done > 0; })) << "the load did not finish";
    // A few frames more, to show that the callback does not come a second time.
    app.StepFrames(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(VersionRequests(), 1u);
    EXPECT_TRUE(watch->netErrors.empty());

    // Two downloads and two staged steps fill the 40 points of the loading screen.
    EXPECT_EQ(watch->loadingSteps, 4);
    // Each step is worth 40 / (2 + 2) = 10 points.
    EXPECT_FLOAT_EQ(watch->progress, 40.0f);
    EXPECT_EQ(GDSVersionController::Instance().gds_download_count(), 0);

    // Downloaded into the home kingdom's cache under their versioned names.
    EXPECT_EQ(FileSystem::ReadAllText(FileSystem::sub_root_gds() + "GDS_buffs_v9.csv"), "ID,LIFETIME\n1,3600\n2,60\n");
    EXPECT_TRUE(FileSystem::IsFileExists(GDSVersionController::GetLocalCachePath("GDS_localization_en", 3)));
    // The current language is English, so the French table is not fetched although the reply names
    // it.
    EXPECT_FALSE(FileSystem::IsFileExists(GDSVersionController::GetLocalCachePath("GDS_localization_fr", 3)));

    EXPECT_EQ(WordFilterSystem::Ins()->replaceSensitive("Hello built"), "****o built"); // the cached filter, not the built-in one
    EXPECT_EQ(ZR::I18N::I18n::T("loading.done", { { "name", "Lord" } }), "Ready, Lord!\nHave fun."); // the downloaded translations
    EXPECT_EQ(GameConfigGDS::chat_wait_time(), 7);                                                  // the built-in configuration
    ASSERT_EQ(gds->buffGDS().size(), 2u);                                                          // parsed on first use
    EXPECT_EQ(gds->buffGDS()[0]->LIFETIME, 3600);
    EXPECT_EQ(gds->GetGDS("GDS_iap_random"), std::nullopt);
    EXPECT_TRUE(log.Has(engine::LogType::Info, "GDS: GDS_iap_random not find!"));
}

// The first load takes three steps, one download and two staged ones; the second takes the staged
// two alone.
TEST_F(GdsLoopbackTest, ACachedTableIsNotDownloadedAgain)
{
    server.SetReply(13000, R"({"gds":{"GDS_buffs":9}})");
    int done = 0;
    gds->Load([&] { ++done; });
    ASSERT_TRUE(Pump([&] { return done == 1; }));
    ASSERT_EQ(watch->loadingSteps, 3);

    // The next login, after a soft restart, reads the file it cached.
    ResetContent();
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveProxy(GDSManager::NAME);
    gds = std::make_shared<GDSManager>();
    facade.RegisterProxy(gds);
    watch->loadingSteps = 0;
    gds->Load([&] { ++done; });
    ASSERT_TRUE(Pump([&] { return done == 2; }));
    EXPECT_EQ(watch->loadingSteps, 2);
    EXPECT_TRUE(GDSVersionController::Instance().Status("GDS_buffs")->readFromLocalCache);
    EXPECT_FALSE(GDSVersionController::Instance().Status("GDS_buffs")->needDownload);
    EXPECT_EQ(gds->buffGDS().size(), 2u);
}

// With no download to wait for, the word filter step runs in the frame that handles the reply, the
// translations in the next, and the callback one frame after that. Two steps share the 40 points,
// 20 each.
TEST_F(GdsLoopbackTest, EveryTableBuiltInStartsTheStagedStepsRightAfterTheReply)
{
    server.SetReply(13000, R"({"gds":{"GDS_gameconfig":1,"GDS_filter_char":1}})");
    int done = 0;
    gds->Load([&] { ++done; });
    ASSERT_TRUE(Pump([&] { return watch->loadingSteps == 1; }));
    EXPECT_EQ(done, 0);
    app.Step();
    EXPECT_EQ(watch->loadingSteps, 2);
    app.Step();
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(watch->progress, 40.0f);
    // is_empty throws for a folder that does not exist, so this also requires that the load has
    // created it.
    EXPECT_TRUE(std::filesystem::is_empty(FileSystem::sub_root_gds())); // no cache access
}

// GDS_missing has no file in the served world, so its download fails at each try. The first try
// and three retries give four download errors but three announcements of another try, and then a
// single alert.
TEST_F(GdsLoopbackTest, AFailedDownloadIsRetriedThenReportedOnceAndTheLoadWaits)
{
    server.SetReply(13000, R"({"gds":{"GDS_buffs":9,"GDS_missing":1,"GDS_localization_en":3}})");
    int done = 0;
    gds->Load([&] { ++done; });
    auto failures = [&] { return std::count(watch->netErrors.begin(), watch->netErrors.end(), ZR::Net::ZRWebSocketErrors::CONNECT_FAILED); };
    // Waits for the alert and for both good tables, because either may come first.
    ASSERT_TRUE(PumpWaiting([&] { return failures() == 1 && watch->loadingSteps == 2; }));
    app.GetClock().SetFrameLength(0);
    app.StepFrames(5);
    EXPECT_EQ(failures(), 1);
    EXPECT_EQ(CountLines(log, engine::LogType::Warning, "GDS: download of GDS_missing failed, trying again"), 3);
    EXPECT_EQ(CountLines(log, engine::LogType::Warning, "GDS_missing_v1.csv Error"), 4);
    // The other two are cached and counted; the staged steps never start.
    EXPECT_EQ(watch->loadingSteps, 2);
    // The one download still open is what holds the staged steps back.
    EXPECT_EQ(GDSVersionController::Instance().gds_download_count(), 1);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(FileSystem::IsFileExists(GDSVersionController::GetLocalCachePath("GDS_buffs", 9)));
    EXPECT_FALSE(FileSystem::IsFileExists(GDSVersionController::GetLocalCachePath("GDS_missing", 1)));
}

// The waits double: 1 s before the second try, 2 s before the third. The file appears between
// those two, so the load ends without an alert.
TEST_F(GdsLoopbackTest, AFailedDownloadWaitsLongerBeforeEachRetryAndRecoversWhenTheHostAnswers)
{
    const auto late = LoopbackWorld() / "http" / "gds" / "GDS_late_v1.csv";
    std::filesystem::remove(late);
    server.SetReply(13000, R"({"gds":{"GDS_late":1}})");
    std::vector<float> failedAt;
    // Notes the manual clock's time at each failure, so the gaps between tries can be compared
    // exactly.
    const auto listener = engine::Log::OnMessage([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Warning && m.find("GDS: download of GDS_late failed") != std::string::npos)
            failedAt.push_back(app.GetClock().Time());
    });
    int done = 0;
    gds->Load([&] { ++done; });
    ASSERT_TRUE(PumpWaiting([&] { return failedAt.size() == 1; }));
    // No retry while no time passes: the frames go on.
    app.GetClock().SetFrameLength(0);
    app.StepFrames(50);
    EXPECT_EQ(failedAt.size(), 1u);
    EXPECT_EQ(app.RoutineCount(), 1u) << "the retry waits on the clock";
    ASSERT_TRUE(PumpWaiting([&] { return failedAt.size() == 2; }));
    // The host is back before the third try.
    std::ofstream(late, std::ios::binary) << "ID,LIFETIME\n5,50\n";
    // The reply lists a single table, so the first loading step is its finished download; the
    // staged steps follow it.
    ASSERT_TRUE(PumpWaiting([&] { return watch->loadingSteps >= 1; }));
    const float recoveredAt = app.GetClock().Time();
    ASSERT_TRUE(PumpWaiting([&] { return done == 1; }));
    engine::Log::Remove(listener);
    std::filesystem::remove(late);

    ASSERT_EQ(failedAt.size(), 2u);
    // Four frames of 0.25 s for the first wait, eight for the second.
    EXPECT_FLOAT_EQ(failedAt[1] - failedAt[0], 1.0f);
    EXPECT_FLOAT_EQ(recoveredAt - failedAt[1], 2.0f);
    EXPECT_EQ(CountLines(log, engine::LogType::Warning, "GDS: download of GDS_late failed, trying again in 1 s (1 of 3)"), 1);
    EXPECT_EQ(CountLines(log, engine::LogType::Warning, "GDS: download of GDS_late failed, trying again in 2 s (2 of 3)"), 1);
    EXPECT_TRUE(watch->netErrors.empty());
    EXPECT_EQ(FileSystem::ReadAllText(GDSVersionController::GetLocalCachePath("GDS_late", 1)), "ID,LIFETIME\n5,50\n");
}

// The length recorded beside the cache file exposes the cut: the file on disk is shorter than its
// record, so the second load drops it and downloads the table again.
TEST_F(GdsLoopbackTest, ACacheFileCutByACrashIsDownloadedAgainAndReadWhole)
{
    server.SetReply(13000, R"({"gds":{"GDS_buffs":9}})");
    int done = 0;
    gds->Load([&] { ++done; });
    ASSERT_TRUE(Pump([&] { return done == 1; }));
    const std::string path = GDSVersionController::GetLocalCachePath("GDS_buffs", 9);
    // What an in-place write cut by a kill leaves: the first bytes, the record untouched.
    const auto whole = std::filesystem::file_size(path);
    std::filesystem::resize_file(path, whole / 2);

    ResetContent();
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveProxy(GDSManager::NAME);
    gds = std::make_shared<GDSManager>();
    facade.RegisterProxy(gds);
    watch->loadingSteps = 0;
    gds->Load([&] { ++done; });
    ASSERT_TRUE(Pump([&] { return done == 2; }));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "GDS: the cache file of GDS_buffs is not whole"));
    // One download and the two staged steps; a load that trusted the cut file would show 2.
    EXPECT_EQ(watch->loadingSteps, 3); // downloaded again
    EXPECT_EQ(std::filesystem::file_size(path), whole);
    ASSERT_EQ(gds->buffGDS().size(), 2u);
    // The last row lies in the half that was cut off, so reading it proves the file is whole
    // again.
    EXPECT_EQ(gds->buffGDS()[1]->LIFETIME, 60);
}

TEST_F(GdsLoopbackTest, ADownloadIsCachedOnlyWhenItMatchesTheDigestTheReplyGives)
{
    // Must stay the same text as GDS_buffs_v9.csv in LoopbackWorld, or the first case's digest
    // would not match what the server sends.
    const std::string buffs = "ID,LIFETIME\n1,3600\n2,60\n";
    struct Case {
        const char* name;
        std::string digest;
        bool cached;
    };
    // The loop does not clear the log itself, so the case that expects no mismatch warning has to
    // come first.
    const Case cases[] = {
        { "its digest", Utils::Sha256Hex(buffs), true },
        { "another file's digest", Utils::Sha256Hex("ID,LIFETIME\n1,1\n"), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetContent();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(GDSManager::NAME);
        gds = std::make_shared<GDSManager>();
        facade.RegisterProxy(gds);
        watch->netErrors.clear();
        // Without this the second case would find the file the first one cached and would download
        // nothing.
        std::filesystem::remove(GDSVersionController::GetLocalCachePath("GDS_buffs", 9));
        server.SetReply(13000, R"({"gds":{"GDS_buffs":9},"sha256":{"GDS_buffs":")" + c.digest + R"("}})");
        int done = 0;
        gds->Load([&] { ++done; });
        // A match ends in the callback and a mismatch in an alert, so either one ends the wait.
        ASSERT_TRUE(PumpWaiting([&] { return done == 1 || !watch->netErrors.empty(); }));
        EXPECT_EQ(done, c.cached ? 1 : 0);
        EXPECT_EQ(FileSystem::IsFileExists(GDSVersionController::GetLocalCachePath("GDS_buffs", 9)), c.cached);
        EXPECT_EQ(CountLines(log, engine::LogType::Warning, "GDS: the download of GDS_buffs does not match its digest") > 0, !c.cached);
    }
}

// An error reply stops the load at once with one alert, rather than leaving the player to wait for
// the time-out.
TEST_F(GdsLoopbackTest, AnErrorAnswerOffersTheRetry)
{
    server.SetError(13000, 1, "nope");
    int done = 0;
    gds->Load([&] { ++done; });
    ASSERT_TRUE(Pump([&] { return !watch->netErrors.empty(); })) << "the loading screen was left waiting";
    EXPECT_EQ(watch->netErrors, (std::vector { ZR::Net::ZRWebSocketErrors::CONNECT_FAILED }));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "GDS: the version request 13000 failed with error 1; the load stops"));
    // The time-out that follows is no second alert.
    app.GetClock().SetFrameLength(1);
    app.StepFrames(40);
    EXPECT_EQ(std::count(watch->netErrors.begin(), watch->netErrors.end(), ZR::Net::ZRWebSocketErrors::CONNECT_FAILED), 1);
    EXPECT_EQ(done, 0);
    // No version list was taken in, so the controller still counts the versions as unknown.
    EXPECT_FALSE(GDSVersionController::Instance().VersionsKnown());
}

// Checks the limit from both sides: 59 frames of 0.5 s make 29.5 s without an alert, and two more
// make 30.5 s with one.
TEST_F(GdsLoopbackTest, AnUnansweredVersionRequestOffersTheRetryAfter30Seconds)
{
    server.DropReplies(13000);
    int done = 0;
    gds->Load([&] { ++done; });
    // The clock gets its frame length once the server has the request, so the time spent sending
    // it is not counted.
    ASSERT_TRUE(Pump([&] { return VersionRequests() == 1; }));
    app.GetClock().SetFrameLength(0.5);
    app.StepFrames(59); // 29.5 s of frames
    EXPECT_TRUE(watch->netErrors.empty());
    app.StepFrames(2);
    EXPECT_EQ(watch->netErrors, (std::vector { ZR::Net::ZRWebSocketErrors::CONNECT_FAILED }));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "GDS: no answer to the version request 13000 in 30 s; the load stops"));
    // The socket may report the lost reply on its own; the load raises its alert once.
    app.StepFrames(70);
    EXPECT_EQ(std::count(watch->netErrors.begin(), watch->netErrors.end(), ZR::Net::ZRWebSocketErrors::CONNECT_FAILED), 1);
    EXPECT_EQ(done, 0);
}

}
