/*
 * Steps small scenes frame by frame to check components that adapt to the screen or to draw order:
 * side anchors on notched screens, objects placed by viewport point, and render queue, layer and
 * order on a mesh renderer. Each fixture builds its scene under the shared root and sets the
 * component's fields before stepping, because the components act during a frame. The last tests
 * chain two of them: a panel component writes the queue into a DepthAdjust below it, which passes
 * it on to the materials one frame later.
 */
#include "tests/support/CoreTempFolder.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "core/scene/ScreenInfo.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "ui/widgets/DepthAdjust.h"
#include "ui/widgets/FixIphoneX.h"
#include "ui/widgets/ScreenAdapt.h"
#include "ui/widgets/ThirdRenderPanel.h"

using namespace widgettest;

namespace {

struct NotchFixture : WidgetFixture {
    CoreTempFolder folder;
    std::shared_ptr<SceneObject> left, right, anchors;

    // Call before Build, because the anchors read the screen in their first frame. ScreenInfo is
    // reset after the size changes so that nothing from an earlier size survives, and then gets a
    // fresh automatic root.
    void Screen(int w, int h)
    {
        engine::Device::SetScreenSize(w, h);
        ScreenInfo::ResetForTests();
        auto ui = SceneObject::Create("UI Root", root)->AddComponent<engine::UIRoot>();
        ui->SetAutomatic(true);
        ScreenInfo::SetRoot(ui);
    }
    // The anchors component starts with its object, in the next frame.
    void Build()
    {
        anchors = SceneObject::Create("anchors", root);
        left = SceneObject::Create("left", root);
        right = SceneObject::Create("right", root);
        // The y of 12 and z of 3 are there to show that only x is moved.
        left->SetLocalPosition({ -600, 12, 3 });
        right->SetLocalPosition({ 600, 12, 3 });
        auto fix = anchors->AddComponent<FixIphoneX>();
        fix->left = left;
        fix->right = right;
        app.Step();
    }
    void TearDown() override
    {
        // ScreenInfo is global, so it lets go of the root before the base class takes the scene
        // down.
        ScreenInfo::SetRoot(nullptr);
        WidgetFixture::TearDown();
    }
};

}

TEST_F(NotchFixture, WithoutANotchTheAnchorsObjectIsOff)
{
    // This size counts as having no notch: the component switches its own object off and leaves
    // both sides at their template x of 600.
    Screen(1334, 750);
    Build();
    EXPECT_FALSE(anchors->ActiveSelf());
    EXPECT_EQ(left->LocalPosition(), (Vector3 { -600, 12, 3 }));
    EXPECT_EQ(right->LocalPosition(), (Vector3 { 600, 12, 3 }));
}

TEST_F(NotchFixture, OnANotchedScreenTheAnchorsGoToHalfTheUsableWidth)
{
    Screen(1501, 750);
    ASSERT_TRUE(ScreenInfo::hasNotch());
    ASSERT_EQ(ScreenInfo::activeUIWidth(), 1501);
    Build();
    EXPECT_TRUE(anchors->ActiveSelf());
    // Half of 1501 is 750.5, and the anchors go to the whole number 750. The odd width is what
    // shows the fraction being dropped.
    EXPECT_EQ(left->LocalPosition(), (Vector3 { -750, 12, 3 }));
    EXPECT_EQ(right->LocalPosition(), (Vector3 { 750, 12, 3 }));
}

namespace {

// An orthographic camera of size 1 at the origin on a 1334 x 750 screen.
struct AdaptFixture : WidgetFixture {
    std::shared_ptr<engine::Camera> camera;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        engine::Camera::SetScreenSize(1334, 750);
        camera = SceneObject::Create("camera", root)->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // Size 1 is half the visible height, so the view spans 2 world units from bottom to top,
        // centred on 0.
        camera->SetOrthographicSize(1);
    }
    // The object is placed during the step, so the camera, height and point have to be set before
    // it. Returns the component with its viewPoint as the frame left it.
    std::shared_ptr<ScreenAdapt> Place(int32_t relativeHeight, Vector3 viewPoint)
    {
        auto o = SceneObject::Create("placed", root);
        auto adapt = o->AddComponent<ScreenAdapt>();
        adapt->curCamera = camera;
        adapt->relativeHeight = relativeHeight;
        adapt->viewPoint = viewPoint;
        app.Step();
        return adapt;
    }
};

}

TEST_F(AdaptFixture, ReferencePixelsBelowTheTopOfA750HighScreen)
{
    struct Case {
        int32_t relativeHeight;
        float viewportY;
    };
    // The viewport y is 1 - relativeHeight / 750: 75 gives 0.9, and 750 reaches the bottom edge at
    // 0.
    const Case cases[] = { { 75, 0.9f }, { 0, 1.0f }, { 375, 0.5f }, { 750, 0.f } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relativeHeight);
        auto adapt = Place(c.relativeHeight, { 0.25f, 0.3f, 4 });
        EXPECT_FLOAT_EQ(adapt->viewPoint.x, 0.25f);
        EXPECT_FLOAT_EQ(adapt->viewPoint.y, c.viewportY);
        // The depth of 4 passed in is replaced by 0 and the 0.3 for y is ignored; only x survives
        // from the template.
        EXPECT_EQ(adapt->viewPoint.z, 0);
        const auto expected = camera->ViewportToWorldPoint(adapt->viewPoint);
        EXPECT_EQ(adapt->Object()->Position(), expected);
        // For 75 the world y is (0.9 - 0.5) * 2 = 0.8.
        EXPECT_NEAR(expected.y, (c.viewportY - 0.5f) * 2, 1e-6);
    }
    EXPECT_EQ(ScreenAdapt().relativeHeight, -1);
}

TEST_F(AdaptFixture, MinusOneKeepsTheTemplatesPointAndDepth)
{
    // -1 is also the default, so a component that sets no height uses its viewPoint as it stands.
    auto adapt = Place(-1, { 0.25f, 0.75f, 5 });
    EXPECT_EQ(adapt->viewPoint, (Vector3 { 0.25f, 0.75f, 5 }));
    EXPECT_EQ(adapt->Object()->Position(), camera->ViewportToWorldPoint({ 0.25f, 0.75f, 5 }));
}

TEST_F(AdaptFixture, WithoutACameraTheObjectStays)
{
    auto o = SceneObject::Create("placed", root);
    o->SetLocalPosition({ 1, 2, 3 });
    // A height is set but no camera, so without the camera check there would be nothing to convert
    // the point with.
    o->AddComponent<ScreenAdapt>()->relativeHeight = 75;
    app.Step();
    EXPECT_EQ(o->Position(), (Vector3 { 1, 2, 3 }));
}

namespace {

// A mesh renderer with two shared materials, and its render order component.
struct DepthFixture : WidgetFixture {
    std::shared_ptr<engine::Material> shared0 = engine::Material::Create("Unlit/Transparent Colored");
    std::shared_ptr<engine::Material> shared1 = engine::Material::Create("Unlit/Transparent Colored");
    std::shared_ptr<engine::MeshRenderer> renderer;
    std::shared_ptr<DepthAdjust> depth;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        auto o = SceneObject::Create("effect", root);
        renderer = o->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials({ shared0, shared1 });
        // Layer and order differ from DepthAdjust's defaults of "Default" and 0, so any write by
        // the component shows.
        renderer->SetSortingLayerName("Effects");
        renderer->SetSortingOrder(-3);
        depth = o->AddComponent<DepthAdjust>();
    }
};

}

TEST_F(DepthFixture, DefaultsAndTheRenderersOwnMaterials)
{
    EXPECT_TRUE(depth->isupdate);
    EXPECT_FALSE(depth->setorder);
    EXPECT_FALSE(depth->setLayer);
    EXPECT_EQ(depth->sortingLayerName, "Default");
    EXPECT_EQ(depth->sortingOrder, 0);
    EXPECT_EQ(depth->renderQueue, 4000);
    app.Step();
    const auto& own = renderer->SharedMaterials();
    ASSERT_EQ(own.size(), 2u);
    // The component puts its queue on materials of the renderer's own. Writing to the shared ones
    // would change every other renderer that uses them.
    EXPECT_NE(own[0], shared0);
    EXPECT_EQ(own[0]->RenderQueue(), 4000);
    EXPECT_EQ(own[1]->RenderQueue(), 4000);
    EXPECT_NE(shared0->RenderQueue(), 4000) << "the shared material is untouched";
    EXPECT_EQ(renderer->SortingLayerName(), "Effects") << "layer and order only with their switches";
    EXPECT_EQ(renderer->SortingOrder(), -3);
}

TEST_F(DepthFixture, LayerAndOrderWithTheirSwitchesEveryFrame)
{
    depth->setLayer = true;
    depth->setorder = true;
    depth->sortingOrder = 7;
    app.Step();
    EXPECT_EQ(renderer->SortingLayerName(), "Default");
    EXPECT_EQ(renderer->SortingOrder(), 7);
    // Changed after the first frame to show that the values are read again each frame while
    // isupdate is on.
    depth->renderQueue = 3100;
    depth->sortingOrder = 8;
    app.Step();
    EXPECT_EQ(renderer->SharedMaterials()[1]->RenderQueue(), 3100);
    EXPECT_EQ(renderer->SortingOrder(), 8);
    // With isupdate off the new queue of 3200 is not applied, and the 3100 from the frame before
    // stays.
    depth->isupdate = false;
    depth->renderQueue = 3200;
    app.Step();
    EXPECT_EQ(renderer->SharedMaterials()[1]->RenderQueue(), 3100);
}

TEST_F(WidgetFixture, ARendererWithoutMaterialsGetsNothing)
{
    auto o = SceneObject::Create("empty", root);
    auto renderer = o->AddComponent<engine::MeshRenderer>();
    auto depth = o->AddComponent<DepthAdjust>();
    depth->setLayer = true;
    depth->sortingLayerName = "Top";
    app.StepFrames(2);
    // The layer switch is on, yet "Top" is not applied: without materials the component leaves
    // layer and order alone too.
    EXPECT_EQ(renderer->SortingLayerName(), "Default");
    // There is nothing to compare here; it is enough that the frame completes without a renderer.
    SceneObject::Create("no renderer", root)->AddComponent<DepthAdjust>();
    app.Step();
}

TEST_F(DepthFixture, APanelDrivesTheRenderQueueBelowIt)
{
    auto panelObject = SceneObject::Create("panel", root);
    auto panel = panelObject->AddComponent<engine::UIPanel>();
    panel->SetStartingRenderQueue(3000);
    panel->SetDrawCallOffset(5);
    // Moved under the panel before the first step, since the panel component searches its children
    // for a DepthAdjust; flagDepth is never assigned here.
    depth->Object()->SetParent(panelObject, false);
    auto follow = panelObject->AddComponent<ThirdRenderPanel>();
    follow->flagPanel = panel;
    app.Step();
    EXPECT_EQ(follow->flagDepth.Get(), depth) << "the first one below";
    // The queue is the panel's start plus half its draw call offset: 3000 + 5 / 2 = 3002 in whole
    // numbers.
    EXPECT_EQ(depth->renderQueue, 3002);
    app.Step();
    EXPECT_EQ(renderer->SharedMaterials()[0]->RenderQueue(), 3002) << "applied in the next frame";
    panel->SetDrawCallOffset(-3);
    app.Step();
    // -3 / 2 truncates toward zero to -1, giving 2999; rounding down would give 2998.
    EXPECT_EQ(depth->renderQueue, 2999) << "halves truncate";
}

TEST_F(WidgetFixture, WithoutARenderOrderComponentBelowThePanelDrivesNothing)
{
    auto panelObject = SceneObject::Create("panel", root);
    auto follow = panelObject->AddComponent<ThirdRenderPanel>();
    follow->flagPanel = panelObject->AddComponent<engine::UIPanel>();
    // The search finds nothing, and a second frame shows that the empty reference is harmless from
    // then on.
    app.StepFrames(2);
    EXPECT_EQ(follow->flagDepth.Get(), nullptr);
}
