/*
 * Runs the whole bundle path against a loopback server, from the fetched manifest through queue,
 * download and cache file to a typed object in a callback. The first test then drops the server
 * and repeats the start from stored files alone, which proves that both the manifest and the
 * bundle were really kept. The second goes through the sound player, whose first request for a
 * bundled sound fails and whose later one succeeds.
 */
#include "tests/content/bundles/BundleTestEnv.h"
#include "content/sound/SoundManager.h"
#include "core/storage/FileSystem.h"
#include "engine/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Files.h"

using namespace bundletest;

namespace {
class BundleChainTest : public BundleTest { };
}

// Manifest from the devserver, the queue, the file cache, an asset reference and its
// callback, then a second start that needs no server at all.
TEST_F(BundleChainTest, ManifestQueueCacheReferenceAndCallbackOnLoopback)
{
    StartServer();
    // Must be set before the load: the number becomes part of the stored manifest's name, so 3
    // gives v3.json.
    ZRVersion::bundle_version_cachebreaker = 3;
    bool started = false;
    proxy->LoadAssetBundle([&] { started = true; });
    ASSERT_TRUE(PumpUntil([&] { return started; }));
    EXPECT_TRUE(FileSystem::IsFileExists(FileSystem::root() + "/Cache/bundle_version/v3.json"));

    Receiver view;
    auto& bundles = Bundles::Instance();
    bundles.LoadAsset(view.owner, "Sounds/sfx_jackpot", typeid(engine::AudioClip), view.Callback());
    Receiver badge;
    bundles.LoadAsset(badge.owner, "variants/badge", typeid(engine::Template), badge.Callback());
    ASSERT_TRUE(PumpUntil([&] { return !view.got.empty() && !badge.got.empty(); }));
    ASSERT_TRUE(view.got[0].As<engine::AudioClip>());
    EXPECT_EQ(view.got[0].As<engine::AudioClip>()->Name(), "sfx_jackpot");
    ASSERT_TRUE(badge.got[0].As<engine::Template>());
    EXPECT_EQ(badge.got[0].As<engine::Template>()->name, "badge");

    // Cache files are written apart from delivery, so a callback that has run does not yet mean
    // the file is complete.
    CacheManager::Instance().WaitForWrites();
    const auto sounds = FixtureManifest()[2];
    // The cache name is the manifest hash, a dash and the bundle name with its slash turned into
    // two underscores: sounds/effects becomes sounds__effects.
    const std::string file = FileSystem::root() + "/WWWCache/" + sounds.hash + "-sounds__effects";
    EXPECT_EQ(engine::Files::ReadAllBytes(file), BundleBytes(FixtureBundles()[2]));

    // The next start: manifest and bundle both from the device.
    server.reset();
    ResetBundleSystem();
    bool again = false;
    proxy->LoadAssetBundle([&] { again = true; });
    // No frame runs in between, so a stored manifest has to call back from inside LoadAssetBundle.
    EXPECT_TRUE(again);
    Receiver later;
    bundles.LoadAsset(later.owner, "Sounds/sfx_spin", typeid(engine::AudioClip), later.Callback());
    ASSERT_TRUE(PumpUntil([&] { return !later.got.empty(); }));
    ASSERT_TRUE(later.got[0].As<engine::AudioClip>());
    EXPECT_FLOAT_EQ(later.got[0].As<engine::AudioClip>()->Length(), 0.5f);
    ASSERT_EQ(LoadProcessor::StartedUrls().size(), 1u);
    EXPECT_EQ(LoadProcessor::StartedUrls()[0], "file://" + file);
}

TEST_F(BundleChainTest, ASoundOnlyInABundlePlaysOnceItsDownloadHasCome)
{
    StartServer();
    StartBundles(ManifestJson(FixtureManifest()));
    auto player = engine::SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
    // This refused play is also what requests the asset; nothing else in the test starts the
    // download that is awaited below.
    EXPECT_FALSE(player->PlaySound("sfx_jackpot"));
    auto ref = Bundles::Instance().Find("Sounds/sfx_jackpot", typeid(engine::AudioClip));
    ASSERT_TRUE(ref);
    ASSERT_TRUE(PumpUntil([&] { return ref->status() == AssetRef::Status::Loaded; }));
    auto sound = player->PlaySound("sfx_jackpot");
    ASSERT_TRUE(sound);
    Frame();
    EXPECT_TRUE(sound->audioSource->IsPlaying());
    EXPECT_EQ(sound->audioSource->Clip()->Name(), "sfx_jackpot");
    // The player keeps its uses: a later play is immediate.
    EXPECT_EQ(ref->count(), 2);
}
