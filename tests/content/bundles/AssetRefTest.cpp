/*
 * Checks how asset references are taken, filled, shared and released through Bundles, with a real
 * loopback download where a test starts a manifest. Load returns the shared reference, and the
 * receiver's callback is answered at once for assets already at hand or in a later frame after a
 * download. UnloadAsset lowers the use count, and a timed sweep later unloads what has no use
 * left. Tests that skip Start have no manifest, so their keys resolve to textures registered as
 * built-in resources. The clock stands still except where a test moves it, so nothing ages while a
 * download is awaited.
 */
#include "tests/content/bundles/BundleTestEnv.h"
#include "engine/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

using namespace bundletest;
using Status = AssetRef::Status;

namespace {
class BundleAssetRefTest : public BundleTest {
protected:
    // The server has to run first, because StartBundles takes over the addresses that StartServer
    // sets. A test may pass a bent manifest instead of the fixture one.
    void Start(std::vector<ManifestBundle> manifest = FixtureManifest())
    {
        StartServer();
        StartBundles(ManifestJson(manifest));
    }
    // The base fixture clears the registered resources before and after each test, so a texture
    // registered here lasts for one test.
    static std::shared_ptr<engine::Texture2D> BuiltInTexture(const std::string& path, int width)
    {
        auto texture = std::make_shared<engine::Texture2D>(width, 1);
        engine::Resources::Register<engine::Texture2D>(path, texture);
        return texture;
    }
    // Looks a reference up without adding a use, so the counts read through it are not disturbed.
    // The result is null once the sweep has dropped the entry.
    static std::shared_ptr<AssetRef> Ref(const std::string& key) { return Bundles::Instance().Find(key, typeid(engine::Texture2D)); }
    static std::shared_ptr<AssetRef> Load(Receiver& r, const std::string& key, const std::string& placeHolder = {})
    {
        return Bundles::Instance().LoadAsset(r.owner, key, typeid(engine::Texture2D), r.Callback(), placeHolder);
    }
};
}

// A bare key such as gold_local is found below Textures/localbundle/, while ui/builtin/star is
// found at its own path. A key found nowhere still ends as Loaded, answered with an empty object.
TEST_F(BundleAssetRefTest, KeysTheManifestLacksComeFromTheBuiltInResourcesAtOnce)
{
    Start();
    auto local = BuiltInTexture("Textures/localbundle/gold_local", 3);
    auto pathed = BuiltInTexture("ui/builtin/star", 5);
    struct Case {
        const char* key;
        std::shared_ptr<engine::Texture2D> expected;
    } cases[] = {
        { "gold_local", local },
        { "ui/builtin/star", pathed },
        { "nowhere", nullptr },
    };
    for (const auto& c : cases) {
        // A new owner for each case, so the single answer in got belongs to this key.
        Receiver view;
        auto ref = Load(view, c.key);
        ASSERT_TRUE(ref) << c.key;
        ASSERT_EQ(view.got.size(), 1u) << c.key;
        EXPECT_EQ(view.got[0].As<engine::Texture2D>(), c.expected) << c.key;
        EXPECT_EQ(ref->status(), Status::Loaded) << c.key;
        EXPECT_EQ(ref->location(), AssetRef::Location::Local) << c.key;
    }
    // No download was begun, although the server is running.
    EXPECT_TRUE(LoadProcessor::StartedUrls().empty());
    // An empty key gets no reference at all.
    EXPECT_FALSE(Bundles::Instance().LoadAsset(std::make_shared<int>(0), "", typeid(engine::Texture2D)));
}

TEST_F(BundleAssetRefTest, OneReferencePerKeyAndTypeCountsEveryOwner)
{
    BuiltInTexture("Textures/localbundle/gem", 1);
    Receiver first, second;
    auto ref = Load(first, "gem");
    EXPECT_EQ(Load(second, "gem"), ref);
    // Already loaded: the second owner is answered before the call returns, once.
    EXPECT_EQ(second.got.size(), 1u);
    EXPECT_EQ(first.got.size(), 1u);
    // One use for each of the two owners.
    EXPECT_EQ(ref->count(), 2);
    // The same key asked for as another type makes a second reference, so the cache then holds two
    // entries for gem.
    auto asAnything = Bundles::Instance().LoadAsset(first.owner, "gem", typeid(EngineObject));
    EXPECT_NE(asAnything, ref);
    EXPECT_EQ(Bundles::Instance().CacheSize(), 2u);
}

TEST_F(BundleAssetRefTest, ADownloadedAssetAnswersOnlyTheLatestCallbackOfEachLivingOwner)
{
    Start();
    Receiver view, other;
    std::vector<std::string> calls;
    auto& bundles = Bundles::Instance();
    // The same owner asks twice before the download ends. The second callback takes the place of
    // the first, yet both calls count as uses.
    bundles.LoadAsset(view.owner, "ui/icons/gold", typeid(engine::Texture2D), [&](const AssetObject&) { calls.push_back("first"); });
    auto ref = bundles.LoadAsset(view.owner, "ui/icons/gold", typeid(engine::Texture2D), [&](const AssetObject&) { calls.push_back("second"); });
    auto gone = engine::SceneObject::Create("gone");
    bundles.LoadAsset(gone, "ui/icons/gold", typeid(engine::Texture2D), [&](const AssetObject&) { calls.push_back("gone"); });
    Load(other, "ui/icons/gold");
    // Two uses by view, one by gone and one by other.
    EXPECT_EQ(ref->count(), 4);
    EXPECT_EQ(ref->status(), Status::Loading);
    EXPECT_EQ(ref->location(), AssetRef::Location::Remote);
    // The test still holds the pointer, so what silences this callback is that the object was
    // destroyed, not that its memory was freed.
    engine::SceneObject::DestroyImmediate(gone);
    ASSERT_TRUE(PumpUntil([&] { return ref->status() == Status::Loaded; }));
    EXPECT_EQ(calls, std::vector<std::string> { "second" });
    ASSERT_EQ(other.got.size(), 1u);
    // The gold fixture is 2 pixels wide, so this is the downloaded picture.
    EXPECT_EQ(other.got[0].As<engine::Texture2D>()->Width(), 2);
}

TEST_F(BundleAssetRefTest, TheDefaultPictureComesFirstAndTheRealOneLater)
{
    Start();
    auto fallback = BuiltInTexture("Textures/localbundle/default_icon", 9);
    Receiver view;
    auto ref = Load(view, "ui/icons/food", "default_icon");
    ASSERT_EQ(view.got.size(), 1u);
    EXPECT_EQ(view.got[0].As<engine::Texture2D>(), fallback);
    // Held in a local pointer so that the placeholder's count and status can still be read after
    // the real picture has arrived.
    auto stand = ref->proxy();
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->count(), 1);
    ASSERT_TRUE(PumpUntil([&] { return view.got.size() == 2; }));
    EXPECT_EQ(view.got[1].As<engine::Texture2D>()->Width(), 4);
    // The placeholder's use ends with the real picture.
    EXPECT_EQ(stand->count(), 0);
    EXPECT_EQ(stand->status(), Status::UnLoading);
}

TEST_F(BundleAssetRefTest, DependenciesLoadBeforeTheAssetThatNeedsThem)
{
    Start();
    Receiver view;
    auto farm = Bundles::Instance().LoadAsset(view.owner, "prefabs/city/farm", typeid(engine::Template), view.Callback());
    // The farm lists ui/icons/food as a dependency. It waits in this state while food, which the
    // test never requested itself, already has one use from the farm.
    EXPECT_EQ(farm->status(), Status::LoadingDeps);
    auto food = Ref("ui/icons/food");
    ASSERT_TRUE(food);
    EXPECT_EQ(food->count(), 1);
    ASSERT_TRUE(PumpUntil([&] { return !view.got.empty(); }));
    ASSERT_TRUE(view.got[0].As<engine::Template>());
    EXPECT_EQ(food->status(), Status::Loaded);
    // Two bundles are fetched, in this order: food lives in ui/common, the farm in a bundle of its
    // own.
    ASSERT_EQ(LoadProcessor::StartedUrls().size(), 2u);
    EXPECT_NE(LoadProcessor::StartedUrls()[0].find("ui/common"), std::string::npos);
    EXPECT_NE(LoadProcessor::StartedUrls()[1].find("prefabs/city/farm"), std::string::npos);

    // Releasing the asset releases what it depended on.
    Bundles::Instance().UnloadAsset(farm, view.owner);
    EXPECT_EQ(farm->status(), Status::UnLoading);
    EXPECT_EQ(food->count(), 0);
    EXPECT_EQ(food->status(), Status::UnLoading);
}

TEST_F(BundleAssetRefTest, AFinalDownloadFailureAnswersNothingAndTheNextRequestTriesAgain)
{
    auto manifest = FixtureManifest();
    // Only the bundle's name changes. Its assets are still listed in the manifest, but the server
    // has no file under the new name.
    manifest[0].name = "ui/common_missing";
    Start(manifest);
    LoadProcessor::CurrentLoadCDNFailCount = 5; // two tries a download
    // A failed try is asked again after a wait of the frame clock.
    app.GetClock().SetFrameLength(0.5);
    Receiver icon, farm;
    auto gold = Load(icon, "ui/icons/gold");
    auto building = Bundles::Instance().LoadAsset(farm.owner, "prefabs/city/farm", typeid(engine::Template), farm.Callback());
    ASSERT_TRUE(PumpUntil([&] { return !icon.got.empty() && !farm.got.empty(); }));
    EXPECT_FALSE(icon.got[0]);
    EXPECT_EQ(gold->status(), Status::Error);
    // The farm's dependency failed: the farm fails and gives its dependency back.
    EXPECT_FALSE(farm.got[0]);
    EXPECT_EQ(building->status(), Status::Error);
    EXPECT_EQ(Ref("ui/icons/food")->count(), 0);
    const size_t tries = LoadProcessor::StartedUrls().size();
    // The icon and the farm's food need the same bundle, so they share one download of two tries.
    // The farm's own bundle is not requested, because its dependency failed first.
    EXPECT_EQ(tries, 2u);
    // Further frames start nothing: the failure stands until someone asks again.
    ASSERT_TRUE(PumpIdle());
    EXPECT_EQ(LoadProcessor::StartedUrls().size(), tries);

    Receiver again;
    EXPECT_EQ(Load(again, "ui/icons/gold"), gold);
    ASSERT_TRUE(PumpUntil([&] { return !again.got.empty(); }));
    // The failed reference is reused and its new download gets two tries of its own, so 2 + 2 = 4
    // have been started in all.
    EXPECT_EQ(LoadProcessor::StartedUrls().size(), tries + 2);
}

TEST_F(BundleAssetRefTest, ReleasingByTheShortKeyFindsTheCachedPath)
{
    // No manifest is started, so the full path is answered from the built-in resources and cached
    // under that path.
    BuiltInTexture("ui/icons/gold", 1);
    Receiver view;
    auto ref = Load(view, "ui/icons/gold");
    ASSERT_EQ(ref->count(), 1);
    auto& bundles = Bundles::Instance();
    // None of these three calls may touch the use: another name, the right name with the wrong
    // type, and an empty key.
    bundles.UnloadAsset("silver", typeid(engine::Texture2D), view.owner);
    bundles.UnloadAsset("gold", typeid(engine::AudioClip), view.owner);
    bundles.UnloadAsset("", typeid(engine::Texture2D), view.owner);
    EXPECT_EQ(ref->count(), 1);
    // The short key matches the last part of the cached path ui/icons/gold.
    bundles.UnloadAsset("gold", typeid(engine::Texture2D), view.owner);
    EXPECT_EQ(ref->count(), 0);
    EXPECT_EQ(ref->status(), Status::UnLoading);
}

TEST_F(BundleAssetRefTest, ReleasedAssetsAreUnloadedByTheSweepOnceTheirTimeIsUp)
{
    Start();
    BuiltInTexture("Textures/localbundle/flag", 1);
    Receiver view;
    auto flag = Load(view, "flag");
    auto gold = Load(view, "ui/icons/gold");
    ASSERT_TRUE(PumpUntil([&] { return gold->status() == Status::Loaded; }));
    // Only gold came from a bundle; flag is built in and keeps none open.
    ASSERT_EQ(PostProcessor::Instance().Count(), 1u);
    auto& bundles = Bundles::Instance();
    bundles.UnloadAsset(flag, view.owner);
    // The last argument makes gold due at the next sweep, without the survival time that flag is
    // given.
    bundles.UnloadAsset(gold, view.owner, true);
    EXPECT_EQ(bundles.UnloadQueueSize(), 2u);

    Age(1.5); // the first sweep: only the immediate one is due
    EXPECT_EQ(gold->status(), Status::UnLoaded);
    EXPECT_FALSE(Ref("ui/icons/gold"));
    EXPECT_EQ(PostProcessor::Instance().Count(), 0u); // its bundle was given back and closed
    EXPECT_EQ(flag->status(), Status::UnLoading);

    // Taken again while waiting: it stays, loaded, and leaves the queue.
    Receiver back;
    // Answered before the call returns, since the asset had not been dropped yet.
    EXPECT_EQ(Load(back, "flag"), flag);
    EXPECT_EQ(back.got.size(), 1u);
    EXPECT_EQ(flag->status(), Status::Loaded);
    EXPECT_EQ(bundles.UnloadQueueSize(), 0u);
    bundles.UnloadAsset(flag, back.owner);

    const int sweeps = engine::Resources::UnloadCount();
    // Twelve frames of one second outlast the survival time that follows flag's second release.
    for (int i = 0; i < 12; ++i)
        Age(1.0);
    EXPECT_EQ(flag->status(), Status::UnLoaded);
    EXPECT_EQ(bundles.CacheSize(), 0u);
    EXPECT_GT(engine::Resources::UnloadCount(), sweeps);
}

TEST_F(BundleAssetRefTest, AnAssetReleasedWhileDownloadingIsKeptForItsSurvivalTime)
{
    Start();
    Receiver view;
    auto gold = Load(view, "ui/icons/gold");
    // No frame runs between the request and this release, so the asset has not been delivered yet.
    Bundles::Instance().UnloadAsset(gold, view.owner);
    EXPECT_EQ(gold->status(), Status::UnLoading);
    // These frames do not move the clock: the download finishes while no survival time passes.
    ASSERT_TRUE(PumpIdle());
    EXPECT_TRUE(view.got.empty());
    // The owner gave its use back and hears nothing, but the finished asset is kept and its bundle
    // stays open with it.
    EXPECT_TRUE(gold->asset());
    EXPECT_EQ(gold->status(), Status::UnLoading);
    EXPECT_EQ(PostProcessor::Instance().Count(), 1u);
    // Eleven seconds outlast the survival time. Unloading the asset also gives back its use of the
    // bundle, which then closes.
    for (int i = 0; i < 11; ++i)
        Age(1.0);
    EXPECT_EQ(gold->status(), Status::UnLoaded);
    EXPECT_EQ(PostProcessor::Instance().Count(), 0u);
}
