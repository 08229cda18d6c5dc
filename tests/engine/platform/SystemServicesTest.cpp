/*
 * Checks the platform services whose requests can be read back, the two with an effect of their
 * own, quitting and clearing the cache, and the rules that choose the data, cache and asset
 * folders. The service state is static, so ResetForTests is what brings it back to its defaults.
 * The path test changes environment variables of the whole process and has to put them back
 * itself.
 */
#include "engine/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SystemServices.h"
#include "tests/support/TempFolder.h"
#include <cstdlib>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct PlatformServices : ::testing::Test {
    PlatformTempFolder temp;
};

TEST_F(PlatformServices, RequestsAreRecorded)
{
    EXPECT_EQ(SystemServices::Reachability(), NetworkReachability::ViaLocalArea);
    SystemServices::SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(SystemServices::Reachability(), NetworkReachability::NotReachable);

    SystemServices::OpenURL("https://example.com/a?b=1");
    SystemServices::OpenURL("mailto:help@example.com?subject=a%20b");
    // The list keeps the order of the calls and the exact text: %20 is not decoded.
    EXPECT_EQ(SystemServices::OpenedURLs(), (std::vector<std::string> { "https://example.com/a?b=1", "mailto:help@example.com?subject=a%20b" }));

    EXPECT_FALSE(SystemServices::NeverSleep());
    SystemServices::SetNeverSleep(true);
    EXPECT_TRUE(SystemServices::NeverSleep());

    SystemServices::UnloadUnusedAssets();
    SystemServices::CollectGarbage();
    SystemServices::CollectGarbage();
    EXPECT_EQ(SystemServices::UnloadUnusedAssetsCount(), 1);
    EXPECT_EQ(SystemServices::GarbageCollectCount(), 2);

    SystemServices::ResetForTests();
    EXPECT_TRUE(SystemServices::OpenedURLs().empty());
    EXPECT_EQ(SystemServices::Reachability(), NetworkReachability::ViaLocalArea);
}

TEST_F(PlatformServices, QuitStopsTheRunningApplication)
{
    Application app(Clock::Mode::Manual);
    EXPECT_FALSE(app.QuitRequested());
    // Quit takes no application, yet the running one sees the request. It raises a flag and
    // returns, so both sides can still be asked afterwards.
    SystemServices::Quit();
    EXPECT_TRUE(SystemServices::QuitRequested());
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(PlatformServices, ClearingTheDownloadCacheEmptiesOnlyTheCacheFolder)
{
    const std::string cache = Paths::TemporaryCachePath();
    // A nested folder and a loose file, because clearing has to remove both kinds while the cache
    // folder itself stays.
    ASSERT_TRUE(Files::CreateDirectory(cache + "/bundles/v2"));
    ASSERT_TRUE(Files::WriteAllText(cache + "/bundles/v2/a.bundle", "x"));
    ASSERT_TRUE(Files::WriteAllText(cache + "/index", "x"));
    ASSERT_TRUE(Files::WriteAllText(Paths::PersistentDataPath() + "/keep.txt", "x"));

    EXPECT_TRUE(SystemServices::ClearDownloadCache());
    EXPECT_TRUE(Files::DirectoryExists(cache));
    EXPECT_TRUE(Files::ListFiles(cache).empty());
    EXPECT_TRUE(Files::ListDirectories(cache).empty());
    EXPECT_TRUE(Files::FileExists(Paths::PersistentDataPath() + "/keep.txt"));
}

TEST(PlatformPaths, DefaultsFollowXdgAndOverridesAreAbsolute)
{
    // A null old value means the variable was not set, so it is removed again.
    auto restore = [](const char* name, const char* old) { old ? ::setenv(name, old, 1) : ::unsetenv(name); };
    const char* oldHome = std::getenv("HOME");
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const char* oldCache = std::getenv("XDG_CACHE_HOME");
    // The texts are copied because setenv may invalidate what getenv returned. Later on the old
    // pointers are only tested for null.
    const std::string savedHome = oldHome ? oldHome : "", savedData = oldData ? oldData : "", savedCache = oldCache ? oldCache : "";

    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/srv/data/", 1);
    ::setenv("XDG_CACHE_HOME", "relative/cache", 1); // not absolute: ignored, as XDG says
    // The slash at the end of the variable is not doubled in the joined path.
    EXPECT_EQ(Paths::DefaultPersistentDataPath(), "/srv/data/zrclient");
    EXPECT_EQ(Paths::DefaultTemporaryCachePath(), "/home/player/.cache/zrclient");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Paths::DefaultPersistentDataPath(), "/home/player/.local/share/zrclient");
    ::unsetenv("HOME");
    // HOME and XDG_DATA_HOME are now unset and the cache variable is still relative, so neither
    // path has a usable base. Where they end up is left open, but they must differ.
    EXPECT_NE(Paths::DefaultPersistentDataPath(), Paths::DefaultTemporaryCachePath()) << "clearing the cache must spare the data";

    // The checks above are EXPECTs, which do not leave the test, so the variables are restored
    // even when one of them fails.
    restore("HOME", oldHome ? savedHome.c_str() : nullptr);
    restore("XDG_DATA_HOME", oldData ? savedData.c_str() : nullptr);
    restore("XDG_CACHE_HOME", oldCache ? savedCache.c_str() : nullptr);

    PlatformTempFolder temp;
    // Slashes at the end are trimmed, so callers can append "/name" to the result.
    Paths::SetPersistentDataPath(temp.data.string() + "//");
    EXPECT_EQ(Paths::PersistentDataPath(), temp.data.string());
    EXPECT_TRUE(Files::DirectoryExists(temp.data)) << "made on first use";
    // Expressed relative to the current folder, so the setter has to turn it back into the same
    // absolute path.
    const auto relative = std::filesystem::relative(temp.cache, std::filesystem::current_path());
    ASSERT_TRUE(relative.is_relative());
    Paths::SetTemporaryCachePath(relative.string());
    EXPECT_EQ(Paths::TemporaryCachePath(), temp.cache.string()) << "a later change of the working folder must not move it";
    EXPECT_EQ(Paths::AppDataPath(), ZR_DEFAULT_ASSETS_DIR);
    Paths::SetAppDataPath(temp.root.string());
    EXPECT_EQ(Paths::AppDataPath(), temp.root.string());
    Paths::SetAppDataPath("");
    EXPECT_EQ(Paths::AppDataPath(), ZR_DEFAULT_ASSETS_DIR);
}

}
