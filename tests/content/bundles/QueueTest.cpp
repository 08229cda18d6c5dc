/*
 * Drives the download queue frame by frame and compares the URLs it started, in order, with the
 * ones expected. A request names an asset, the queue works on the bundle holding it, and a
 * finished download both answers the waiting callbacks and goes into the file cache. The tests
 * cover order and sharing, the move from CDN to server after failures, the growing waits between
 * attempts, and damaged or mismatching data. Since the failure count, the list of started URLs and
 * the cache are shared state, tests that run several rows reset them for each row.
 */
#include "tests/content/bundles/BundleTestEnv.h"
#include "engine/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using namespace bundletest;

namespace {
class BundleQueueTest : public BundleTest {
protected:
    void Start(const std::string& cdnFolder = "", std::vector<ManifestBundle> manifest = FixtureManifest())
    {
        StartServer(cdnFolder);
        StartBundles(ManifestJson(manifest));
    }
    // Cuts after the marker, whose length is 8: a URL ending in /bundle/ui/common gives ui/common.
    // The marker has to be there, so tests that expect a cache file compare the whole URL instead.
    static std::string BundleOf(const std::string& url) { return url.substr(url.find("/bundle/") + 8); }
    std::vector<std::string> StartedBundles() const
    {
        std::vector<std::string> names;
        for (const auto& url : LoadProcessor::StartedUrls())
            names.push_back(BundleOf(url));
        return names;
    }
    static std::vector<ManifestBundle> WithMissingBundle()
    {
        auto manifest = FixtureManifest();
        // Listed in the manifest but not built as a fixture, so the server has no file for it and
        // each attempt fails.
        manifest.push_back({ "ui/missing", "0badf00d", 10, false, { { "ui/icons/missing", "ui/icons/missing.png", "Texture2D", {}, {} } }, {} });
        return manifest;
    }
    // A failed download is asked again after a wait of the frame clock: frames of half a
    // second let the retries come round.
    bool PumpIdleRetrying()
    {
        // At half a second a frame, waits of 1, 2 and 4 s pass in 2, 4 and 8 frames.
        app.GetClock().SetFrameLength(0.5);
        const bool idle = PumpIdle(30);
        // Set back whether or not the queue became idle, so that later frames do not move the
        // clock by themselves.
        app.GetClock().SetFrameLength(0);
        return idle;
    }
    // Counts lines and not occurrences, and warnings only.
    size_t WarningsWith(const std::string& part) const
    {
        size_t n = 0;
        for (const auto& line : log.lines)
            if (line.type == engine::LogType::Warning && line.message.find(part) != std::string::npos)
                ++n;
        return n;
    }
};
}

TEST_F(BundleQueueTest, RequestsOfOneBundleInOneFrameShareOneDownload)
{
    Start();
    Receiver gold, food, gray;
    auto& queue = LoadManager::Instance();
    // No frame runs between the three calls, so all of them wait on ui/common before its download
    // starts, and its one arrival has to answer three callbacks.
    queue.Load("ui/icons/gold", typeid(engine::Texture2D), gold.Callback());
    queue.Load("ui/icons/food", typeid(engine::Texture2D), food.Callback());
    queue.Load("ui/materials/gray", typeid(engine::Material), gray.Callback());
    ASSERT_TRUE(PumpIdle());
    EXPECT_EQ(StartedBundles(), std::vector<std::string> { "ui/common" });
    ASSERT_EQ(gold.got.size(), 1u);
    ASSERT_EQ(food.got.size(), 1u);
    ASSERT_EQ(gray.got.size(), 1u);
    EXPECT_EQ(gold.got[0].As<engine::Texture2D>()->Width(), 2);
    EXPECT_EQ(food.got[0].As<engine::Texture2D>()->Width(), 4);
    EXPECT_EQ(gray.got[0].As<engine::Material>()->Name(), "gray");
}

TEST_F(BundleQueueTest, DownloadsRunOneAtATimeMostUrgentFirst)
{
    Start();
    auto& queue = LoadManager::Instance();
    // The least urgent request is made first on purpose. Load goes before Cache, and equal
    // requests keep their order, so the farm runs first, then ui/common, and the sounds last.
    queue.Load("Sounds/sfx_spin", typeid(engine::AudioClip), nullptr, LoadType::Cache);
    queue.Load("prefabs/city/farm", typeid(engine::Template), nullptr, LoadType::Load);
    queue.Load("ui/icons/gold", typeid(engine::Texture2D), nullptr, LoadType::Load);
    Frame();
    EXPECT_EQ(queue.RunningBundles(), std::vector<std::string> { "prefabs/city/farm" });
    EXPECT_EQ(queue.QueuedBundles(), (std::vector<std::string> { "ui/common", "sounds/effects" }));
    ASSERT_TRUE(PumpIdle());
    EXPECT_EQ(StartedBundles(), (std::vector<std::string> { "prefabs/city/farm", "ui/common", "sounds/effects" }));
}

TEST_F(BundleQueueTest, AnOnDemandRequestJoinsARunningBackgroundDownloadOfItsBundle)
{
    Start();
    auto& queue = LoadManager::Instance();
    queue.Load("Sounds/sfx_spin", typeid(engine::AudioClip), nullptr, LoadType::Cache);
    Frame();
    ASSERT_EQ(queue.RunningBundles(), std::vector<std::string> { "sounds/effects" });
    Receiver jackpot;
    // Unlike in the next test, the urgent request wants the very bundle that is running. Stopping
    // it would only lose what has arrived, so the single started URL shows that it was joined.
    queue.Load("Sounds/sfx_jackpot", typeid(engine::AudioClip), jackpot.Callback());
    ASSERT_TRUE(PumpIdle());
    EXPECT_EQ(StartedBundles(), std::vector<std::string> { "sounds/effects" });
    ASSERT_EQ(jackpot.got.size(), 1u);
    EXPECT_FLOAT_EQ(jackpot.got[0].As<engine::AudioClip>()->Length(), 1.5f);
}

TEST_F(BundleQueueTest, ABackgroundDownloadGivesWayAndStartsAgainLater)
{
    Start();
    auto& queue = LoadManager::Instance();
    queue.Load("Sounds/sfx_spin", typeid(engine::AudioClip), nullptr, LoadType::Cache);
    Frame();
    Receiver gold;
    // Another bundle this time, so the running background download is stopped for it and goes back
    // to the queue.
    queue.Load("ui/icons/gold", typeid(engine::Texture2D), gold.Callback());
    Frame();
    EXPECT_EQ(queue.RunningBundles(), std::vector<std::string> { "ui/common" });
    EXPECT_EQ(queue.QueuedBundles(), std::vector<std::string> { "sounds/effects" });
    ASSERT_TRUE(PumpIdle());
    // The sounds appear twice, because a download that gave way starts over as a new one.
    EXPECT_EQ(StartedBundles(), (std::vector<std::string> { "sounds/effects", "ui/common", "sounds/effects" }));
    EXPECT_EQ(gold.got.size(), 1u);
    CacheManager::Instance().WaitForWrites();
    const auto sounds = FixtureManifest()[2];
    EXPECT_TRUE(CacheManager::Instance().IsCached(sounds.name, sounds.hash));
}

TEST_F(BundleQueueTest, ACachedBuildIsReadFromItsFileAndNotQueuedForTheBackground)
{
    Start();
    const auto common = FixtureManifest()[0];
    auto& cache = CacheManager::Instance();
    cache.WriteToCache(common.name, common.hash, BundleBytes(FixtureBundles()[0]));
    // The Cache request below looks for the file at the moment of the call, so the write has to be
    // finished first.
    cache.WaitForWrites();
    auto& queue = LoadManager::Instance();
    queue.Load("ui/icons/gold", typeid(engine::Texture2D), nullptr, LoadType::Cache);
    // A background request only wants the file on the device; as it is there already, nothing is
    // queued.
    EXPECT_EQ(queue.WaitingCount(), 0u);
    // With the server gone, the file is the only place the bundle can still come from.
    server.reset();
    Receiver gold;
    queue.Load("ui/icons/gold", typeid(engine::Texture2D), gold.Callback());
    // A request for the asset itself does queue up, even for a cached bundle, since the file still
    // has to be read.
    EXPECT_EQ(queue.WaitingCount(), 1u);
    ASSERT_TRUE(PumpIdle());
    ASSERT_EQ(LoadProcessor::StartedUrls().size(), 1u);
    EXPECT_EQ(LoadProcessor::StartedUrls()[0], cache.GetCachePath(common.name, common.hash));
    ASSERT_EQ(gold.got.size(), 1u);
    EXPECT_TRUE(gold.got[0]);
}

// Sources: c the CDN URL, s the server URL. The CDN root is "cdn/" below the server,
// where the devserver has no bundles.
TEST_F(BundleQueueTest, FailedDownloadsAreRetriedAtTheCdnAndThenAtTheServer)
{
    struct Case {
        const char* what;
        const char* cdnFolder;
        const char* key;
        int32_t failuresBefore;
        // One letter per attempt, in order. In these rows each failure but a load's first raises
        // the count by one: the six of ccssss take it from 0 to 5, the two of ss from 5 to 6, and
        // the two before the s in ccs from 0 to 1. A load that starts at 4 or more does not ask
        // the CDN at all.
        const char* tries;
        bool delivered;
        int32_t failuresAfter;
    } cases[] = {
        { "missing everywhere, first failure of the run", "cdn/", "ui/icons/missing", 0, "ccssss", false, 5 },
        { "missing everywhere, after many failures", "cdn/", "ui/icons/missing", 5, "ss", false, 6 },
        { "missing at the CDN only", "cdn/", "ui/icons/gold", 0, "ccs", true, 1 },
        { "past the threshold downloads start at the server", "cdn/", "ui/icons/gold", 4, "s", true, 4 },
        { "found at the CDN", "", "ui/icons/gold", 0, "c", true, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBundleSystem();
        // Without this the rows that deliver ui/icons/gold would leave its bundle in the cache,
        // and the next row for it would read the file and download nothing.
        CacheManager::Instance().CleanCache();
        log.lines.clear();
        Start(c.cdnFolder, WithMissingBundle());
        // Set after the reset and the start, so that the row's own value is the one the load
        // finds.
        LoadProcessor::CurrentLoadCDNFailCount = c.failuresBefore;
        Receiver view;
        LoadManager::Instance().Load(c.key, typeid(engine::Texture2D), view.Callback());
        ASSERT_TRUE(PumpIdleRetrying());
        const std::string cdn = VersionManager::Instance().GetCdnURL(c.key), srv = VersionManager::Instance().GetServerURL(c.key);
        std::vector<std::string> expected;
        for (const char* t = c.tries; *t; ++t)
            expected.push_back(*t == 'c' ? cdn : srv);
        EXPECT_EQ(LoadProcessor::StartedUrls(), expected);
        ASSERT_EQ(view.got.size(), 1u);
        EXPECT_EQ(static_cast<bool>(view.got[0]), c.delivered);
        EXPECT_EQ(LoadProcessor::CurrentLoadCDNFailCount, c.failuresAfter);
        // The last attempt of a delivered row succeeded: ccs has 3 attempts and 2 failures, ccssss
        // has 6 of both.
        const size_t failed = std::string(c.tries).size() - (c.delivered ? 1 : 0);
        EXPECT_EQ(WarningsWith(" ---- set url: ---"), failed);
        // A load's first failure gives no such line, so 2 failures give 1. The test for zero keeps
        // the unsigned subtraction from wrapping round.
        EXPECT_EQ(WarningsWith("#Load Error Net"), failed > 0 ? failed - 1 : 0);
    }
}

TEST_F(BundleQueueTest, ADownloadOfAnotherLengthThanTheManifestsIsNeverDelivered)
{
    auto manifest = FixtureManifest();
    // The served bytes stay as they are; only the manifest now expects one more than arrives.
    manifest[0].size += 1;
    Start("", manifest);
    Receiver gold;
    LoadManager::Instance().Load("ui/icons/gold", typeid(engine::Texture2D), gold.Callback());
    ASSERT_TRUE(PumpIdleRetrying());
    EXPECT_EQ(LoadProcessor::StartedUrls().size(), 6u);
    ASSERT_EQ(gold.got.size(), 1u);
    EXPECT_FALSE(gold.got[0]);
    // Six attempts and five lines, as the first failure of the load is not reported this way.
    EXPECT_EQ(WarningsWith("#Load Error Length"), 5u);
    CacheManager::Instance().WaitForWrites();
    EXPECT_FALSE(CacheManager::Instance().IsCached(manifest[0].name, manifest[0].hash));
    // The folder has to be empty altogether, so a partly written file under another name would
    // fail here too.
    EXPECT_TRUE(engine::Files::ListFiles(CacheManager::CacheFolder()).empty());
}

TEST_F(BundleQueueTest, ADownloadThatDoesNotMatchTheManifestsDigestIsNeverDeliveredNorCached)
{
    auto manifest = FixtureManifest();
    // The size is left correct, so the length check passes and the digest alone has to refuse the
    // bundle.
    manifest[0].sha256 = Utils::Sha256Hex("another bundle");
    Start("", manifest);
    Receiver gold;
    LoadManager::Instance().Load("ui/icons/gold", typeid(engine::Texture2D), gold.Callback());
    ASSERT_TRUE(PumpIdleRetrying());
    ASSERT_EQ(gold.got.size(), 1u);
    EXPECT_FALSE(gold.got[0]);
    EXPECT_GE(WarningsWith("#Load Error Hash"), 1u);
    CacheManager::Instance().WaitForWrites();
    EXPECT_FALSE(CacheManager::Instance().IsCached(manifest[0].name, manifest[0].hash));
}

// A bundle the host keeps failing is asked again after 1, 2 and 4 s of the frame clock,
// never at once: a digest refused, a bundle missing at the host (as a bad redirect ends)
// and a cut download alike.
TEST_F(BundleQueueTest, AFailedBundleIsAskedAgainAfterGrowingWaits)
{
    struct Case {
        const char* what;
        // Changes the manifest before the start. The row for the missing bundle changes nothing,
        // because WithMissingBundle has already added an entry the host cannot serve.
        std::function<void(std::vector<ManifestBundle>&)> spoil;
        const char* key;
    } cases[] = {
        { "refused for its digest", [](auto& m) { m[0].sha256 = Utils::Sha256Hex("another bundle"); }, "ui/icons/gold" },
        { "missing at the host", [](auto&) { }, "ui/icons/missing" },
        { "of another length", [](auto& m) { m[0].size += 1; }, "ui/icons/gold" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBundleSystem();
        CacheManager::Instance().CleanCache();
        log.lines.clear();
        auto manifest = WithMissingBundle();
        c.spoil(manifest);
        Start("", manifest);
        Receiver view;
        LoadManager::Instance().Load(c.key, typeid(engine::Texture2D), view.Callback());
        const auto started = [] { return LoadProcessor::StartedUrls().size(); };
        for (const float wait : { 1.0f, 2.0f, 4.0f }) {
            SCOPED_TRACE(wait);
            // Read before pumping, so that the message of an earlier attempt is not taken for the
            // one awaited.
            const size_t told = WarningsWith("asked again in");
            ASSERT_TRUE(PumpUntil([&] { return WarningsWith("asked again in") > told; })) << "the attempt failed";
            const size_t before = started();
            EXPECT_EQ(WarningsWith("asked again in " + std::to_string(static_cast<int>(wait)) + " s"), 1u);
            // Frames alone must not bring the retry: twenty of them pass here before Age moves the
            // clock.
            for (int frame = 0; frame < 20; ++frame)
                Frame();
            EXPECT_EQ(started(), before) << "not at once";
            // Stops a tenth of a second short, for the last round at 3.9 of 4 s. The next 0.1 s
            // reaches the end of the wait, and exactly one new attempt has to start.
            Age(wait - 0.1);
            EXPECT_EQ(started(), before) << "not before the wait";
            Age(0.1);
            EXPECT_EQ(started(), before + 1) << "once the wait is over";
        }
        EXPECT_TRUE(view.got.empty()) << "still being tried";
        // The load is still pending, while the receiver its callback fills ends with this row.
        LoadManager::Instance().Clear();
    }
}

TEST_F(BundleQueueTest, ADamagedCacheFileIsDroppedAndDownloadedAgain)
{
    Start();
    const auto common = FixtureManifest()[0];
    auto& cache = CacheManager::Instance();
    auto& queue = LoadManager::Instance();
    // Lets the queue itself write the cache file, which is then overwritten under the same name
    // with ten zero bytes.
    queue.Load("ui/icons/gold", typeid(engine::Texture2D), nullptr, LoadType::Cache);
    ASSERT_TRUE(PumpIdle());
    cache.WaitForWrites();
    ASSERT_TRUE(cache.IsCached(common.name, common.hash));
    const std::string file = CacheManager::CacheFolder() + CacheManager::FileName(common.name, common.hash);
    ASSERT_TRUE(engine::Files::WriteAllBytes(file, std::vector<uint8_t>(10, 0)));

    // Drops the URL of that first download, so that the list shows only how the damaged file is
    // dealt with.
    LoadProcessor::ClearStartedUrls();
    Receiver gold;
    queue.Load("ui/icons/gold", typeid(engine::Texture2D), gold.Callback());
    ASSERT_TRUE(PumpIdleRetrying());
    ASSERT_EQ(LoadProcessor::StartedUrls().size(), 2u);
    // A prefix test: the file is tried first, and only after its failure comes the CDN URL.
    EXPECT_EQ(LoadProcessor::StartedUrls()[0].rfind("file://", 0), 0u);
    EXPECT_EQ(LoadProcessor::StartedUrls()[1], VersionManager::Instance().GetCdnURL("ui/icons/gold"));
    ASSERT_EQ(gold.got.size(), 1u);
    EXPECT_TRUE(gold.got[0]);
    cache.WaitForWrites();
    EXPECT_TRUE(cache.IsCached(common.name, common.hash));
    EXPECT_EQ(engine::Files::ReadAllBytes(file), BundleBytes(FixtureBundles()[0]));
}

TEST_F(BundleQueueTest, BackgroundLoadingQueuesEveryMissingBundleOnce)
{
    Start();
    const auto sounds = FixtureManifest()[2];
    // The third bundle is put in the cache beforehand, so it is the one missing from the started
    // list. The others follow in manifest order, and ui/common comes once although it holds
    // several assets.
    CacheManager::Instance().WriteToCache(sounds.name, sounds.hash, BundleBytes(FixtureBundles()[2]));
    CacheManager::Instance().WaitForWrites();
    VersionManager::Instance().BackgroundLoad();
    ASSERT_TRUE(PumpIdle());
    EXPECT_EQ(StartedBundles(), (std::vector<std::string> { "ui/common", "prefabs/city/farm", "variants/hd/badge" }));
    CacheManager::Instance().WaitForWrites();
    for (const auto& bundle : FixtureManifest())
        EXPECT_TRUE(CacheManager::Instance().IsCached(bundle.name, bundle.hash)) << bundle.name;
}
