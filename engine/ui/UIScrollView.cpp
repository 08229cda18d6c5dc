/*
 * Scrolls a panel's content by moving the object one way and the panel's clip offset the other, so
 * the content slides under a clip rectangle that stays in place. Press, Drag and LateUpdate turn
 * touches into movement and then momentum, and all of it passes through MoveRelative. Content
 * bounds and the view rectangle are compared in the object's own space, then offsets are scaled
 * for its local position. Scroll bars are linked both ways: moves write their values, and their
 * changes move the content. The m_ignoreBars flag keeps these two directions from triggering each
 * other.
 */
#include "engine/ui/UIScrollView.h"
#include "engine/ReferenceMap.h"
#include "engine/Application.h"
#include "engine/Guard.h"
#include "engine/render/Camera.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/WidgetBounds.h"
#include <cmath>

namespace engine {

namespace {
void Fire(const char* where, const std::function<void()>& f)
{
    if (f)
        Guarded(where, f);
}

// A zero divisor gives 0, which covers a flattened scale and content exactly as large as the view.
float Div(float a, float b) { return b != 0 ? a / b : 0.f; }

void SetBarAlpha(UIProgressBar& bar, float alpha)
{
    for (auto& w : { bar.Foreground.Get(), bar.Background.Get() })
        if (w)
            w->SetAlpha(alpha);
}
}

// Copies the settings but none of the running state: a copy made in mid-drag starts at rest and
// unpressed.
std::shared_ptr<Component> UIScrollView::CloneComponent() const
{
    auto copy = std::make_shared<UIScrollView>(*this);
    copy->m_pressed = copy->m_dragStarted = copy->m_ignoreBars = false;
    copy->m_dragThisFrame = copy->m_velocity = {};
    // HookBars skips a bar it finds recorded here, so the copy must start with none to subscribe
    // for itself.
    copy->m_hookedH.reset();
    copy->m_hookedV.reset();
    // Listeners subscribed to the original, not to the copy.
    copy->OnDragStarted = nullptr;
    copy->OnDragFinished = nullptr;
    copy->OnMomentumMove = nullptr;
    copy->OnStoppedMoving = nullptr;
    copy->OnMove = nullptr;
    return copy;
}

std::shared_ptr<UIPanel> UIScrollView::Panel() const
{
    SceneObject* o = Object();
    return o ? o->GetComponent<UIPanel>() : nullptr;
}

Bounds UIScrollView::GetBounds() const
{
    // Custom bounds replace measuring. Otherwise the widgets are measured again on each call, so
    // the methods here fetch the bounds once and reuse them.
    if (m_customBounds)
        return *m_customBounds;
    SceneObject* o = Object();
    return o ? WidgetBounds::CalculateRelative(*o, *o) : Bounds {};
}

UIScrollView::View UIScrollView::ViewRect() const
{
    auto panel = Panel();
    if (!panel)
        return {};
    ClipRegion r = panel->FinalClipRegion();
    // Soft edges are taken off each side: centre (400, -200), size 800 x 400 and softness 4 give a
    // view from (4, -396) to (796, -4). Without a panel the view is empty.
    Vector2 soft = panel->GetClipping() == UIPanel::Clipping::SoftClip ? panel->ClipSoftness() : Vector2 {};
    return { { r.x - r.z * 0.5f + soft.x, r.y - r.w * 0.5f + soft.y }, { r.x + r.z * 0.5f - soft.x, r.y + r.w * 0.5f - soft.y } };
}

bool UIScrollView::CanMoveHorizontally() const
{
    return m_movement == Movement::Horizontal || m_movement == Movement::Unrestricted || (m_movement == Movement::Custom && CustomMovement.x != 0);
}

bool UIScrollView::CanMoveVertically() const
{
    return m_movement == Movement::Vertical || m_movement == Movement::Unrestricted || (m_movement == Movement::Custom && CustomMovement.y != 0);
}

bool UIScrollView::ShouldMoveHorizontally() const
{
    View v = ViewRect();
    // Half a unit of slack keeps rounding from making fitting content count as scrollable. Whether
    // the axis may move at all is a separate question, answered by CanMoveHorizontally.
    return GetBounds().Size().x - (v.max.x - v.min.x) > 0.5f;
}

bool UIScrollView::ShouldMoveVertically() const
{
    View v = ViewRect();
    return GetBounds().Size().y - (v.max.y - v.min.y) > 0.5f;
}

void UIScrollView::DisableSpring()
{
    if (SceneObject* o = Object())
        SpringPanel::Stop(*o);
}

Vector3 UIScrollView::ToParent(Vector3 p) const
{
    SceneObject* o = Object();
    // An offset of 10 in the object's own units at scale 2 is 20 in the units of its local
    // position.
    return o ? Vector3::Scale(p, o->LocalScale()) : p;
}

void UIScrollView::MoveRelative(Vector3 relative)
{
    SceneObject* o = Object();
    if (!o)
        return;
    o->SetLocalPosition(o->LocalPosition() + relative);
    if (auto panel = Panel()) {
        Vector3 s = o->LocalScale();
        Vector2 offset = panel->ClipOffset();
        // The clip offset is in the object's own units, so the move is divided by the scale: a
        // move of 20 at scale 2 shifts it by -10. Changing the position without this would carry
        // the clip rectangle along with the content.
        panel->SetClipOffset({ offset.x - Div(relative.x, s.x), offset.y - Div(relative.y, s.y) });
    }
    if (!m_ignoreBars)
        UpdateScrollbars(false);
    if (OnMove) {
        // Called through a copy, so the listener may replace or clear OnMove during its own call.
        auto onMove = OnMove;
        Guarded("UIScrollView.onMove", [&] { onMove(relative); });
    }
}

void UIScrollView::MoveAbsolute(Vector3 absolute)
{
    SceneObject* o = Object();
    if (!o)
        return;
    SceneObject* parent = o->Parent();
    // A displacement rather than a point, so it is converted as a vector into the parent's space,
    // where the local position lives.
    MoveRelative(parent ? parent->WorldToLocal().MultiplyVector(absolute) : absolute);
}

Vector3 UIScrollView::ConstrainOffset() const
{
    auto panel = Panel();
    if (!panel)
        return {};
    Bounds b = GetBounds();
    Vector3 lo = b.Min(), hi = b.Max(), size = b.Size();
    View v = ViewRect();
    Vector3 off = panel->CalculateConstrainOffset({ lo.x, lo.y }, { hi.x, hi.y });
    Vector2 po = UIWidget::PivotOffset(ContentPivot);
    float vw = v.max.x - v.min.x, vh = v.max.y - v.min.y;
    // Content that fits is placed by its pivot instead of merely being kept inside: 40 wide in a
    // view from 0 to 100 with pivot 0.5, its left edge goes to 30. Larger content keeps the
    // panel's offset.
    if (size.x <= vw)
        off.x = v.min.x + po.x * (vw - size.x) - lo.x;
    if (size.y <= vh)
        off.y = v.min.y + po.y * (vh - size.y) - lo.y;
    if (!CanMoveHorizontally())
        off.x = 0;
    if (!CanMoveVertically())
        off.y = 0;
    off.z = 0;
    return off;
}

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical)
{
    SceneObject* o = Object();
    if (!o || !Panel())
        return false;
    Vector3 off = ConstrainOffset();
    if (!horizontal)
        off.x = 0;
    if (!vertical)
        off.y = 0;
    // The squared length is compared, so corrections shorter than 0.01 units are ignored. This
    // also lets a settled view return false instead of starting a new spring.
    if (off.x * off.x + off.y * off.y < 1e-4f)
        return false;
    // Leftover momentum would work against the correction.
    m_velocity = {};
    Vector3 relative = ToParent(off);
    if (!instant && Effect == DragEffect::MomentumAndSpring) {
        // The spring takes a target position, not an offset, hence the sum.
        SpringPanel::Begin(o->shared_from_this(), o->LocalPosition() + relative, RestrictStrength);
    } else {
        // A spring still running could pull the content away from the place set here.
        DisableSpring();
        MoveRelative(relative);
    }
    return true;
}

void UIScrollView::ResetPosition()
{
    if (!Object() || !Panel())
        return;
    m_velocity = {};
    DisableSpring();
    Bounds b = GetBounds();
    View v = ViewRect();
    Vector2 po = UIWidget::PivotOffset(ContentPivot);
    Vector3 lo = b.Min(), size = b.Size();
    Vector3 off {};
    // Lines up the pivot point of the content with the same point of the view, whether or not the
    // content fits. With a top-left pivot the two left edges and the two top edges meet.
    if (CanMoveHorizontally())
        off.x = (v.min.x + po.x * (v.max.x - v.min.x)) - (lo.x + po.x * size.x);
    if (CanMoveVertically())
        off.y = (v.min.y + po.y * (v.max.y - v.min.y)) - (lo.y + po.y * size.y);
    if (off.x != 0 || off.y != 0)
        MoveRelative(ToParent(off));
    UpdateScrollbars(true);
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars)
{
    if (!Object() || !Panel())
        return;
    Bounds b = GetBounds();
    View v = ViewRect();
    Vector3 lo = b.Min(), hi = b.Max(), size = b.Size();
    float vw = v.max.x - v.min.x, vh = v.max.y - v.min.y;
    Vector3 off {};
    // Amount 0 shows the left edge and 1 the right: content 300 wide in a view from 0 to 100 at
    // 0.5 gets its left edge at -100. Vertically 0 is the top and 1 the bottom. An axis on which
    // the content fits is left alone.
    if (CanMoveHorizontally() && size.x > vw)
        off.x = (v.min.x - Mathf::Clamp01(x) * (size.x - vw)) - lo.x;
    if (CanMoveVertically() && size.y > vh)
        off.y = (v.max.y + Mathf::Clamp01(y) * (size.y - vh)) - hi.y;
    if (off.x == 0 && off.y == 0)
        return;
    bool was = m_ignoreBars;
    // Keeps MoveRelative from writing the bars back while a bar is the source of the move. The
    // earlier state is restored, so nested calls keep their own setting.
    m_ignoreBars = !updateScrollbars || was;
    MoveRelative(ToParent(off));
    m_ignoreBars = was;
}

void UIScrollView::UpdateScrollbars(bool)
{
    if (m_ignoreBars || !Object())
        return;
    HookBars();
    Bounds b = GetBounds();
    View v = ViewRect();
    Vector3 lo = b.Min(), hi = b.Max(), size = b.Size();
    float vw = v.max.x - v.min.x, vh = v.max.y - v.min.y;
    // Setting a bar's value runs its change list, which includes OnScrollBar; without the flag the
    // content would be moved again by its own report.
    m_ignoreBars = true;
    if (auto bar = HorizontalScrollBar.Get()) {
        // A view of 100 on content of 400 gives bar size 0.25, and content scrolled by 150 gives
        // 150 / 300 = 0.5. Content that fits gives a full bar at 0, which also avoids dividing by
        // zero.
        bool scrolls = size.x > vw;
        if (auto sb = std::dynamic_pointer_cast<UIScrollBar>(bar))
            sb->SetBarSize(scrolls ? Div(vw, size.x) : 1.f);
        bar->SetValue(scrolls ? Mathf::Clamp01((v.min.x - lo.x) / (size.x - vw)) : 0.f);
    }
    if (auto bar = VerticalScrollBar.Get()) {
        bool scrolls = size.y > vh;
        if (auto sb = std::dynamic_pointer_cast<UIScrollBar>(bar))
            sb->SetBarSize(scrolls ? Div(vh, size.y) : 1.f);
        bar->SetValue(scrolls ? Mathf::Clamp01((hi.y - v.max.y) / (size.y - vh)) : 0.f);
    }
    m_ignoreBars = false;
    ShowBars();
}

void UIScrollView::ShowBars()
{
    auto show = [&](const Weak<UIProgressBar>& weak, bool needed) {
        auto bar = weak.Get();
        if (!bar)
            return;
        // Always ignores need. The other conditions require overflowing content, and all but
        // OnlyIfNeeded also require a drag in progress. Bars are hidden by alpha, so their objects
        // stay active.
        bool on = ShowScrollBars == ShowCondition::Always || (needed && (ShowScrollBars == ShowCondition::OnlyIfNeeded || IsDragging()));
        SetBarAlpha(*bar, on ? 1.f : 0.f);
    };
    show(HorizontalScrollBar, ShouldMoveHorizontally());
    show(VerticalScrollBar, ShouldMoveVertically());
}

void UIScrollView::OnScrollBar()
{
    if (m_ignoreBars)
        return;
    auto h = HorizontalScrollBar.Get();
    auto v = VerticalScrollBar.Get();
    // An axis without a bar keeps its place.
    Bounds b = GetBounds();
    View view = ViewRect();
    // The fallback computes the amount the content already has, so moving one bar does not shift
    // the other axis.
    float x = h ? h->Value() : Mathf::Clamp01(Div(view.min.x - b.Min().x, b.Size().x - (view.max.x - view.min.x)));
    float y = v ? v->Value() : Mathf::Clamp01(Div(b.Max().y - view.max.y, b.Size().y - (view.max.y - view.min.y)));
    SetDragAmount(x, y, false);
}

// Listens to the bars' changes; bars set after Start are picked up on the next update.
void UIScrollView::HookBars()
{
    // Captured weakly, so a bar's listener does not keep this view alive and does nothing once it
    // is gone. The object must already be owned by a shared pointer here.
    std::weak_ptr<UIScrollView> self = std::static_pointer_cast<UIScrollView>(shared_from_this());
    auto hook = [&](const Weak<UIProgressBar>& weak, std::weak_ptr<UIProgressBar>& hooked) {
        auto bar = weak.Get();
        // UpdateScrollbars comes here repeatedly; remembering the bar keeps it from being
        // subscribed twice.
        if (!bar || bar == hooked.lock())
            return;
        hooked = bar;
        EventDelegate::Add(bar->OnChange, [self] {
            if (auto sv = self.lock())
                sv->OnScrollBar();
        });
    };
    hook(HorizontalScrollBar, m_hookedH);
    hook(VerticalScrollBar, m_hookedV);
}

void UIScrollView::Start()
{
    UpdateScrollbars(true);
}

void UIScrollView::Press(bool pressed)
{
    if (!IsActiveAndEnabled())
        return;
    bool any = (CanMoveHorizontally() && ShouldMoveHorizontally()) || (CanMoveVertically() && ShouldMoveVertically());
    if (pressed) {
        // Refusing the press leaves m_pressed unset, so the drags and the release that follow are
        // ignored too.
        if (DisableDragIfFits && !any)
            return;
        m_pressed = true;
        m_dragStarted = false;
        m_velocity = {};
        m_dragThisFrame = {};
        // Touching the content catches it: momentum and spring both end here.
        DisableSpring();
        return;
    }
    if (!m_pressed)
        return;
    m_pressed = false;
    // Remembered because the flag is cleared before the listener runs; a press without a drag does
    // not report a finished one.
    bool dragged = m_dragStarted;
    m_dragStarted = false;
    // An amount of 35 keeps the drag speed and 70 doubles it. This comes before the restriction
    // below, which clears the speed when the content has to be brought back.
    m_velocity = Effect == DragEffect::None ? Vector3 {} : m_velocity * (MomentumAmount / 35.f);
    auto panel = Panel();
    if (RestrictWithinPanel && panel && panel->ConstrainsContent())
        RestrictWithinBounds(Effect != DragEffect::MomentumAndSpring, CanMoveHorizontally(), CanMoveVertically());
    if (dragged)
        Fire("UIScrollView.onDragFinished", OnDragFinished);
    ShowBars();
}

void UIScrollView::Drag()
{
    SceneObject* o = Object();
    if (!m_pressed || !o || !IsActiveAndEnabled())
        return;
    if (DisableDragIfFits && !((CanMoveHorizontally() && ShouldMoveHorizontally()) || (CanMoveVertically() && ShouldMoveVertically())))
        return;
    auto* touch = UICamera::CurrentTouch();
    if (!touch)
        return;
    Vector2 d = touch->delta;
    Vector3 world { d.x, d.y, 0 };
    if (Camera* cam = UICamera::CurrentCamera()) {
        float depth = cam->WorldToScreenPoint(o->Position()).z;
        // Both ends of the finger's move are projected at the object's depth, so the content keeps
        // pace with the finger. Without a camera the screen delta is used as it is.
        world = cam->ScreenToWorldPoint({ touch->pos.x, touch->pos.y, depth }) - cam->ScreenToWorldPoint({ touch->pos.x - d.x, touch->pos.y - d.y, depth });
    }
    SceneObject* parent = o->Parent();
    Vector3 rel = parent ? parent->WorldToLocal().MultiplyVector(world) : world;
    rel.z = 0;
    // Axes are locked in the parent's space, after conversion. Custom scales each one: factors (1,
    // 0.5) turn (10, 10) into (10, 5).
    switch (m_movement) {
    case Movement::Horizontal: rel.y = 0; break;
    case Movement::Vertical: rel.x = 0; break;
    case Movement::Custom:
        rel.x *= CustomMovement.x;
        rel.y *= CustomMovement.y;
        break;
    case Movement::Unrestricted: break;
    }
    if (!m_dragStarted) {
        m_dragStarted = true;
        Fire("UIScrollView.onDragStarted", OnDragStarted);
        ShowBars();
    }
    // Summed, since several drags may arrive before LateUpdate turns them into a speed.
    m_dragThisFrame = m_dragThisFrame + rel;
    MoveRelative(rel);
    auto panel = Panel();
    // Without the spring effect the content stops at the edge during the drag. With it, the
    // content may be pulled past the edge and springs back on release.
    if (RestrictWithinPanel && panel && panel->ConstrainsContent() && Effect != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true, CanMoveHorizontally(), CanMoveVertically());
}

void UIScrollView::LateUpdate()
{
    // Unscaled time keeps scrolling independent of the game's time scale.
    float dt = Time::UnscaledDeltaTime();
    if (m_pressed) {
        if (dt > 0)
            m_velocity = m_velocity * 0.5f + (m_dragThisFrame / dt) * 0.5f;
        m_dragThisFrame = {};
        return;
    }
    if (dt <= 0 || m_velocity.Magnitude() == 0)
        return;
    if (Effect == DragEffect::None) {
        m_velocity = {};
        return;
    }
    MoveRelative(m_velocity * dt);
    // Exponential decay loses the same share per second at any frame rate; after 1 / Deceleration
    // seconds about 37% is left.
    m_velocity = m_velocity * std::exp(-Deceleration * dt);
    Fire("UIScrollView.onMomentumMove", OnMomentumMove);
    auto panel = Panel();
    if (RestrictWithinPanel && panel && panel->ConstrainsContent())
        RestrictWithinBounds(Effect != DragEffect::MomentumAndSpring, CanMoveHorizontally(), CanMoveVertically());
    // Also reached when the restriction above has cleared the speed, so listeners hear of a stop
    // at the edge as well, even if a spring is still bringing the content back.
    if (m_velocity.Magnitude() < 1) {
        m_velocity = {};
        Fire("UIScrollView.onStoppedMoving", OnStoppedMoving);
    }
}

void UIScrollView::RemapReferences(const ReferenceMap& map)
{
    map.Remap(HorizontalScrollBar);
    map.Remap(VerticalScrollBar);
}

}
