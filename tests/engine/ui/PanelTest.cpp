/*
 * Checks widget rectangles and anchors, panel clipping, alpha and drawing, bounds of a subtree,
 * and how a UIRoot scales to the screen. The panel tests share a soft-clipped panel centred on the
 * origin, 200 by 100, and add widgets below it; the widget and root tests build their own
 * Application and objects. Geometry is read back right after a change, while drawing, anchor
 * following and resize notices are checked by stepping frames. Y points up throughout.
 */
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/WidgetBounds.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct UiPanel : ::testing::Test {
    // The Application comes first because members initialise in declaration order, and the objects
    // and the panel below are created while it exists.
    Application app { Clock::Mode::Manual };
    std::shared_ptr<SceneObject> panelObject = SceneObject::Create("panel");
    std::shared_ptr<UIPanel> panel = panelObject->AddComponent<UIPanel>();
    void SetUp() override
    {
        panel->SetClipping(UIPanel::Clipping::SoftClip);
        // The region is given as centre x, centre y, width and height, so it covers -100..100 by
        // -50..50.
        panel->SetBaseClipRegion({ 0, 0, 200, 100 });
        panel->SetClipSoftness({ 10, 5 });
    }
    // Without a parent the widget goes directly under the panel. The position is local to
    // whichever parent is used.
    std::shared_ptr<UIWidget> Widget(Vector3 at, int w = 20, int h = 20, std::shared_ptr<SceneObject> parent = nullptr)
    {
        auto o = SceneObject::Create("w", parent ? parent : panelObject);
        o->SetLocalPosition(at);
        auto widget = o->AddComponent<UIWidget>();
        widget->SetDimensions(w, h);
        return widget;
    }
};

// Edges are listed as left, bottom, right, top, relative to the widget's origin.
struct PivotCase {
    UIWidget::Pivot pivot;
    UIWidget::Edges edges;
};

TEST(UiWidget, ThePivotPlacesTheRectangleAroundTheOrigin)
{
    Application app { Clock::Mode::Manual };
    auto widget = SceneObject::Create("w")->AddComponent<UIWidget>();
    widget->SetDimensions(100, 50);
    const PivotCase cases[] {
        { UIWidget::Pivot::TopLeft, { 0, -50, 100, 0 } },
        { UIWidget::Pivot::Top, { -50, -50, 50, 0 } },
        { UIWidget::Pivot::TopRight, { -100, -50, 0, 0 } },
        { UIWidget::Pivot::Left, { 0, -25, 100, 25 } },
        { UIWidget::Pivot::Center, { -50, -25, 50, 25 } },
        { UIWidget::Pivot::Right, { -100, -25, 0, 25 } },
        { UIWidget::Pivot::BottomLeft, { 0, 0, 100, 50 } },
        { UIWidget::Pivot::Bottom, { -50, 0, 50, 50 } },
        { UIWidget::Pivot::BottomRight, { -100, 0, 0, 50 } },
    };
    for (const auto& c : cases) {
        // The raw setter moves the rectangle around a fixed origin, unlike SetPivot, which moves
        // the object to hold the rectangle still.
        widget->SetRawPivot(c.pivot);
        UIWidget::Edges e = widget->LocalRect();
        EXPECT_EQ(e.left, c.edges.left) << static_cast<int>(c.pivot);
        EXPECT_EQ(e.bottom, c.edges.bottom) << static_cast<int>(c.pivot);
        EXPECT_EQ(e.right, c.edges.right) << static_cast<int>(c.pivot);
        EXPECT_EQ(e.top, c.edges.top) << static_cast<int>(c.pivot);
    }
}

TEST(UiWidget, SettingThePivotKeepsTheCornersInPlace)
{
    Application app { Clock::Mode::Manual };
    auto parent = SceneObject::Create("parent");
    // The parent's scale makes local and world units differ, so a pivot shift computed in the
    // wrong space would show up.
    parent->SetLocalScale({ 2, 2, 1 });
    auto o = SceneObject::Create("w", parent);
    o->SetLocalPosition({ 10, 10, 0 });
    auto widget = o->AddComponent<UIWidget>();
    widget->SetDimensions(100, 50);
    auto before = widget->WorldCorners();
    widget->SetPivot(UIWidget::Pivot::TopLeft);
    // The centred rectangle covers -40..60 by -15..35 in the parent's units, so its top left
    // corner, the new origin, is at -40, 35.
    EXPECT_EQ(o->LocalPosition(), (Vector3 { -40, 35, 0 }));
    auto after = widget->WorldCorners();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(after[static_cast<size_t>(i)], before[static_cast<size_t>(i)]) << "corner " << i;
    // Corner 0 is the bottom left: -40, -15 doubled by the parent's scale.
    EXPECT_EQ(after[0], (Vector3 { -80, -30, 0 }));
}

struct VisibleCase {
    Vector3 at;
    Vector2 clipOffset;
    bool visible;
};

TEST_F(UiPanel, AWidgetIsVisibleWhileItOverlapsTheClipRegion)
{
    // Region x -100..100, y -50..50 (softness does not shrink it); widgets are 20 x 20.
    const VisibleCase cases[] {
        { { 0, 0, 0 }, {}, true },
        { { 105, 0, 0 }, {}, true },
        { { 111, 0, 0 }, {}, false },
        { { -111, 0, 0 }, {}, false },
        { { 0, -59, 0 }, {}, true },
        { { 0, -61, 0 }, {}, false },
        { { 111, 0, 0 }, { 100, 0 }, true },
        { { -95, 0, 0 }, { 100, 0 }, false },
        { { 0, -61, 0 }, { 0, -20 }, true },
    };
    auto widget = Widget({});
    for (const auto& c : cases) {
        widget->Object()->SetLocalPosition(c.at);
        panel->SetClipOffset(c.clipOffset);
        EXPECT_EQ(panel->IsVisible(*widget), c.visible) << c.at.x << ", " << c.at.y << " offset " << c.clipOffset.x << ", " << c.clipOffset.y;
        EXPECT_EQ(widget->IsVisible(), c.visible);
    }
    // The last case leaves its offset of -20 in place, and it is added to the centre of the base
    // region.
    EXPECT_EQ(panel->FinalClipRegion(), (ClipRegion { 0, -20, 200, 100 }));
}

TEST_F(UiPanel, VisibilityIsJudgedInThePanelsOwnSpace)
{
    panelObject->SetLocalPosition({ 300, 0, 0 });
    panelObject->SetLocalScale({ 2, 2, 1 });
    auto inside = Widget({ 90, 0, 0 });
    auto outside = SceneObject::Create("free");
    // This widget is not under the panel, so its position is given in world units; it equals x 170
    // in the panel's space, beyond the edge at 100.
    outside->SetPosition({ 300 + 2 * 170, 0, 0 });
    auto stray = outside->AddComponent<UIWidget>();
    EXPECT_TRUE(panel->IsVisible(*inside));
    EXPECT_FALSE(panel->IsVisible(stray->WorldCorners()));
    // The region's right edge is at 300 + 2 * 100 = 500 in world units, so 498 is inside and 502
    // outside.
    EXPECT_TRUE(panel->IsVisible(Vector3 { 300 + 2 * 99.f, 0, 0 }));
    EXPECT_FALSE(panel->IsVisible(Vector3 { 300 + 2 * 101.f, 0, 0 }));

    // The position still lies inside the region, so the inactive state alone decides the result.
    inside->Object()->SetActive(false);
    EXPECT_FALSE(panel->IsVisible(*inside)) << "an inactive widget is never visible";
    panel->SetClipping(UIPanel::Clipping::None);
    EXPECT_TRUE(panel->IsVisible(stray->WorldCorners())) << "no clipping, nothing is clipped";
}

struct ConstrainCase {
    Vector2 min, max;
    Vector3 offset;
};

TEST_F(UiPanel, ConstrainOffsetKeepsContentWithinTheRegionLessSoftness)
{
    // Usable region: x -90..90, y -45..45.
    const ConstrainCase cases[] {
        { { -100, -50 }, { 100, 50 }, { 0, 0, 0 } },    // larger: covers the region
        { { -80, -50 }, { 120, 50 }, { -10, 0, 0 } },   // larger, gap on the left
        { { -130, -50 }, { 70, 50 }, { 20, 0, 0 } },    // larger, gap on the right
        { { 0, 0 }, { 50, 20 }, { 0, 0, 0 } },          // smaller and inside
        { { 60, 0 }, { 110, 20 }, { -20, 0, 0 } },      // smaller, sticking out right
        { { 0, 30 }, { 10, 60 }, { 0, -15, 0 } },       // smaller, sticking out top
        { { 0, -100 }, { 10, -80 }, { 0, 55, 0 } },     // smaller, below
    };
    for (const auto& c : cases)
        EXPECT_EQ(panel->CalculateConstrainOffset(c.min, c.max), c.offset) << c.min.x << "," << c.min.y << " " << c.max.x << "," << c.max.y;
}

TEST_F(UiPanel, AlphaMultipliesDownTheTree)
{
    panel->SetAlpha(0.5f);
    auto inner = SceneObject::Create("inner", panelObject);
    inner->AddComponent<UIPanel>()->SetAlpha(0.5f);
    auto widget = Widget({}, 20, 20, inner);
    widget->SetAlpha(0.8f);
    // The product is 0.5 * 0.5 * 0.8, compared with a float tolerance because it need not be
    // exact.
    EXPECT_FLOAT_EQ(widget->FinalAlpha(), 0.2f);
    // A widget belongs to the nearest panel above it, although the outer panel's alpha still
    // counts.
    EXPECT_EQ(widget->Panel()->Object(), inner.get());
    EXPECT_EQ(panel->Widgets().size(), 0u) << "the inner panel owns the widget";
}

TEST_F(UiPanel, TheRenderHookRunsEachFrameWhileTheWidgetIsVisible)
{
    auto widget = Widget({});
    int draws = 0;
    // The hook captures the counter by reference, so it must not run after this test body has
    // ended.
    widget->OnRender = [&](const std::shared_ptr<Material>&) { ++draws; };
    app.Step();
    app.Step();
    EXPECT_EQ(draws, 2);
    // At x 500 the widget lies far outside the region, so neither a frame nor a direct refresh
    // calls the hook.
    widget->Object()->SetLocalPosition({ 500, 0, 0 });
    app.Step();
    EXPECT_EQ(draws, 2);
    panel->Refresh();
    EXPECT_EQ(draws, 2);
    // Refresh judges visibility again and draws at once, so no frame is needed for the third call.
    widget->Object()->SetLocalPosition({});
    panel->Refresh();
    EXPECT_EQ(draws, 3);
}

TEST_F(UiPanel, RelativeBoundsCoverTheWidgetsOfASubtree)
{
    auto group = SceneObject::Create("group", panelObject);
    group->SetLocalPosition({ 100, 0, 0 });
    // The returned handle is dropped here; the scene tree keeps the widget alive.
    Widget({ 0, 0, 0 }, 20, 20, group);
    auto far = Widget({ 50, 30, 0 }, 10, 10, group);
    Bounds b = WidgetBounds::CalculateRelative(*panelObject, *group);
    // In the panel's space the first widget covers 90..110 by -10..10 and the second 145..155 by
    // 25..35, and the result encloses both.
    EXPECT_EQ(b.Min(), (Vector3 { 90, -10, 0 }));
    EXPECT_EQ(b.Max(), (Vector3 { 155, 35, 0 }));

    far->Object()->SetActive(false);
    EXPECT_EQ(WidgetBounds::CalculateRelative(*panelObject, *group).Max(), (Vector3 { 110, 10, 0 }));
    EXPECT_EQ(WidgetBounds::CalculateRelative(*panelObject, *group, true).Max(), (Vector3 { 155, 35, 0 })) << "inactive included";
    // Measured from the group itself, its own offset of 100 drops out.
    EXPECT_EQ(WidgetBounds::CalculateRelative(*group, *group).Min(), (Vector3 { -10, -10, 0 }));

    auto empty = SceneObject::Create("empty", panelObject);
    empty->SetLocalPosition({ 7, 8, 0 });
    // A subtree without widgets gives a zero-sized box at the object's position.
    Bounds none = WidgetBounds::CalculateRelative(*panelObject, *empty);
    EXPECT_EQ(none.center, (Vector3 { 7, 8, 0 }));
    EXPECT_EQ(none.Size(), (Vector3 {}));
}

TEST_F(UiPanel, AnchorsFollowTheTargetsEdges)
{
    auto target = Widget({}, 200, 100);
    auto widget = Widget({}, 10, 10);
    // The offsets are for left, bottom, right and top, each added to the same edge of the target.
    // The rectangle becomes -90..90 by -30..30 at once, without a frame.
    widget->SetAnchor(target->ObjectPtr(), 10, 20, -10, -20);
    EXPECT_EQ(widget->Width(), 180);
    EXPECT_EQ(widget->Height(), 60);
    EXPECT_EQ(widget->Object()->LocalPosition(), (Vector3 {}));

    target->Object()->SetLocalPosition({ 50, 0, 0 });
    // Moving the target does not touch the widget directly; the anchors are followed during the
    // frame.
    app.Step();
    EXPECT_EQ(widget->Object()->LocalPosition(), (Vector3 { 50, 0, 0 }));

    // Only the bottom edge: the size stays, the widget sits 5 above the target's top.
    auto badge = Widget({}, 30, 10);
    // The 1 is a relative position along the target's height, so it means the top edge, and 5 is
    // added to it. Half the badge's own height, another 5, then gives the centre.
    badge->BottomAnchor = { target->ObjectPtr(), 1, 5 };
    badge->UpdateAnchors();
    EXPECT_EQ(badge->Object()->LocalPosition().y, 50 + 5 + 5);
    EXPECT_EQ(badge->Height(), 10);
}

struct RootCase {
    int screenW, screenH;
    UIRoot::Scaling scaling;
    bool fitWidth;
    int activeHeight;
};

TEST(UiRoot, ActiveHeightAndScaleFollowTheScreen)
{
    Application app { Clock::Mode::Manual };
    auto root = SceneObject::Create("root")->AddComponent<UIRoot>();
    root->SetManualWidth(1280);
    root->SetManualHeight(720);
    // Flexible uses the screen height, held within 320..1536 here. Constrained uses the manual
    // height of 720; when fitting the width as well, it takes the larger of that and the height
    // needed for 1280 units across. At 1024x768 that is 1280 * 768 / 1024 = 960, while at
    // 2436x1125 it is about 591, so 720 stays.
    const RootCase cases[] {
        { 1280, 720, UIRoot::Scaling::Flexible, false, 720 },
        { 2560, 1440, UIRoot::Scaling::Flexible, false, 1440 },
        { 3200, 1800, UIRoot::Scaling::Flexible, false, 1536 },
        { 400, 200, UIRoot::Scaling::Flexible, false, 320 },
        { 2560, 1440, UIRoot::Scaling::Constrained, false, 720 },
        { 1024, 768, UIRoot::Scaling::Constrained, true, 960 },
        { 2436, 1125, UIRoot::Scaling::Constrained, true, 720 },
    };
    for (const auto& c : cases) {
        Camera::SetScreenSize(c.screenW, c.screenH);
        root->SetScalingStyle(c.scaling);
        root->SetFitWidth(c.fitWidth);
        EXPECT_EQ(root->ActiveHeight(), c.activeHeight) << c.screenW << "x" << c.screenH;
        // The active height always spans two world units, and the object's own scale must match
        // without a frame in between.
        EXPECT_FLOAT_EQ(root->Scale(), 2.f / static_cast<float>(c.activeHeight));
        EXPECT_EQ(root->Object()->LocalScale().y, root->Scale());
    }
    Camera::SetScreenSize(1280, 720);
    root->SetFitWidth(false);
    root->SetManualHeight(640);
    // The style is still Constrained from the last case, so the width is 640 * 1280 / 720 =
    // 1137.8, rounded to 1138.
    EXPECT_EQ(root->ActiveWidth(), 1138);
    EXPECT_FLOAT_EQ(root->PixelSizeAdjustment(), 640.f / 720.f);
}

TEST(UiRoot, AScreenResizeIsAnnouncedOnce)
{
    Application app { Clock::Mode::Manual };
    Camera::SetScreenSize(1280, 720);
    auto root = SceneObject::Create("root")->AddComponent<UIRoot>();
    int resized = 0;
    UIRoot::Id id = UIRoot::OnScreenResize([&] { ++resized; });
    app.Step();
    // The count after the first frame is the baseline, so the test does not depend on whether that
    // frame sends a notice.
    int before = resized;
    app.Step();
    EXPECT_EQ(resized, before);
    Camera::SetScreenSize(1136, 640);
    app.Step();
    // The second frame shows that one size change is not reported again.
    app.Step();
    EXPECT_EQ(resized, before + 1);
    EXPECT_EQ(root->ActiveHeight(), 640);
    // The registration is static and the callback holds a reference to a local counter, so it must
    // be removed before this function returns. The size change that follows proves the removal and
    // restores the shared screen size.
    UIRoot::RemoveScreenResize(id);
    Camera::SetScreenSize(1280, 720);
    app.Step();
    EXPECT_EQ(resized, before + 1);
}

}
