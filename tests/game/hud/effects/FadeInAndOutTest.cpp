// The tap highlight: a loop pulses in 50-frame cycles until removed, a flash lasts 20
// frames and gives the materials back, and a new object always ends the old highlight.
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/hud/effects/FadeInAndOut.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
// The factor is built up by repeated float additions, so it is compared with a small tolerance.
constexpr float EPS = 1e-4f;

// The tests call Update by hand, one call for one frame, and watch the highlight from outside
// through the shader names and the factor on the object's shared materials.
class FadeInAndOutTest : public ::testing::Test {
protected:
    // An object with a renderer of its own and one on a child.
    std::shared_ptr<SceneObject> Object(const std::string& name)
    {
        auto o = SceneObject::Create(name);
        Render(o);
        Render(SceneObject::Create("child", o));
        objects.push_back(o);
        return o;
    }
    // The texture offset and scale differ from the usual 0 and 1, so a fade material that failed
    // to take them over would be noticed.
    static void Render(const std::shared_ptr<SceneObject>& o)
    {
        auto material = engine::Material::Create("Unlit/Transparent Colored");
        material->SetMainTextureOffset({ 0.25f, 0.5f });
        material->SetMainTextureScale({ 0.5f, 0.125f });
        o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    // Inactive children are included, and a missing shader gives a question mark, so the list
    // keeps one entry for each renderer.
    static std::vector<std::string> Shaders(const SceneObject& o)
    {
        std::vector<std::string> names;
        for (const auto& r : o.GetComponentsInChildren<engine::Renderer>(true))
            names.push_back(r->SharedMaterial()->Shader() ? r->SharedMaterial()->Shader()->Name() : "?");
        return names;
    }
    // This reads the renderer on the object itself and not the child's.
    static float Factor(const SceneObject& o) { return o.GetComponent<engine::Renderer>()->SharedMaterial()->GetFloat("specularFactor"); }
    // The effect is a member and lives on after this, so in some tests the objects are destroyed
    // while still highlighted.
    void TearDown() override
    {
        for (const auto& o : objects)
            SceneObject::DestroyImmediate(o);
    }

    FadeInAndOut effect;
    std::vector<std::shared_ptr<SceneObject>> objects;
    const std::vector<std::string> fading { "Mobile/FadeState", "Mobile/FadeState" };
    const std::vector<std::string> normal { "Unlit/Transparent Colored", "Unlit/Transparent Colored" };
};

TEST_F(FadeInAndOutTest, ConstructionTimesAndTheTimesOfEachMode)
{
    EXPECT_EQ(effect.g_fadeInTime, 10);
    EXPECT_EQ(effect.g_fadeOutTime, 30);
    auto o = Object("a");
    struct Case {
        bool loop;
        int32_t in, out;
        float inSpeed, outSpeed;
    };
    // The out time is counted from the start of the highlight, so fading out takes the difference
    // less one frame. The loop gives 50 - 30 - 1 = 19 and the flash 20 - 10 - 1 = 9. Both modes
    // run on one object, so the second call must replace all four values.
    for (const Case& c : { Case { true, 30, 50, 1 / 30.f, 1 / 19.f }, Case { false, 10, 20, 0.1f, 1 / 9.f } }) {
        effect.AddHightLight(o, c.loop);
        EXPECT_EQ(effect.g_fadeInTime, c.in);
        EXPECT_EQ(effect.g_fadeOutTime, c.out);
        EXPECT_FLOAT_EQ(effect.g_fadeInSpeed, c.inSpeed);
        EXPECT_FLOAT_EQ(effect.g_fadeOutSpeed, c.outSpeed);
    }
}

TEST_F(FadeInAndOutTest, ALoopPulsesEveryFiftyFramesUntilRemoved)
{
    auto o = Object("a");
    effect.AddHightLight(o, true);
    ASSERT_EQ(effect.GRenderer().size(), 2u);
    EXPECT_EQ(Shaders(*o), fading);
    const auto fade = effect.fadeMaterials.front();
    EXPECT_EQ(fade->MainTextureOffset(), (engine::Vector2 { 0.25f, 0.5f }));
    EXPECT_EQ(fade->MainTextureScale(), (engine::Vector2 { 0.5f, 0.125f }));
    // Each cycle adds 29 steps of 1/30, reaching about 0.967, then takes off 20 steps of 1/19 and
    // ends near -0.086. The 50th frame sets the counter and the factor back to 0 without touching
    // the material. The second cycle gives the same values only if that reset leaves nothing
    // behind.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int i = 0; i < 29; ++i)
            effect.Update();
        EXPECT_NEAR(Factor(*o), 29 / 30.f, EPS) << "29 frames up";
        for (int i = 0; i < 20; ++i)
            effect.Update();
        EXPECT_NEAR(Factor(*o), 29 / 30.f - 20 / 19.f, EPS) << "20 frames down";
        effect.Update();
        EXPECT_EQ(effect.g_count, 0);
        EXPECT_FLOAT_EQ(effect.g_specularFactor, 0);
        EXPECT_NEAR(Factor(*o), 29 / 30.f - 20 / 19.f, EPS) << "the reset writes nothing";
    }
    EXPECT_FALSE(effect.finished());
    effect.RemoveHightLight();
    EXPECT_EQ(Shaders(*o), normal);
    EXPECT_TRUE(effect.GRenderer().empty());
}

TEST_F(FadeInAndOutTest, AFlashLastsTwentyFramesThenGivesTheMaterialsBack)
{
    auto o = Object("a");
    effect.AddHightLight(o, false);
    for (int i = 0; i < 9; ++i)
        effect.Update();
    EXPECT_NEAR(Factor(*o), 0.9f, EPS);
    // Nine frames up give 0.9, and ten down at 1/9 each leave about -0.211. The highlight is still
    // on at frame 19.
    for (int i = 0; i < 10; ++i)
        effect.Update();
    EXPECT_NEAR(Factor(*o), 0.9f - 10 / 9.f, EPS);
    EXPECT_FALSE(effect.finished());
    EXPECT_EQ(Shaders(*o), fading);
    // The 20th frame ends the flash by itself: the object's own materials return and the effect
    // lets go of the object, with no call to remove it.
    effect.Update();
    EXPECT_TRUE(effect.finished());
    EXPECT_EQ(Shaders(*o), normal);
    EXPECT_FALSE(effect.g_gameObject.Get());
}

TEST_F(FadeInAndOutTest, ASecondObjectEndsTheFirstHighlight)
{
    auto a = Object("a");
    auto b = Object("b");
    effect.AddHightLight(a, true);
    // Twelve frames move the counter away from 0, so the check below shows that the new object
    // starts its pulse from the beginning.
    for (int i = 0; i < 12; ++i)
        effect.Update();
    effect.AddHightLight(b, true);
    EXPECT_EQ(Shaders(*a), normal) << "the first object's own materials are back";
    EXPECT_EQ(Shaders(*b), fading);
    EXPECT_EQ(effect.g_count, 0);
    EXPECT_EQ(effect.g_renderers.front()->Object(), b.get());
}

TEST_F(FadeInAndOutTest, RemovingTheWaterTileSelectionHidesIt)
{
    // Both objects are built alike, so it is the name alone that decides whether removing the
    // highlight also hides the object.
    for (auto [name, hidden] : { std::pair { "waterTileSelect", true }, std::pair { "tile", false } }) {
        auto o = Object(name);
        effect.AddHightLight(o, true);
        effect.RemoveHightLight();
        EXPECT_EQ(!o->ActiveSelf(), hidden) << name;
    }
}

}
