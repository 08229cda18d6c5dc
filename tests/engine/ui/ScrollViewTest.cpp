/*
 * Drives a clipped scroll view with injected touches and direct calls, in frames of 0.1 s, and
 * checks where it comes to rest. Scrolling moves the view's own object and shifts its panel's clip
 * offset by the opposite amount, so the two are checked together. A touch reaches the view through
 * UIDragScrollView on the content; after the release, momentum, a SpringPanel or UICenterOnChild
 * takes over the movement. The two fixtures build a tall vertical view and a horizontal strip, and
 * both end SetUp with a step, so a test starts from a view that has already had a frame.
 */
#include "tests/engine/ui/TestScene.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include <cmath>

using namespace engine;

namespace {

// A vertical scroll view: clip region 400 x 300 around the panel's origin (no
// softness) and content 400 x 1000 hanging from the region's top edge, draggable by
// its own collider.
struct UiScrollView : UIScene {
    std::shared_ptr<SceneObject> view;
    std::shared_ptr<UIPanel> panel;
    std::shared_ptr<UIScrollView> sv;
    std::shared_ptr<UIWidget> content;
    // Both are fed by OnMove: moves counts the announcements, moved adds up their vertical parts.
    // Since opposite moves cancel in moved, a test may need both.
    int moves { 0 };
    float moved { 0 };

    void SetUp() override
    {
        UIScene::SetUp();
        view = Make("Scroll View");
        panel = view->AddComponent<UIPanel>();
        panel->SetClipping(UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({ 0, 0, 400, 300 });
        panel->SetClipSoftness({ 0, 0 });
        sv = view->AddComponent<UIScrollView>();
        sv->SetMovement(UIScrollView::Movement::Vertical);
        sv->OnMove = [this](Vector3 r) {
            ++moves;
            moved += r.y;
        };
        content = Touchable<UIWidget>("content", { 0, 150, 0 }, 400, 1000, 1, view);
        // With the pivot at the top, the 1000 tall widget hangs down from y = 150 to -850 instead
        // of being centred there. The collider was sized for the centred rectangle, so it has to
        // be fitted again or touches would miss part of the content.
        content->SetRawPivot(UIWidget::Pivot::Top);
        content->ResizeCollider();
        content->Object()->AddComponent<UIDragScrollView>();
        app.Step();
    }
    // The content keeps its place under the view; the scroll position is the local y of the view
    // object, positive once the content has moved up.
    float Y() const { return view->LocalPosition().y; }
};

TEST_F(UiScrollView, BoundsAreMeasuredUnlessSetFromOutside)
{
    Bounds b = sv->GetBounds();
    EXPECT_EQ(b.Min(), (Vector3 { -200, -850, 0 }));
    EXPECT_EQ(b.Max(), (Vector3 { 200, 150, 0 }));
    EXPECT_TRUE(sv->ShouldMoveVertically());
    EXPECT_FALSE(sv->ShouldMoveHorizontally());

    // Bounds takes a centre and a size, so this box runs from y = -50 to 50. At 100 tall it fits
    // the 300 tall region, which is why vertical movement is no longer wanted.
    sv->SetCustomBounds(Bounds({ 0, 0, 0 }, { 400, 100, 0 }));
    EXPECT_EQ(sv->GetBounds().Max(), (Vector3 { 200, 50, 0 }));
    EXPECT_FALSE(sv->ShouldMoveVertically()) << "the outside bounds beat the widgets";
    sv->ClearCustomBounds();
    EXPECT_EQ(sv->GetBounds().Min().y, -850);
}

struct RestrictCase {
    float move;
    float restored;
};

TEST_F(UiScrollView, RestrictWithinBoundsPutsTheContentBackAtOnce)
{
    // Content of 1000 in a region of 300 leaves positions 0 to 700 without a gap. At 900 the
    // content's bottom edge is 200 above the region's bottom, so the view goes back by 200.
    const RestrictCase cases[] {
        { 100, 100 },   // inside: stays
        { -50, 0 },     // a gap above the content
        { 900, 700 },   // a gap below the content
        { 700, 700 },   // exactly at the bottom
    };
    for (const auto& c : cases) {
        // Every case starts from the top, because MoveRelative adds to the current position and
        // the previous case left the view elsewhere.
        sv->ResetPosition();
        ASSERT_EQ(Y(), 0);
        sv->MoveRelative({ 0, c.move, 0 });
        EXPECT_EQ(panel->ClipOffset().y, -c.move) << "the clip region stays put on screen";
        bool moved = sv->RestrictWithinBounds(true);
        EXPECT_EQ(Y(), c.restored) << "moved by " << c.move;
        // The return value says whether a correction was made, so it is false for the two cases
        // that were already within the range, the exact edge included.
        EXPECT_EQ(moved, c.restored != c.move);
        EXPECT_EQ(panel->ClipOffset().y, -c.restored);
    }
}

TEST_F(UiScrollView, ShortContentIsAlignedByTheContentPivot)
{
    // The content spans y = -50 to 50 and the region -150 to 150. Joining the top edges takes
    // +100, joining the bottom edges -100, and the centres already agree.
    sv->SetCustomBounds(Bounds({ 0, 0, 0 }, { 400, 100, 0 }));
    EXPECT_EQ(sv->ConstrainOffset(), (Vector3 { 0, 100, 0 })) << "top-left: the top edges meet";
    sv->ContentPivot = UIWidget::Pivot::BottomLeft;
    EXPECT_EQ(sv->ConstrainOffset(), (Vector3 { 0, -100, 0 }));
    sv->ContentPivot = UIWidget::Pivot::Center;
    EXPECT_EQ(sv->ConstrainOffset(), (Vector3 {}));
}

TEST_F(UiScrollView, ResetPositionAlignsTheContentsTopWithTheView)
{
    sv->MoveRelative({ 0, 333, 0 });
    // The count is cleared so that the reset is counted alone, while moved keeps the 333 that the
    // reset has to cancel.
    moves = 0;
    sv->ResetPosition();
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(moves, 1) << "a reset is a move too";
    EXPECT_EQ(moved, 0) << "up 333, then back down 333";
}

TEST_F(UiScrollView, ADraggedViewKeepsMovingWithMomentumThenStops)
{
    int started = 0, finished = 0, stopped = 0;
    sv->OnDragStarted = [&] { ++started; };
    sv->OnDragFinished = [&] { ++finished; };
    sv->OnStoppedMoving = [&] { ++stopped; };
    Press(Screen(0, 0));
    MoveTo(Screen(0, 100)); // past the touch drag threshold: the whole 100 moves
    EXPECT_NEAR(Y(), 100, 1e-3); // screen to world to local: float rounding only
    EXPECT_TRUE(sv->IsDragging());
    EXPECT_EQ(started, 1);
    // The drag speed is 100 / 0.1 s = 1000, and a frame takes the momentum half of the way there:
    // 0 to 500 now, then 500 to 750 after the second move.
    EXPECT_NEAR(sv->CurrentMomentum().y, 500, 1e-2); // half of 100 / 0.1 s
    MoveTo(Screen(0, 200));
    EXPECT_NEAR(Y(), 200, 1e-3);
    EXPECT_NEAR(sv->CurrentMomentum().y, 750, 1e-2);

    Release(); // the release frame already moves by 750 * 0.1
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(sv->IsDragging());
    EXPECT_NEAR(Y(), 275, 1e-3);
    app.Step();
    // A frame without a touch multiplies the speed by e^(-0.9), about 0.41, so this move is
    // roughly 30.5 instead of 75.
    EXPECT_NEAR(Y(), 275 + 75 * std::exp(-0.9), 1e-3);

    for (int i = 0; i < 20; ++i)
        app.Step();
    // Eight momentum moves of 75 * e^(-0.9 k) before the speed falls below 1.
    double expected = 200 + 75 * (1 - std::exp(-7.2)) / (1 - std::exp(-0.9));
    // The sum comes to about 326.3, well inside the range of 0 to 700, so no spring or edge takes
    // part in the result.
    EXPECT_NEAR(Y(), expected, 0.01);
    EXPECT_EQ(sv->CurrentMomentum(), (Vector3 {}));
    // The twenty frames run well past the last momentum move, so a count of one also shows that
    // the idle frames don't announce the stop again.
    EXPECT_EQ(stopped, 1);
    EXPECT_NEAR(moved, Y(), 1e-3) << "every move was announced";
    EXPECT_NEAR(panel->ClipOffset().y, -Y(), 1e-3);
}

TEST_F(UiScrollView, MomentumAmountScalesTheReleaseSpeed)
{
    // With a factor of 0 the drag still follows the finger but builds up no speed, so the release
    // frame adds nothing to the 100.
    sv->MomentumAmount = 0;
    Press(Screen(0, 0));
    MoveTo(Screen(0, 100));
    Release();
    EXPECT_NEAR(Y(), 100, 1e-3);
    EXPECT_EQ(sv->CurrentMomentum(), (Vector3 {}));
}

TEST_F(UiScrollView, ReleasedOutOfBoundsTheContentSpringsBack)
{
    Press(Screen(0, 0));
    MoveTo(Screen(0, -100)); // a 100 gap above the content
    EXPECT_NEAR(Y(), -100, 1e-3);
    Release();
    EXPECT_EQ(sv->CurrentMomentum(), (Vector3 {})) << "the spring replaces the momentum";
    auto spring = view->GetComponent<SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_NEAR(spring->Target.y, 0, 1e-3);
    // Read after the release, as that frame may already have moved the view. The target is 0, so
    // the position is also the distance left, and a frame keeps about 0.27 of it.
    float y1 = Y();
    app.Step();
    EXPECT_NEAR(Y(), y1 * std::exp(-1.3f), 1e-3) << "each 0.1 s frame keeps e^(-13 * 0.1) of the distance";
    // The limit of 30 frames makes a spring that fails to finish show up as a failed check below
    // and not as an endless loop.
    for (int i = 0; i < 30 && spring->Enabled(); ++i)
        app.Step();
    EXPECT_EQ(Y(), spring->Target.y) << "the spring snaps onto its target";
    EXPECT_FALSE(spring->Enabled());
    EXPECT_NEAR(panel->ClipOffset().y, 0, 1e-3);
}

TEST_F(UiScrollView, WithoutSpringTheDragIsStoppedAtTheEdge)
{
    // Under this effect the drag itself is held at the edge: the finger goes down by 100 and the
    // view stays at 0, so the release finds nothing to spring back.
    sv->Effect = UIScrollView::DragEffect::Momentum;
    Press(Screen(0, 0));
    MoveTo(Screen(0, -100));
    EXPECT_NEAR(Y(), 0, 1e-3);
    Release();
    EXPECT_EQ(view->GetComponent<SpringPanel>(), nullptr);
}

TEST_F(UiScrollView, ContentThatFitsIsNotDraggedWhenAsked)
{
    sv->DisableDragIfFits = true;
    // The box is exactly as tall as the clip region, which pins down the limit: equal heights
    // count as fitting.
    sv->SetCustomBounds(Bounds({ 0, 0, 0 }, { 400, 300, 0 }));
    Press(Screen(0, 0));
    MoveTo(Screen(0, 100));
    EXPECT_EQ(Y(), 0);
    EXPECT_FALSE(sv->IsDragging());
    Release();
}

TEST_F(UiScrollView, ACopyTakesTheSettingsButNotTheListeners)
{
    sv->MomentumAmount = 20;
    sv->OnDragStarted = [] { };
    auto copy = SceneObject::Instantiate(*view, root)->GetComponent<UIScrollView>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->MomentumAmount, 20);
    EXPECT_EQ(copy->GetMovement(), UIScrollView::Movement::Vertical);
    EXPECT_FALSE(copy->OnMove) << "the original's listeners stay with it";
    EXPECT_FALSE(copy->OnDragStarted);
    // Moving the copy would raise this fixture's counter if the OnMove callback had been carried
    // over.
    copy->MoveRelative({ 0, 50, 0 });
    EXPECT_EQ(moves, 0);
}

TEST_F(UiScrollView, TheScrollBarShowsThePositionAndMovesTheView)
{
    auto barObject = Make("bar");
    auto bar = barObject->AddComponent<UIScrollBar>();
    auto thumb = Make("fg", {}, barObject)->AddComponent<UIWidget>();
    bar->Foreground = thumb;
    bar->SetFillDirection(UIProgressBar::FillDirection::TopToBottom);
    sv->VerticalScrollBar = std::static_pointer_cast<UIProgressBar>(bar);
    sv->UpdateScrollbars(true);
    // The thumb's length is the visible share of the content: 300 / 1000.
    EXPECT_FLOAT_EQ(bar->BarSize(), 0.3f);
    EXPECT_EQ(bar->Value(), 0);

    sv->MoveRelative({ 0, 350, 0 });
    // The value is the position within the scroll range, 350 / 700. The thumb leaves 0.7 of the
    // track free, half of it on either side, so it covers 0.35 to 0.65.
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    UIWidget::Edges region = thumb->DrawRegion();
    EXPECT_FLOAT_EQ(region.top, 0.65f);
    EXPECT_FLOAT_EQ(region.bottom, 0.35f);

    bar->SetValue(1);
    EXPECT_FLOAT_EQ(Y(), 700) << "the bar drags the view to the content's bottom";
    EXPECT_EQ(thumb->Alpha(), 1) << "shown: the content is taller than the view";
    sv->SetCustomBounds(Bounds({ 0, 0, 0 }, { 400, 100, 0 }));
    sv->UpdateScrollbars(true);
    EXPECT_EQ(thumb->Alpha(), 0) << "hidden when not needed";
}

TEST_F(UiScrollView, APressOnAClippedPartOfTheContentFallsThrough)
{
    auto fallThrough = Make("fall through");
    UICamera::SetFallThrough(fallThrough);
    // The row's centre is at 150 - 400 = -250 in the view, below the region's lower edge at -150.
    // Its depth of 5 puts it above the content at depth 1, so it is the row that gets hit once
    // visible.
    auto row = Touchable<UIWidget>("row", { 0, -400, 0 }, 400, 50, 5, content->ObjectPtr());
    Press(Screen(0, 150 - 400));
    EXPECT_EQ(UICamera::HoveredObject(), fallThrough.get()) << "the row lies outside the clip region";
    Release();
    sv->MoveRelative({ 0, 400, 0 });
    // After the move the row spans 125 to 175 while the region ends at 150, so 140 lies in the
    // part of the row that shows.
    Press(Screen(0, 140));
    EXPECT_EQ(UICamera::HoveredObject(), row->Object());
    Release();
}

// A horizontal strip of five 100-wide items, the first centred in a 300-wide view.
struct UiCenterOnChild : UIScene {
    std::shared_ptr<SceneObject> view, items;
    std::shared_ptr<UIScrollView> sv;
    void SetUp() override
    {
        UIScene::SetUp();
        view = Make("view");
        auto panel = view->AddComponent<UIPanel>();
        panel->SetClipping(UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({ 0, 0, 300, 100 });
        panel->SetClipSoftness({ 0, 0 });
        sv = view->AddComponent<UIScrollView>();
        items = Make("items", {}, view);
        // The touch lands on an item's own collider, so the items carry the dragging component
        // themselves. Their centres are at x = 0, 100, 200, 300 and 400.
        for (int i = 0; i < 5; ++i)
            Touchable<UIWidget>(std::to_string(i), { 100.f * static_cast<float>(i), 0, 0 }, 100, 100, 1, items)
                ->Object()
                ->AddComponent<UIDragScrollView>();
        app.Step();
    }
};

TEST_F(UiCenterOnChild, TheNearestChildIsSprungToTheCentre)
{
    auto center = items->AddComponent<UICenterOnChild>();
    SceneObject* centred = nullptr;
    int ready = 0;
    center->OnCenter = [&](SceneObject* o) { centred = o; };
    center->OnFinished = [&] { ++ready; };
    app.Step();
    Press(Screen(0, 0));
    MoveTo(Screen(-130, 0)); // item 1 is now 30 left of the centre, item 2 70 right
    Release();
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->Name(), "1");
    EXPECT_EQ(center->CenteredObject(), centred);
    EXPECT_EQ(sv->CurrentMomentum(), (Vector3 {}));
    for (int i = 0; i < 40 && ready == 0; ++i)
        app.Step();
    EXPECT_EQ(ready, 1);
    // Item 1 sits at x = 100 inside the view, so the view has to end at -100 to bring it to the
    // centre.
    EXPECT_NEAR(view->LocalPosition().x, -100, 1e-3);
}

}
