// The components of the small scene effects: a waving flag mesh, scrolling water, a
// burst that hides itself, particles scaled with their object, a swinging shadow and a
// camera copied into a widget texture.
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "game/hud/effects/DropShadow.h"
#include "game/hud/effects/FlagFloat.h"
#include "game/hud/effects/RenderCamera.h"
#include "game/hud/effects/ScaleParticles.h"
#include "game/hud/effects/StarBombAnimation.h"
#include "game/hud/effects/WaterScript.h"
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

using engine::SceneObject;
constexpr float EPS = 1e-4f;

// Each test builds its objects through Make, often inactive, so that fields and sibling components
// are in place before the effect wakes. They are destroyed in TearDown, while the application
// still exists.
class SceneEffectsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const auto& o : objects)
            SceneObject::DestroyImmediate(o);
    }
    std::shared_ptr<SceneObject> Make(const char* name, bool active = true)
    {
        auto o = SceneObject::Create(name);
        o->SetActive(active);
        objects.push_back(o);
        return o;
    }
    engine::Application app { engine::Clock::Mode::Manual };
    std::vector<std::shared_ptr<SceneObject>> objects;
};

TEST_F(SceneEffectsTest, AFlagWithTheDefaultsKeepsItsLastElevenVertices)
{
    // Three rows of eleven.
    auto o = Make("flag", false);
    std::vector<engine::Vector3> grid;
    // Vertices are laid out row by row, so index j is in column j % 11 and the last row is 22 to
    // 32.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 11; ++col)
            grid.push_back({ static_cast<float>(col), static_cast<float>(row), 0 });
    auto mesh = std::make_shared<engine::Mesh>("flag");
    mesh->SetVertices(grid);
    o->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
    auto wave = o->AddComponent<FlagFloat>();
    wave->increaseRate = 0.5f;
    o->SetActive(true);
    app.StepFor(0.5);
    ASSERT_EQ(wave->verticesLength(), 33);
    // 33 vertices less the 11 that stay fixed: the wave covers indices 0 to 21.
    EXPECT_EQ(wave->endVertices(), 22);
    EXPECT_EQ(wave->beginVertices(), 0);
    // Read after the last frame, so it is the time the last wave was computed with.
    const float t = engine::Time::TimeSinceStart();
    const auto& now = mesh->Vertices();
    for (size_t j = 0; j < now.size(); ++j) {
        SCOPED_TRACE(j);
        if (j >= 22) {
            EXPECT_EQ(now[j], grid[j]);
            continue;
        }
        // Horizontal: the column's factor, the wave by x.
        const float factor = 0.5f * static_cast<float>(j % 11) + 1;
        // The swing grows with the column, from a factor of 1 at column 0 to 6 at column 10.
        // Vertex 13 is in column 2: factor 2, so z is 4 × sin(2t + 2).
        EXPECT_NEAR(now[j].z, factor * 2 * std::sin(2 * t + grid[j].x), 1e-3f);
        EXPECT_EQ(now[j].x, grid[j].x);
    }
    // The test gave the mesh no normals, so a full set shows that they were computed for the
    // waving shape.
    EXPECT_EQ(mesh->Normals().size(), now.size());
}

TEST_F(SceneEffectsTest, WaterOffsetsJumpBackByOneWhenTheyPassIt)
{
    auto o = Make("water", false);
    auto material = engine::Material::Create("Unlit/Transparent Colored");
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    auto water = o->AddComponent<WaterScript>();
    water->scrollSpeed1 = { 0.5f, -0.25f };
    water->scrollSpeed2 = { -0.5f, 0 };
    o->SetActive(true);
    app.GetClock().SetFrameLength(0.1);
    app.StepFrames(5);
    EXPECT_EQ(water->offset1, (engine::Vector2 {})) << "nothing until it plays";
    ASSERT_TRUE(water->material);
    // Scrolling changes texture offsets on the renderer's own copy, so other users of the shared
    // material are not moved along.
    EXPECT_NE(water->material, material) << "its renderer's own material";
    water->play();
    // At 0.5 per second and 0.1 s a frame, an offset grows by 0.05 a frame and would reach about 3
    // after 60 frames. The limit of 1 in either direction therefore holds only if it keeps jumping
    // back.
    for (int i = 0; i < 60; ++i) {
        app.Step();
        for (float v : { water->offset1.x, water->offset1.y, water->offset2.x, water->offset2.y })
            ASSERT_LE(std::fabs(v), 1.f + EPS);
    }
    EXPECT_EQ(water->material->GetTextureOffset("_BumpMap1"), water->offset1);
    EXPECT_EQ(water->material->GetTextureOffset("_BumpMap2"), water->offset2);
    // Stopping freezes the offsets where they are; it does not reset them.
    water->stop();
    const auto held = water->offset1;
    app.StepFrames(3);
    EXPECT_EQ(water->offset1, held);
}

TEST_F(SceneEffectsTest, ABurstHidesItselfAfterOneAndThreeQuartersOfItsClip)
{
    auto o = Make("bomb", false);
    auto controller = std::make_shared<engine::AnimatorController>("bomb");
    controller->AddClip({ "burst", 0.4f, false });
    controller->AddState({ "burst", "burst", "" });
    auto animator = o->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto bomb = o->AddComponent<StarBombAnimation>();
    bomb->animatorCircle = animator;
    o->SetActive(true);
    // The clip lasts 0.4 s, and 0.4 × 1.75 is 0.7. The two waits below bracket this: still shown
    // at 0.65 s, hidden at 0.75 s.
    EXPECT_NEAR(bomb->length, 0.7f, EPS);
    app.StepFor(0.65);
    EXPECT_TRUE(o->ActiveSelf());
    app.StepFor(0.1);
    EXPECT_FALSE(o->ActiveSelf());
    // Measured once: shown again, it keeps its length.
    controller->AddClip({ "other", 5, false });
    o->SetActive(true);
    EXPECT_NEAR(bomb->length, 0.7f, EPS);
}

TEST_F(SceneEffectsTest, ParticlesScaleByTheLengthOfTheScaleVector)
{
    auto o = Make("effect", false);
    auto system = o->AddComponent<engine::ParticleSystem>();
    system->SetStartSize(2);
    auto child = SceneObject::Create("trail", o);
    auto stretched = child->AddComponent<engine::ParticleSystem>();
    stretched->SetStartSize(1);
    auto renderer = child->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetLengthScale(2);
    renderer->SetVelocityScale(0.5f);
    o->AddComponent<ScaleParticles>();
    // The particle systems and the renderer carry their own values before activation, because the
    // effect multiplies what it finds there.
    o->SetActive(true);
    app.StepFrames(1);
    // The factor is the length of the scale vector, not one of its components. Even at (1, 1, 1)
    // it is √3, about 1.732, so a start size of 2 becomes about 3.464. The child's system and its
    // renderer scales take the same factor.
    const float m = std::sqrt(3.f);
    EXPECT_EQ(o->LocalScale(), (engine::Vector3 { 1, 1, 1 }));
    EXPECT_NEAR(system->StartSize(), 2 * m, EPS);
    EXPECT_NEAR(stretched->StartSize(), m, EPS) << "about 1.732 at 1";
    EXPECT_NEAR(renderer->LengthScale(), 2 * m, EPS);
    EXPECT_NEAR(renderer->VelocityScale(), 0.5f * m, EPS);
}

TEST_F(SceneEffectsTest, TheShadowSwingsOnRealTime)
{
    auto o = Make("shadow");
    auto shadow = o->AddComponent<DropShadow>();
    app.StepFor(0.5);
    const double t = engine::Time::RealtimeSinceStartup();
    // A pendulum with a period of 2 s and a swing of 45 degrees to each side. At t = 0.5 the sine
    // is 1, so the angle is 45 degrees and the shadow sits at about (0.106, -0.106) on its circle
    // of radius 0.15.
    const float theta = 45 * engine::Mathf::Deg2Rad * static_cast<float>(std::sin(6.283185307179586 * t / 2));
    EXPECT_NEAR(o->LocalPosition().x, 0.15f * std::sin(theta), EPS);
    EXPECT_NEAR(o->LocalPosition().y, -0.15f * std::cos(theta), EPS);
    EXPECT_FLOAT_EQ(o->LocalPosition().z, 0);
    EXPECT_FLOAT_EQ(shadow->radius, 0.15f);
}

TEST_F(SceneEffectsTest, ACameraCopyWithoutAnimationUpdatesTheWidgetOnce)
{
    auto o = Make("shot", false);
    auto camera = o->AddComponent<engine::Camera>();
    // Nothing else is there to be drawn, so a pixel of the copy has to show this plain red.
    camera->SetBackgroundColor({ 1, 0, 0, 1 });
    auto widget = SceneObject::Create("picture", o)->AddComponent<engine::UITexture>();
    auto copy = o->AddComponent<RenderCamera>();
    copy->shotCam = camera;
    copy->texture = widget;
    copy->isAnimation = false;
    o->SetActive(true);
    app.StepFrames(1);
    // The camera was given no target, so the component made one and noted that in
    // isCreateTargetTexture. That flag matters at the end, when the target is released with it.
    auto target = camera->TargetTexture();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Width(), 512);
    EXPECT_EQ(target->DepthBits(), 0);
    EXPECT_TRUE(copy->isCreateTargetTexture);
    // The copy is taken when the camera renders, not when the frame steps, so the test renders by
    // hand. Without animation the component then disables itself, and the second render below
    // leaves the count at 1.
    camera->Render();
    ASSERT_EQ(widget->MainTexture(), copy->tex);
    EXPECT_EQ(copy->tex->ApplyCount(), 1);
    EXPECT_EQ(copy->tex->GetPixel32(3, 3), (engine::Color32 { 255, 0, 0, 255 }));
    EXPECT_FALSE(copy->Enabled());
    camera->Render();
    EXPECT_EQ(copy->tex->ApplyCount(), 1) << "a single snapshot";

    // Both textures are held in locals, so their release can be checked after the component is
    // gone.
    const auto tex = copy->tex;
    SceneObject::DestroyImmediate(copy);
    EXPECT_TRUE(tex->IsReleased());
    EXPECT_TRUE(target->IsReleased()) << "the target made here goes too";
}

}
