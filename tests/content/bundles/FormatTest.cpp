/*
 * Checks the bundle container from packing to typed objects, mostly in memory: Pack turns name,
 * type and payload into bytes, LoadFromMemory opens them, and the assets are then asked for by
 * name and type. Bad bytes are refused in two places, the container as a whole when it is opened
 * and a single payload when its asset is loaded. The last test ties the same definitions to the
 * files on disk that the devserver hands out, and can rewrite those files.
 */
#include "tests/content/bundles/BundleFixtures.h"
#include "content/bundles/AssetBundle.h"
#include "content/bundles/AssetKinds.h"
#include "content/bundles/BundleVO.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/Application.h"
#include "engine/platform/Files.h"
#include <cstdlib>
#include <gtest/gtest.h>

using namespace ZR::AssetBundles;
using namespace bundletest;

namespace {
std::vector<uint8_t> Packed(const std::vector<AssetBundle::Entry>& entries) { return AssetBundle::Pack(entries); }
}

TEST(BundleFormat, RoundTripKeepsEntriesAndTheFirstIsTheMainAsset)
{
    auto bytes = Packed({ { "Sounds/a", "AudioClip", Text("2.5") }, { "ui/gold", "Texture2D", Png(2, 3, { 1, 2, 3, 255 }) }, { "blob", "Font", Text("xyz") } });
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string> { "Sounds/a", "ui/gold", "blob" }));

    // Entry order matters: the clip is the main asset because it was packed first. Its name is the
    // last part of the entry name, so Sounds/a gives a, and its length is the payload read as a
    // number.
    auto clip = bundle->MainAsset().As<engine::AudioClip>();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "a");
    EXPECT_FLOAT_EQ(clip->Length(), 2.5f);

    auto texture = bundle->LoadAsset("ui/gold", typeid(engine::Texture2D)).As<engine::Texture2D>();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 3);
    EXPECT_EQ(texture->GetPixel32(1, 2), (engine::Color32 { 1, 2, 3, 255 }));
    // Loading again hands out the same object.
    EXPECT_EQ(bundle->LoadAsset("ui/gold", typeid(EngineObject)).object, texture);

    // Font is no known kind, so the entry comes out as a RawAsset with its payload bytes
    // unchanged, and it has to be asked for as a plain EngineObject.
    auto raw = bundle->LoadAsset("blob", typeid(EngineObject)).As<RawAsset>();
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->bytes, Text("xyz"));
}

TEST(BundleFormat, AnAssetIsFoundByNameAndTypeOnly)
{
    auto bundle = AssetBundle::LoadFromMemory(Packed({ { "ui/gold", "Texture2D", Png(1, 1, {}) } }));
    ASSERT_TRUE(bundle);
    // The name matches and the type does not, which gives an empty result and not an object of the
    // wrong type.
    EXPECT_FALSE(bundle->LoadAsset("ui/gold", typeid(engine::AudioClip)));
    EXPECT_FALSE(bundle->LoadAsset("ui/silver", typeid(engine::Texture2D)));
    EXPECT_TRUE(bundle->LoadAsset("ui/gold", typeid(engine::Texture2D)));
}

TEST(BundleFormat, UnloadClosesTheBundleAndKeepsHandedOutObjects)
{
    auto bundle = AssetBundle::LoadFromMemory(Packed({ { "m", "Material", Text("Unlit/Text") } }));
    ASSERT_TRUE(bundle);
    auto material = bundle->MainAsset().As<engine::Material>();
    ASSERT_TRUE(material);
    // The material is held by the test as well as by the bundle, so closing the bundle ends
    // further lookups but leaves the object usable.
    bundle->Unload();
    EXPECT_FALSE(bundle->IsOpen());
    EXPECT_FALSE(bundle->MainAsset());
    EXPECT_FALSE(bundle->LoadAsset("m", typeid(engine::Material)));
    EXPECT_EQ(material->Name(), "m");
}

TEST(BundleFormat, TemplatesBuildTheirChildPaths)
{
    engine::Application app;
    // The payload holds one child path per line and the blank line is skipped. Since roof/smoke
    // hangs below roof, the farm has two direct children, roof and sign, and not three.
    auto bundle = AssetBundle::LoadFromMemory(Packed({ { "prefabs/farm", "GameObject", Text("roof\nroof/smoke\n\nsign") } }));
    ASSERT_TRUE(bundle);
    auto tmpl = bundle->MainAsset().As<engine::Template>();
    ASSERT_TRUE(tmpl);
    auto farm = engine::SceneObject::Instantiate(*tmpl);
    EXPECT_EQ(farm->Name(), "farm(Clone)");
    EXPECT_TRUE(farm->Find("roof/smoke"));
    EXPECT_TRUE(farm->Find("sign"));
    EXPECT_EQ(farm->ChildCount(), 2);
}

TEST(BundleFormat, BytesThatAreNoBundleAreRefusedWithAReason)
{
    // Each bad input is this valid bundle with one thing changed, so that one check alone can be
    // the reason for the refusal.
    auto good = Packed({ { "a", "AudioClip", Text("1") } });
    auto truncated = good;
    truncated.pop_back();
    auto trailing = good;
    trailing.push_back(0);
    auto badVersion = good;
    // Index 4 is the first byte after the four letters of the magic, where the format number
    // stands.
    badVersion[4] = 9;
    auto hugeCount = good;
    // The count follows the format number. These bytes claim far more entries than the one
    // present, and that must be refused from the count itself, before entries are read.
    hugeCount[5] = 0xff;
    hugeCount[6] = 0xff;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        { "empty", {}, "ZRAB" },
        { "other magic", Text("PK\3\4 not ours"), "ZRAB" },
        { "unknown format", badVersion, "format" },
        { "count past the data", hugeCount, "count" },
        { "entry cut short", truncated, "past the end" },
        { "bytes after the last entry", trailing, "after the last entry" },
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, &error)) << c.what;
        // Only a part of the message is compared, enough to tell which check refused the bytes.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(BundleFormat, UnreadableEntriesLoadAsNothing)
{
    // The container is well formed, so it opens; each payload fails by itself. A clip length may
    // be neither negative nor a word.
    auto bundle = AssetBundle::LoadFromMemory(Packed({ { "t", "Texture2D", Text("not a png") }, { "c", "AudioClip", Text("-1") }, { "d", "AudioClip", Text("long") } }));
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadAsset("t", typeid(engine::Texture2D)));
    EXPECT_FALSE(bundle->LoadAsset("c", typeid(engine::AudioClip)));
    EXPECT_FALSE(bundle->LoadAsset("d", typeid(engine::AudioClip)));
}

TEST(BundleFormat, KnownKindsMapTypeNamesToEngineTypes)
{
    struct Case {
        const char* typeName;
        std::type_index type;
    } cases[] = {
        { "Texture2D", typeid(engine::Texture2D) },
        { "AudioClip", typeid(engine::AudioClip) },
        { "AnimationClip", typeid(engine::AnimationClip) },
        { "GameObject", typeid(engine::Template) },
        { "AnimatorController", typeid(engine::AnimatorController) },
        { "Material", typeid(engine::Material) },
        { "Font", typeid(EngineObject) },
        { "", typeid(EngineObject) },
    };
    // An unknown or empty type name is no error: it maps to EngineObject, the type under which raw
    // entries are asked for.
    for (const auto& c : cases)
        EXPECT_EQ(AssetKinds::TypeOf(c.typeName), c.type) << c.typeName;
}

// The devserver's bundles and manifest are what the definitions build; with
// ZR_WRITE_BUNDLE_FIXTURES=1 this writes them instead.
TEST(BundleFormat, CommittedFixturesMatchTheirDefinitions)
{
    // Only the presence of the variable counts, so setting it to 0 also writes.
    const bool write = std::getenv("ZR_WRITE_BUNDLE_FIXTURES") != nullptr;
    const auto root = WorldAssets();
    for (const auto& bundle : FixtureBundles()) {
        const auto path = root / "bundle" / bundle.name;
        auto bytes = BundleBytes(bundle);
        if (write) {
            engine::Files::CreateDirectory(path.parent_path());
            ASSERT_TRUE(engine::Files::WriteAllBytes(path, bytes));
        }
        // Write mode goes through the comparison too, which reads back what was just written.
        auto onDisk = engine::Files::ReadAllBytes(path);
        ASSERT_TRUE(onDisk) << path;
        EXPECT_EQ(*onDisk, bytes) << bundle.name << " differs from its definition; rebuild with ZR_WRITE_BUNDLE_FIXTURES=1";
    }
    const auto manifestPath = root / "version.json";
    const auto manifest = ManifestJson(FixtureManifest());
    if (write) {
        ASSERT_TRUE(engine::Files::WriteAllText(manifestPath, manifest));
    }
    EXPECT_EQ(engine::Files::ReadAllText(manifestPath), manifest);
    auto parsed = BundleVO::Parse(manifest);
    ASSERT_TRUE(parsed);
    // Parse drops records it does not accept, so equal counts show that every fixture bundle
    // passed its checks.
    EXPECT_EQ(parsed->bundles.size(), FixtureBundles().size());
}
