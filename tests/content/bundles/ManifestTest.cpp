/*
 * Covers the manifest from its text to the lookups built on it, and the way it reaches the device.
 * The plain tests give JSON to BundleVO::Parse and look at which records survive. The fixture
 * tests fill the VersionManager index directly or let the proxy do it, where a readable stored
 * copy is used at once and otherwise the server is asked. The callback and the initialized flag
 * tell whether bundles are in use; until then the index knows no key.
 */
#include "tests/content/bundles/BundleTestEnv.h"
#include "content/bundles/BundleVO.h"
#include "core/storage/FileSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"

using namespace bundletest;

namespace {
class BundleManifestTest : public BundleTest { };

// The arguments go into the JSON as they are, without escaping. A caller who wants a backslash in
// the name has to pass it already doubled for JSON, hence four of them in a C++ literal.
std::string OneBundle(const std::string& name, const std::string& hash, const std::string& assetKey, const std::string& assetName)
{
    return "{\"bundles\":[{\"name\":\"" + name + "\",\"hash\":\"" + hash + "\",\"size\":10,\"isVariant\":false,\"content\":{\"" + assetKey
        + "\":{\"name\":\"" + assetName + "\",\"type\":\"Texture2D\",\"deps\":[]}}}]}";
}
}

TEST(BundleManifest, AssetNamesLoseEverythingFromTheFirstDot)
{
    struct Case {
        const char* stored;
        const char* read;
    } cases[] = {
        { "ui/icons/gold.small.png", "ui/icons/gold" },
        { "Sounds/sfx_tap.ogg", "Sounds/sfx_tap" },
        { "plain", "plain" },
    };
    for (const auto& c : cases) {
        // The cut is at the first dot and not at the last: gold.small.png is read as gold, so two
        // files that differ only after that dot would share a name.
        auto vo = BundleVO::Parse(OneBundle("ui/common", "a1b2", "k", c.stored));
        ASSERT_TRUE(vo);
        ASSERT_EQ(vo->bundles.size(), 1u);
        ASSERT_EQ(vo->bundles[0].content.size(), 1u);
        EXPECT_EQ(vo->bundles[0].content[0].second.name, c.read) << c.stored;
    }
}

TEST(BundleManifest, EntriesThatCouldLeaveTheirFolderAreSkippedAndLogged)
{
    struct Case {
        const char* what;
        std::string name, hash, key, assetName;
        // How many bundles and assets are expected to survive. A bad bundle name or hash costs the
        // whole record (0, 0), a bad asset key or name only that asset (1, 0).
        size_t bundles, assets;
    } cases[] = {
        { "safe", "ui/common", "a1B2", "ui/gold", "ui/gold.png", 1, 1 },
        { "dots inside a part are fine", "ui/v1..2", "00ff", "a..b", "a..b", 1, 1 },
        { "parent in the bundle name", "../outside", "a1b2", "k", "k", 0, 0 },
        { "parent inside the bundle name", "ui/../../x", "a1b2", "k", "k", 0, 0 },
        { "absolute bundle name", "/etc/passwd", "a1b2", "k", "k", 0, 0 },
        { "backslash", "ui\\\\common", "a1b2", "k", "k", 0, 0 },
        { "hash with a separator", "ui/common", "a1-b2", "k", "k", 0, 0 },
        { "hash that is no hex", "ui/common", "../x", "k", "k", 0, 0 },
        { "empty hash", "ui/common", "", "k", "k", 0, 0 },
        { "parent in an asset key", "ui/common", "a1b2", "../k", "k", 1, 0 },
        { "parent in an asset name", "ui/common", "a1b2", "k", "../../k.png", 1, 0 },
    };
    for (const auto& c : cases) {
        // A fresh capture for each row, so the error count below belongs to this row alone.
        LogCapture log;
        auto vo = BundleVO::Parse(OneBundle(c.name, c.hash, c.key, c.assetName));
        ASSERT_TRUE(vo) << c.what;
        ASSERT_EQ(vo->bundles.size(), c.bundles) << c.what;
        // With the bundle itself refused there is no element 0 to look into.
        if (c.bundles) {
            EXPECT_EQ(vo->bundles[0].content.size(), c.assets) << c.what;
        }
        // One skipped thing makes one error: a refused bundle is not followed by further errors
        // for the assets inside it.
        EXPECT_EQ(log.Count(engine::LogType::Error), (c.bundles && c.assets) ? 0u : 1u) << c.what;
    }
}

TEST(BundleManifest, TextsThatAreNoManifestGiveNothing)
{
    for (const char* text : { "", "not json", "[]", "{\"bundles\":{}}", "{\"other\":[]}" })
        EXPECT_FALSE(BundleVO::Parse(text)) << text;
    // A malformed bundle record is dropped, the others stay.
    auto vo = BundleVO::Parse("{\"bundles\":[1,{\"name\":\"a\"},{\"name\":\"b\",\"hash\":\"b0\",\"size\":-3},{\"name\":\"c\",\"hash\":\"c0\",\"size\":4}]}");
    ASSERT_TRUE(vo);
    ASSERT_EQ(vo->bundles.size(), 1u);
    EXPECT_EQ(vo->bundles[0].name, "c");
    EXPECT_FALSE(vo->bundles[0].isVariant);
}

TEST_F(BundleManifestTest, TheIndexAnswersFromTheFirstBundleOfAKey)
{
    // The URLs are these roots followed by the bundle name, so both are set before the index is
    // filled.
    BundleConfig::BUNDLE_CDN_PATH = "http://cdn/b/";
    BundleConfig::BUNDLE_SERVER_PATH = "http://srv/b/";
    auto& versions = VersionManager::Instance();
    EXPECT_FALSE(versions.IsInVersion("shared"));

    // Two kinds of duplicate meet here. The asset key shared is in one and two, and the first
    // bundle keeps it without an error. The bundle name one comes twice, and the whole second
    // record is dropped with an error, its asset late included.
    auto vo = BundleVO::Parse(R"({"bundles":[
        {"name":"one","hash":"01","size":5,"isVariant":true,"content":{"shared":{"name":"shared.png","type":"Texture2D","deps":["dep"]}}},
        {"name":"two","hash":"02","size":6,"content":{"shared":{"name":"x.png","type":"AudioClip"},"own":{"name":"own.png","type":"Font"}}},
        {"name":"one","hash":"03","size":7,"content":{"late":{"name":"late.png","type":"Texture2D"}}}]})");
    versions.Init(vo);

    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "[Duplicate bundle key]http://cdn/b/one"));
    EXPECT_FALSE(versions.IsInVersion("late"));
    EXPECT_EQ(versions.GetCdnURL("shared"), "http://cdn/b/one");
    EXPECT_EQ(versions.GetServerURL("shared"), "http://srv/b/one");
    EXPECT_EQ(versions.GetBundleName("own"), "two");
    // Hash, size and variant flag are looked up by CDN URL and not by bundle name. The 01 shows
    // that the repeated record did not overwrite the first.
    EXPECT_EQ(versions.GetHash("http://cdn/b/one"), "01");
    EXPECT_EQ(versions.GetSize("http://cdn/b/two"), 6);
    EXPECT_TRUE(versions.IsVariantBundle("http://cdn/b/one"));
    EXPECT_FALSE(versions.IsVariantBundle("http://cdn/b/two"));
    ASSERT_TRUE(versions.GetAssetDetail("shared"));
    EXPECT_EQ(versions.GetAssetDetail("shared")->type, "Texture2D");
    EXPECT_EQ(*versions.GetDepAssets("shared"), std::vector<std::string> { "dep" });
    EXPECT_EQ(versions.GetType("Font"), std::type_index(typeid(EngineObject)));
    EXPECT_EQ(versions.GetType("AudioClip"), std::type_index(typeid(engine::AudioClip)));
    // Unknown and empty keys and URLs give empty values.
    EXPECT_EQ(versions.GetCdnURL(""), "");
    EXPECT_EQ(versions.GetHash("http://cdn/b/none"), "");
    EXPECT_EQ(versions.GetSize(""), 0);
    // An unknown key gives a null pointer here and not an empty list, so callers have to test it
    // before reading the list.
    EXPECT_EQ(versions.GetDepAssets("none"), nullptr);
    EXPECT_FALSE(versions.IsInVersion(""));
}

TEST_F(BundleManifestTest, TheManifestOfVersionNIsFetchedWithTheCacheBreakerAndKeptAsvNjson)
{
    NetAPI::VERSION_SERVER = "http://version.example/";
    struct Case {
        int32_t version;
        const char* file;
    } cases[] = { { 1, "v1.json" }, { 7, "v7.json" }, { 12, "v12.json" } };
    for (const auto& c : cases) {
        // The number goes into the query and the local file name only; the v1.0 folder in the path
        // is the same for all rows. A new number thus changes both the address asked and the file
        // looked for, and an older stored copy is passed over.
        ZRVersion::bundle_version_cachebreaker = c.version;
        proxy->InitServerAddress();
        EXPECT_EQ(proxy->ManifestRequestUrl(), "http://version.example/assets/v1.0/android/version.json?v=" + std::to_string(c.version));
        EXPECT_EQ(AssetBundleProxy::LocalManifestPath(), FileSystem::root() + "/Cache/bundle_version/" + c.file);
    }
    EXPECT_EQ(BundleConfig::BUNDLE_SERVER_PATH, "http://version.example/assets/v1.0/android/bundle/");
}

// The manifest names the bundles' digests: it and the bundles come from the built-in roots
// over https, and in clear only from this machine.
TEST_F(BundleManifestTest, TheBuiltInRootsFetchTheManifestAndTheBundlesOverHttpsButFromThisMachine)
{
    NetAPI::Hosts hosts;
    hosts.download = "192.0.2.10";
    NetAPI::SetHostSettings(hosts);
    NetAPI::Reset();
    // InitServerAddress is repeated after each change of the host settings, because it carries the
    // new root over to the proxy and to BundleConfig.
    proxy->InitServerAddress();
    EXPECT_EQ(proxy->ManifestRequestUrl(), "https://192.0.2.10/AssetDownload/assets/v1.0/android/version.json?v=1");
    EXPECT_EQ(BundleConfig::BUNDLE_SERVER_PATH, "https://192.0.2.10/AssetDownload/assets/v1.0/android/bundle/");
    EXPECT_EQ(BundleConfig::BUNDLE_CDN_PATH, "https://192.0.2.10/AssetDownload/assets/v1.0/android/bundle/");
    NetAPI::SetPort("dev");
    proxy->InitServerAddress();
    EXPECT_EQ(proxy->ManifestRequestUrl(), "http://127.0.0.1/Download/assets/v1.0/android/version.json?v=1");
    // The host settings are static and are put back to their defaults for the tests that follow.
    NetAPI::SetHostSettings({});
}

TEST_F(BundleManifestTest, AFetchedManifestIsStoredAndTheNextStartMakesNoRequest)
{
    StartServer();
    ZRVersion::bundle_version_cachebreaker = 7;
    int called = 0;
    proxy->LoadAssetBundle([&] { ++called; });
    // A fetched manifest can never call back from inside the call; frames have to run first.
    // Together with the check after the restart this tells the two ways apart.
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(VersionManager::Instance().IsInVersion("ui/icons/gold"));
    ASSERT_TRUE(PumpUntil([&] { return called > 0; }));
    EXPECT_TRUE(LoadManager::Instance().initialized);
    EXPECT_TRUE(VersionManager::Instance().IsInVersion("ui/icons/gold"));
    const auto local = AssetBundleProxy::LocalManifestPath();
    EXPECT_EQ(FileSystem::ReadAllText(local), engine::Files::ReadAllText(WorldAssets() / "version.json"));

    // The next start: the stored copy, at once, with no server to ask.
    server.reset();
    ResetBundleSystem();
    int again = 0;
    proxy->LoadAssetBundle([&] { ++again; });
    // Counted without a single frame, and exactly once: the stored copy must not be followed by a
    // second callback.
    EXPECT_EQ(again, 1);
    EXPECT_TRUE(VersionManager::Instance().IsInVersion("Sounds/sfx_spin"));
}

TEST_F(BundleManifestTest, AFailedManifestDownloadLeavesTheBundlesOff)
{
    StartServer();
    // A folder the server does not have. It is set after StartServer because it is built from the
    // running server's own root.
    NetAPI::VERSION_SERVER = server->HttpRoot() + "nowhere/";
    int called = 0;
    proxy->LoadAssetBundle([&] { ++called; });
    PumpUntil([&] { return log.Has(engine::LogType::Warning, "download from=>"); });
    // Some more frames after the warning, so that a callback arriving late would still be seen.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(LoadManager::Instance().initialized);
    // A failed answer must leave no file behind, or the next start would take it for a stored
    // manifest.
    EXPECT_FALSE(FileSystem::IsFileExists(AssetBundleProxy::LocalManifestPath()));
    // Every asset comes from the built-in resources meanwhile.
    EXPECT_FALSE(VersionManager::Instance().IsInVersion("ui/icons/gold"));
}

TEST_F(BundleManifestTest, ADamagedStoredManifestIsFetchedAgain)
{
    StartServer();
    FileSystem::CreateCacheDir(FileSystem::sub_root_bundle_version());
    // The text breaks off after the first key. The file exists, so its presence alone must not
    // decide; it has to parse as well.
    ASSERT_TRUE(FileSystem::WriteToCacheFile(AssetBundleProxy::LocalManifestPath(), std::string_view("{\"bundles\":")));
    int called = 0;
    proxy->LoadAssetBundle([&] { ++called; });
    // No callback yet shows that the damaged copy was not accepted and the request went to the
    // network.
    EXPECT_EQ(called, 0);
    ASSERT_TRUE(PumpUntil([&] { return called > 0; }));
    EXPECT_TRUE(VersionManager::Instance().IsInVersion("ui/icons/gold"));
    // The good text has replaced the damaged one under the same name, so the next start can use
    // it.
    EXPECT_EQ(FileSystem::ReadAllText(AssetBundleProxy::LocalManifestPath()), engine::Files::ReadAllText(WorldAssets() / "version.json"));
}
