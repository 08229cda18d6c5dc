// The player's portraits: the icon with its default first, and the animated portrait.
#include "content/bundles/Bundles.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "net/transport/NetIndicator.h"
#include "net/transport/NetIndicatorManager.h"
#include "tests/game/player/PlayerFixture.h"

using namespace playertest;

namespace {

// Each test registers pictures or templates under literal paths, calls the static loaders of
// PlayerProxy, steps the app once and compares what the callbacks received. Bundles, the indicator
// list and Resources outlive a single test, so TearDown empties them; otherwise a picture
// registered by one test would be found by the next.
class PlayerPortraitTest : public PlayerTest {
protected:
    void TearDown() override
    {
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        NetIndicatorManager::Instance().IndicatorList.clear();
        engine::Resources::Clear();
        PlayerTest::TearDown();
    }
    // The name is the path and the returned pointer is the registered object itself, so tests
    // compare pictures by identity and the 1x1 content does not matter.
    static std::shared_ptr<engine::Texture2D> Texture(const std::string& path)
    {
        auto t = std::make_shared<engine::Texture2D>(1, 1);
        t->SetName(path);
        engine::Resources::Register<engine::Texture2D>(path, t);
        return t;
    }
};

}

TEST_F(PlayerPortraitTest, IconPathsByPortraitNumber)
{
    EXPECT_EQ(PlayerProxy::getIcoPath(3), "Textures/hero/ico/hero_ico_3");
    EXPECT_EQ(PlayerProxy::getIcoPath(0), "Textures/hero/ico/hero_ico_0");
    // This check has to come before the registration below: once hero_ico_1 exists, the same call
    // returns it.
    EXPECT_EQ(PlayerProxy::loadDefaultIcon(), nullptr) << "not built in here";
    const auto fallback = Texture("Textures/hero/ico/hero_ico_1");
    EXPECT_EQ(PlayerProxy::loadDefaultIcon(), fallback);
}

TEST_F(PlayerPortraitTest, TheIconComesTwiceWhenAPictureIsFoundAndOnceWhenNone)
{
    const auto fallback = Texture("Textures/hero/ico/hero_ico_1");
    // Avatar 3 has a picture only under localbundle and avatar 4 only under hero/ico, so the two
    // cases below cover both places a picture can come from.
    const auto bundled = Texture("Textures/localbundle/hero_ico_3");
    const auto builtIn = Texture("Textures/hero/ico/hero_ico_4");
    auto object = engine::SceneObject::Create("icon");
    auto owner = object->AddComponent<engine::Component>();
    // The expected lists give arrival order, default first. Avatar 5 has no picture and gets the
    // default alone; avatar 1 is the default's own number, so the same texture arrives twice.
    struct Case {
        int32_t avatar;
        std::vector<std::shared_ptr<engine::Texture>> got;
    } cases[] = {
        { 3, { fallback, bundled } },
        { 4, { fallback, builtIn } },
        { 5, { fallback } },
        { 1, { fallback, fallback } },
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<engine::Texture>> got;
        // The callback holds a reference to this iteration's list, so the step that delivers the
        // picture has to run inside the loop body.
        PlayerProxy::loadIconTexture(c.avatar, owner.get(), [&](std::shared_ptr<engine::Texture> t) { got.push_back(t); });
        app.Step();
        EXPECT_EQ(got, c.got) << c.avatar;
    }
    PlayerProxy::loadIconTexture(4, nullptr, nullptr); // no callback, no owner
    app.Step();
}

TEST_F(PlayerPortraitTest, TheAnimatedPortraitTakesThePicturesPlaceUnderItsParent)
{
    // The child "wings" marks an object built by this template; finding it later shows that the
    // portrait was instantiated from the template and not made as an empty object.
    engine::Resources::RegisterTemplate("Textures/localbundle/hero_avatar_animation_7", [](const std::shared_ptr<engine::SceneObject>& root) {
        engine::SceneObject::Create("wings", root);
    });
    auto place = engine::SceneObject::Create("place");
    auto picture = engine::SceneObject::Create("picture", place)->AddComponent<engine::UITexture>();
    auto busy = engine::SceneObject::Create("busy", place);

    std::vector<std::shared_ptr<engine::SceneObject>> arrived;
    const auto collect = [&](const std::shared_ptr<engine::SceneObject>& o) { arrived.push_back(o); };
    PlayerProxy::LoadHeroAvatarAnimated(7, busy, picture, { 3, 4, 0 }, { 2, 2, 1 }, collect, "portrait", "UI");
    app.Step();
    EXPECT_FALSE(picture->Object()->ActiveSelf());
    ASSERT_EQ(arrived.size(), 1u);
    // This refers into the vector, so another arrival could invalidate it. The checks on it finish
    // before the second load starts.
    const auto& portrait = arrived.front();
    EXPECT_EQ(portrait->ParentPtr(), place);
    EXPECT_EQ(portrait->Name(), "hero_avatar_animation_7");
    EXPECT_EQ(portrait->Layer(), engine::Layers::UI);
    EXPECT_EQ(portrait->LocalPosition(), (engine::Vector3 { 3, 4, 0 }));
    EXPECT_EQ(portrait->LocalScale(), (engine::Vector3 { 2, 2, 1 }));
    EXPECT_NE(portrait->Find("wings"), nullptr);
    // The load puts the indicator on the busy object and lists it under the id passed in, here
    // "portrait". Arrival removes the list entry, while the component and its settings can still
    // be read.
    const auto indicator = busy->GetComponent<NetIndicator>();
    ASSERT_NE(indicator, nullptr);
    ASSERT_NE(indicator->indicatorVO, nullptr);
    EXPECT_EQ(indicator->indicatorVO->POS, INDICATOR_POS::CUSTOM);
    EXPECT_FALSE(indicator->indicatorVO->Mask);
    EXPECT_FALSE(NetIndicatorManager::Instance().IndicatorList.contains("portrait")) << "hidden once the portrait arrived";

    // Without the portrait's template the busy indicator stays and nothing is called.
    auto other = engine::SceneObject::Create("picture2", place)->AddComponent<engine::UITexture>();
    // No template 8 is registered. The picture is hidden all the same, the arrival count stays at
    // 1, and a different id keeps this indicator apart from the first.
    PlayerProxy::LoadHeroAvatarAnimated(8, busy, other, {}, { 1, 1, 1 }, collect, "portrait2", "UI");
    app.Step();
    EXPECT_EQ(arrived.size(), 1u);
    EXPECT_FALSE(other->Object()->ActiveSelf());
    EXPECT_TRUE(NetIndicatorManager::Instance().IndicatorList.contains("portrait2"));
}

TEST_F(PlayerPortraitTest, AParentGoneBeforeThePortraitArrivesGetsNothing)
{
    // The template is registered, so the zero calls after the step come from the picture having no
    // parent and not from a missing portrait.
    engine::Resources::RegisterTemplate("Textures/localbundle/hero_avatar_animation_2", [](const std::shared_ptr<engine::SceneObject>&) { });
    auto place = engine::SceneObject::Create("place");
    auto picture = engine::SceneObject::Create("picture")->AddComponent<engine::UITexture>(); // no parent at all
    int calls = 0;
    PlayerProxy::LoadHeroAvatarAnimated(2, place, picture, {}, { 1, 1, 1 }, [&](const auto&) { ++calls; }, "p", "UI");
    app.Step();
    EXPECT_EQ(calls, 0);
    PlayerProxy::LoadHeroAvatarAnimated(2, place, nullptr, {}, { 1, 1, 1 }, [&](const auto&) { ++calls; }, "p", "UI");
    EXPECT_EQ(calls, 0);
}
