/*
 * Checks the two places a downloaded bundle can stay: as a file in CacheManager's folder and as an
 * open bundle in PostProcessor's table. The file tests write builds or plant files, then run Init
 * with a manifest to see which ones are kept and which count as cached. The table tests skip the
 * download and hand packed bytes straight to Process together with a LoadSet, whose requests are
 * answered through their callbacks. Each asset delivered from an ordinary bundle adds a use, and
 * UnloadBundle takes one away until the bundle closes.
 */
#include "tests/content/bundles/BundleTestEnv.h"
#include "core/storage/FileSystem.h"
#include "engine/Template.h"
#include "engine/platform/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using namespace bundletest;

namespace {
class BundleCacheTest : public BundleTest {
protected:
    // Plants a file directly, without CacheManager knowing, as if an earlier run had left it. Only
    // the name and the length matter to the tests; the content is filler.
    static void Put(const std::string& fileName, size_t length)
    {
        engine::Files::CreateDirectory(CacheManager::CacheFolder());
        ASSERT_TRUE(engine::Files::WriteAllBytes(CacheManager::CacheFolder() + fileName, std::vector<uint8_t>(length, 7)));
    }
    static bool OnDisk(const std::string& fileName) { return engine::Files::FileExists(CacheManager::CacheFolder() + fileName); }

    // Builds one request per asset, all with the same address and hash. Nothing is fetched from
    // the address, because the tests pass the bytes to Process themselves. The callbacks keep a
    // reference to got, so got must outlive the set.
    static std::shared_ptr<LoadSet> SetOf(const std::string& hash, std::vector<std::pair<std::string, std::type_index>> assets, std::vector<AssetObject>& got,
        LoadType type = LoadType::Load)
    {
        auto set = std::make_shared<LoadSet>();
        set->hash = hash;
        set->cdn_url = BundleConfig::BUNDLE_CDN_PATH + "x";
        for (auto& [name, t] : assets)
            set->sets.push_back({ name, t, set->cdn_url, hash, 0, type, [&got](const AssetObject& o) { got.push_back(o); }, {} });
        return set;
    }
};
}

// Checks that writing and reading a name are exact opposites. A leading double underscore marks an
// escaped name: a_/b with hash 1 becomes 1-__a_%2Fb. A file that carries the mark without needing
// it, such as ab-__plain, is refused, so no name has two spellings.
TEST(BundleCacheNames, FilesAreNamedHashDashNameWithSlashesAsDoubleUnderscores)
{
    struct Case {
        const char* name;
        const char* hash;
        const char* file;
    } cases[] = {
        { "ui/common", "a1b2", "a1b2-ui__common" },
        { "plain", "ff", "ff-plain" },
        { "a/b/c", "0", "0-a__b__c" },
        { "single_under/score", "0", "0-single_under__score" },
        // Split at the first "-" only: the hash has none, a name may.
        { "ui/button-big", "ab", "ab-ui__button-big" },
        { "name-with-dash", "ab", "ab-name-with-dash" },
        // Names the slashes' spelling would confuse are written escaped, each in a file of its own.
        { "ui__common", "a1b2", "a1b2-__ui__common" },
        { "a_/b", "1", "1-__a_%2Fb" },
        { "__x/100%", "1", "1-____x%2F100%25" },
        { "a/_b", "1", "1-a___b" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CacheManager::FileName(c.name, c.hash), c.file);
        auto back = CacheManager::ParseFileName(c.file);
        ASSERT_TRUE(back) << c.file;
        EXPECT_EQ(back->first, c.name);
        EXPECT_EQ(back->second, c.hash);
    }
    // Without escaping, both names would be spelled a__b and share one file.
    EXPECT_NE(CacheManager::FileName("a__b", "1"), CacheManager::FileName("a/b", "1"));
    // Here both would be spelled a___b, because the underscore beside the slash hides where the
    // slash was.
    EXPECT_NE(CacheManager::FileName("a_/b", "1"), CacheManager::FileName("a/_b", "1"));
    // Not ours: no hash, a hash that is none, nothing after it, or a name no build is written under.
    for (const char* foreign : { "nohyphen", "-ui__common", "zz-ui__common", "ab-", "ab-__ui%2", "ab-__plain", "ab-__x%41" })
        EXPECT_FALSE(CacheManager::ParseFileName(foreign)) << foreign;
}

TEST_F(BundleCacheTest, AWrittenBuildCountsAsCachedForItsHashOnly)
{
    auto& cache = CacheManager::Instance();
    cache.WriteToCache("ui/common", "a1b2", { 1, 2, 3 });
    // Writes finish in the background, so the checks have to wait for them.
    cache.WaitForWrites();
    EXPECT_TRUE(cache.IsCached("ui/common", "a1b2"));
    EXPECT_FALSE(cache.IsCached("ui/common", "c3d4"));
    EXPECT_FALSE(cache.IsCached("ui/other", "a1b2"));
    EXPECT_EQ(engine::Files::ReadAllBytes(CacheManager::CacheFolder() + "a1b2-ui__common"), (std::vector<uint8_t> { 1, 2, 3 }));
    EXPECT_EQ(cache.GetCachePath("ui/common", "a1b2"), "file://" + FileSystem::root() + "/WWWCache/a1b2-ui__common");
    // A build that is not cached has an empty path, so callers can test for it.
    EXPECT_EQ(cache.GetCachePath("ui/common", "c3d4"), "");
    // Names that would leave the folder are never written.
    cache.WriteToCache("../escape", "a1b2", { 1 });
    // The hash is part of the file name too and is held to the same rule.
    cache.WriteToCache("ui/common", "../x", { 1 });
    cache.WaitForWrites();
    // Still only the file from the first write.
    EXPECT_EQ(engine::Files::ListFiles(CacheManager::CacheFolder()).size(), 1u);
}

TEST_F(BundleCacheTest, StartUpDeletesReplacedAndIncompleteBuildsAndKeepsOthers)
{
    Put("a1b2-ui__common", 4);      // replaced by c3d4
    Put("c3d4-ui__common", 4);      // current, complete
    Put("e5-ui__partial", 2);       // current, cut short
    Put("0f-gone", 3);              // a bundle the manifest no longer lists
    Put("nohyphen", 1);             // not ours
    Put("ab-name-with-dash", 1);    // current: found at the first "-"
    Put("9-name-with-dash", 1);     // replaced by ab
    Put("5-ui____common", 1);       // read as before: ui//common, which the manifest does not list
    // The sizes let Init spot a file cut short: ui/partial should have 5 bytes, but its file has
    // 2.
    auto vo = BundleVO::Parse(R"({"bundles":[
        {"name":"ui/common","hash":"c3d4","size":4},
        {"name":"ui/partial","hash":"e5","size":5},
        {"name":"name-with-dash","hash":"ab","size":1}]})");
    auto& cache = CacheManager::Instance();
    // The files must be in place before this call, which compares the folder with the manifest.
    cache.Init(vo);

    struct Case {
        const char* file;
        bool kept;
    } files[] = {
        { "a1b2-ui__common", false }, { "c3d4-ui__common", true }, { "e5-ui__partial", false },
        { "0f-gone", true }, { "nohyphen", true }, { "ab-name-with-dash", true }, { "9-name-with-dash", false }, { "5-ui____common", true },
    };
    for (const auto& f : files)
        EXPECT_EQ(OnDisk(f.file), f.kept) << f.file;
    EXPECT_TRUE(cache.IsCached("ui/common", "c3d4"));
    EXPECT_FALSE(cache.IsCached("ui/partial", "e5"));
    EXPECT_TRUE(cache.IsCached("name-with-dash", "ab"));
    // The file of gone stays on disk, but without a manifest entry it does not count as cached.
    EXPECT_FALSE(cache.IsCached("gone", "0f"));
}

TEST_F(BundleCacheTest, NamesWithDoubleUnderscoresSlashesAndDashesAreFoundAgainAtTheNextStart)
{
    auto& cache = CacheManager::Instance();
    cache.WriteToCache("ui/common", "a1", { 1 });
    cache.WriteToCache("ui__common", "b2", { 2, 2 });
    cache.WriteToCache("ui/button-big", "c3", { 3, 3, 3 });
    cache.WaitForWrites();
    EXPECT_EQ(engine::Files::ListFiles(CacheManager::CacheFolder()).size(), 3u);
    // Drops what the cache remembers but leaves the files, so Init has to find the builds again
    // from their names alone.
    cache.ResetForTests();
    cache.Init(BundleVO::Parse(R"({"bundles":[
        {"name":"ui/common","hash":"a1","size":1},
        {"name":"ui__common","hash":"b2","size":2},
        {"name":"ui/button-big","hash":"c3","size":3}]})"));
    EXPECT_TRUE(cache.IsCached("ui/common", "a1"));
    EXPECT_TRUE(cache.IsCached("ui__common", "b2"));
    EXPECT_TRUE(cache.IsCached("ui/button-big", "c3"));
    EXPECT_EQ(engine::Files::ReadAllBytes(cache.GetCachePath("ui__common", "b2").substr(7)), (std::vector<uint8_t> { 2, 2 }));

    // A new build of the dashed bundle replaces its old file at the next start.
    cache.Init(BundleVO::Parse(R"({"bundles":[{"name":"ui/button-big","hash":"d4","size":3}]})"));
    EXPECT_FALSE(OnDisk("c3-ui__button-big"));
    EXPECT_TRUE(OnDisk("b2-__ui__common"));
}

TEST_F(BundleCacheTest, CleanCacheRemovesTheFolder)
{
    auto& cache = CacheManager::Instance();
    cache.WriteToCache("ui/common", "a1b2", { 1 });
    // Called without waiting for the write above; the folder must be gone all the same.
    EXPECT_TRUE(cache.CleanCache());
    EXPECT_FALSE(engine::Files::DirectoryExists(CacheManager::CacheFolder()));
    EXPECT_FALSE(cache.IsCached("ui/common", "a1b2"));
    // Cleaning when there is no folder also counts as success.
    EXPECT_TRUE(cache.CleanCache());
}

TEST_F(BundleCacheTest, AssetsTakenFromOneDownloadKeepTheBundleOpenUntilTheLastComesBack)
{
    const auto bytes = BundleBytes(FixtureBundles()[0]);
    std::vector<AssetObject> got;
    // The table finds bundles by this hash. It is a made-up value, not the digest of the bytes.
    auto set = SetOf("a1b2", { { "ui/icons/gold", typeid(engine::Texture2D) }, { "ui/icons/food", typeid(engine::Texture2D) } }, got);
    auto& table = PostProcessor::Instance();
    table.Process(&bytes, set);
    // The callbacks run inside Process, in the order of the requests, so no frames are needed.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].As<engine::Texture2D>()->Width(), 2);
    EXPECT_EQ(got[1].As<engine::Texture2D>()->Width(), 4);
    auto status = table.GetCachedBundle("a1b2");
    ASSERT_TRUE(status);
    // One use for each asset delivered.
    EXPECT_EQ(status->refCount, 2);
    // Kept so that the bundle's state can still be checked after the table has dropped its entry.
    auto bundle = status->assetBundle;

    // The same build delivered again is not opened a second time.
    table.Process(&bytes, SetOf("a1b2", { { "ui/materials/gray", typeid(EngineObject) } }, got));
    EXPECT_EQ(table.GetCachedBundle("a1b2"), status);
    // The material adds one use to the two already counted: 2 + 1 = 3, so three unloads are needed
    // to close the bundle.
    EXPECT_EQ(status->refCount, 3);

    table.UnloadBundle("a1b2");
    table.UnloadBundle("a1b2");
    EXPECT_TRUE(bundle->IsOpen());
    table.UnloadBundle("a1b2");
    EXPECT_FALSE(bundle->IsOpen());
    EXPECT_FALSE(table.GetCachedBundle("a1b2"));
    // The objects handed out outlive the bundle.
    EXPECT_EQ(got[0].As<engine::Texture2D>()->Height(), 2);
}

TEST_F(BundleCacheTest, AMissingAssetIsDeliveredAsNothingAndNotCounted)
{
    const auto bytes = BundleBytes(FixtureBundles()[0]);
    std::vector<AssetObject> got;
    // The first name is not in the bundle; the second is there, but as a texture and not as a
    // material. Both are answered with an empty object.
    PostProcessor::Instance().Process(&bytes, SetOf("a1b2", { { "ui/icons/none", typeid(engine::Texture2D) }, { "ui/icons/gold", typeid(engine::Material) } }, got));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FALSE(got[0]);
    EXPECT_FALSE(got[1]);
    // The bundle was opened and stays in the table, but with no uses, since nothing was delivered.
    EXPECT_EQ(PostProcessor::Instance().GetCachedBundle("a1b2")->refCount, 0);
}

TEST_F(BundleCacheTest, AVariantBundleHandsOutItsMainAssetAndClosesAtOnce)
{
    StartServer();
    // The packed bytes do not say that a bundle is a variant; only the manifest does, so it has to
    // be loaded before Process runs.
    StartBundles(ManifestJson(FixtureManifest()));
    const auto variant = FixtureManifest()[3];
    const auto bytes = BundleBytes(FixtureBundles()[3]);
    std::vector<AssetObject> got;
    auto set = std::make_shared<LoadSet>();
    // Looked up by the key of an asset in the bundle, not by the bundle's name, which is
    // variants/hd/badge.
    set->cdn_url = VersionManager::Instance().GetCdnURL("variants/badge");
    set->hash = variant.hash;
    // Both requests name the texture, once as a template and once as a texture, yet both are
    // answered with the badge template.
    for (auto type : { std::type_index(typeid(engine::Template)), std::type_index(typeid(engine::Texture2D)) })
        set->sets.push_back({ "variants/badge_tex", type, set->cdn_url, variant.hash, 0, LoadType::Load, [&](const AssetObject& o) { got.push_back(o); }, {} });
    PostProcessor::Instance().Process(&bytes, set);
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(got[0].As<engine::Template>());
    EXPECT_EQ(got[0].As<engine::Template>()->name, "badge");
    EXPECT_EQ(got[1], got[0]);
    // Two objects were handed out and still no entry is left, so the receivers have no bundle use
    // to give back.
    EXPECT_EQ(PostProcessor::Instance().Count(), 0u);
}

TEST_F(BundleCacheTest, UnreadableDataAnswersEveryRequestWithNothing)
{
    const std::vector<uint8_t> garbage { 'n', 'o', 'p', 'e' };
    std::vector<AssetObject> got;
    // Each request still gets its callback, so nobody is left waiting for an answer.
    PostProcessor::Instance().Process(&garbage, SetOf("a1b2", { { "a", typeid(EngineObject) }, { "b", typeid(EngineObject) } }, got));
    EXPECT_EQ(got.size(), 2u);
    EXPECT_FALSE(got[0] || got[1]);
    // A bundle that could not be opened leaves no entry behind.
    EXPECT_EQ(PostProcessor::Instance().Count(), 0u);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "cannot open"));
    // Background requests are never answered from a download.
    got.clear();
    const auto bytes = BundleBytes(FixtureBundles()[0]);
    // The asset exists and the bytes are readable, so the load type alone keeps the callback from
    // being called.
    PostProcessor::Instance().Process(&bytes, SetOf("a1b2", { { "ui/icons/gold", typeid(engine::Texture2D) } }, got, LoadType::Cache));
    EXPECT_TRUE(got.empty());
}
