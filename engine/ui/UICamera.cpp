/*
 * Turns touch and mouse input into messages for the scene objects under them. Each frame the front
 * camera of List reads the input, fills a MouseOrTouch record, picks an object with Raycast and
 * hands the record to ProcessPress, which sends the press, drag and click messages. All cameras
 * share one state object, so the static accessors answer for the event in progress. That state is
 * written before messages go out, because handlers read it back through those accessors.
 */
#include "engine/ui/UICamera.h"
#include "engine/Application.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include <algorithm>
#include <climits>
#include <map>

namespace engine {

namespace {
UICamera::MouseOrTouch Pointer()
{
    UICamera::MouseOrTouch m;
    m.id = -1;
    return m;
}

struct Shared {
    std::vector<std::weak_ptr<UICamera>> cameras;
    Weak<SceneObject> hovered, fallThrough, selected;
    std::map<int, UICamera::MouseOrTouch> touches;
    UICamera::MouseOrTouch mouse = Pointer();
    UICamera::MouseOrTouch last;
    // Points into touches, at mouse or at last. It must be moved away before the map entry it
    // points to is erased.
    UICamera::MouseOrTouch* current { nullptr };
    int currentId { 0 };
    std::weak_ptr<Camera> currentCamera;
    Vector2 lastTouchPosition {};
    RaycastHit lastHit;
    bool dragging { false };
    // -1 matches no frame, since FrameNow gives 0 without an application.
    int64_t pressFrame { -1 };
};

Shared& S()
{
    static Shared s;
    return s;
}

int64_t FrameNow()
{
    return Application::Current() ? Time::FrameCount() : 0;
}

int WidgetDepth(const UIWidget& w)
{
    auto p = w.Panel();
    // A widget of depth 5 in a panel of depth 2 gives 2005, and without a panel just 5. Widget
    // depths of 1000 and more reach into the next panel's range.
    return (p ? p->Depth() * 1000 : 0) + w.Depth();
}

// How high the object is drawn: its widget's depth, or the topmost widget below it.
int RaycastDepth(const SceneObject& o)
{
    if (auto w = o.GetComponent<UIWidget>())
        return WidgetDepth(*w);
    // INT_MIN stands for "no widget found", so negative depths still compare correctly; an object
    // with no widget at all ranks as 0.
    int best = INT_MIN;
    for (auto& w : o.GetComponentsInChildren<UIWidget>())
        best = std::max(best, WidgetDepth(*w));
    return best == INT_MIN ? 0 : best;
}

std::shared_ptr<SceneObject> Strong(SceneObject* o)
{
    return o && !o->IsDestroyed() ? o->shared_from_this() : nullptr;
}
}

std::vector<std::shared_ptr<UICamera>> UICamera::List()
{
    std::vector<std::shared_ptr<UICamera>> out;
    for (auto& w : S().cameras)
        if (auto c = w.lock(); c && c->IsActiveAndEnabled())
            out.push_back(c);
    // The sort is stable, so cameras of equal depth keep the order in which they were enabled. A
    // missing Camera counts as depth 0.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) {
        auto ca = a->CachedCamera(), cb = b->CachedCamera();
        return (ca ? ca->Depth() : 0) > (cb ? cb->Depth() : 0);
    });
    return out;
}

std::shared_ptr<UICamera> UICamera::EventHandler()
{
    auto list = List();
    return list.empty() ? nullptr : list.front();
}

SceneObject* UICamera::HoveredObject() { return S().hovered.Get().get(); }
void UICamera::SetHoveredObject(const std::shared_ptr<SceneObject>& o) { S().hovered = o; }
SceneObject* UICamera::FallThrough() { return S().fallThrough.Get().get(); }
void UICamera::SetFallThrough(const std::shared_ptr<SceneObject>& o) { S().fallThrough = o; }
SceneObject* UICamera::SelectedObject() { return S().selected.Get().get(); }

void UICamera::SetSelectedObject(const std::shared_ptr<SceneObject>& o)
{
    Shared& s = S();
    auto old = s.selected.Get();
    if (old == o)
        return;
    // Stored before either message, so a handler that asks for the selected object already gets
    // the new one. The old object hears of its loss first.
    s.selected = o;
    if (old)
        Notify(old.get(), "OnSelect", false);
    if (o)
        Notify(o.get(), "OnSelect", true);
}

UICamera::MouseOrTouch* UICamera::CurrentTouch() { return S().current; }
int UICamera::CurrentTouchId() { return S().currentId; }
Camera* UICamera::CurrentCamera() { return S().currentCamera.lock().get(); }
Vector2 UICamera::LastTouchPosition() { return S().lastTouchPosition; }
Vector3 UICamera::LastWorldPosition() { return S().lastHit.point; }
const RaycastHit& UICamera::LastHit() { return S().lastHit; }
bool UICamera::IsDragging() { return S().dragging; }

int UICamera::TouchCount()
{
    const Shared& s = S();
    return static_cast<int>(s.touches.size()) + (s.mouse.pressed ? 1 : 0);
}

bool UICamera::PressBeganThisFrame() { return S().pressFrame == FrameNow(); }
bool UICamera::SinglePressThisFrame() { return PressBeganThisFrame() && TouchCount() <= 1; }

SceneObject* UICamera::PressedObject()
{
    auto* t = S().current;
    return t ? t->pressed.Get().get() : nullptr;
}

void UICamera::CancelPendingClick()
{
    // ProcessPress sets the value to Always before it sends OnPress, so a cancel made inside an
    // OnPress handler holds until the release.
    if (auto* t = S().current)
        t->clickNotification = ClickNotification::None;
}

bool UICamera::Notify(SceneObject* object, const std::string& method, const std::any& arg)
{
    // Null is accepted, so callers can pass what a weak reference yields without checking it.
    if (!object || object->IsDestroyed() || !object->ActiveInHierarchy())
        return false;
    return object->SendMessage(method, arg) > 0;
}

void UICamera::ResetState()
{
    Shared& s = S();
    s.hovered.Reset();
    s.fallThrough.Reset();
    s.selected.Reset();
    s.touches.clear();
    s.mouse = Pointer();
    s.last = {};
    // Clearing the map above ended the life of any entry this pointed to.
    s.current = nullptr;
    s.currentId = 0;
    s.currentCamera.reset();
    s.lastTouchPosition = {};
    s.lastHit = {};
    s.dragging = false;
    s.pressFrame = -1;
}

bool UICamera::Raycast(Vector2 screen, RaycastHit& hit)
{
    Shared& s = S();
    // Cameras are tried from the highest depth down and the first with a usable hit wins, even if
    // a later camera shows a widget of greater depth. On a miss, lastHit and currentCamera keep
    // their earlier values.
    for (auto& ui : List()) {
        auto cam = ui->CachedCamera();
        if (!cam || !cam->IsActiveAndEnabled() || !cam->PixelRect().Contains(screen))
            continue;
        Ray ray = cam->ScreenPointToRay({ screen.x, screen.y, 0 });
        // Zero also selects the span between the clip planes; for a camera added by Awake that is
        // 10 - (-10) = 20.
        float range = ui->RangeDistance > 0 ? ui->RangeDistance : cam->FarClipPlane() - cam->NearClipPlane();
        bool found = false;
        int bestDepth = 0;
        RaycastHit best;
        // A layer must be in both masks to be hit.
        for (auto& h : Physics::RaycastAll(ray, range, ui->EventReceiverMask & cam->CullingMask())) {
            SceneObject* o = h.Object();
            if (!o)
                continue;
            auto panel = UIPanel::Find(*o);
            if (panel && panel->HasClipping() && !panel->IsVisible(h.point))
                continue;
            int depth = RaycastDepth(*o);
            // The found flag lets a first hit with negative depth through. The strict comparison
            // keeps the earlier hit on equal depth, so the order RaycastAll returns decides ties.
            if (!found || depth > bestDepth) {
                found = true;
                bestDepth = depth;
                best = h;
            }
        }
        if (found) {
            hit = best;
            s.lastHit = best;
            s.currentCamera = cam;
            return true;
        }
    }
    hit = {};
    return false;
}

std::shared_ptr<Camera> UICamera::CachedCamera() const
{
    SceneObject* o = Object();
    return o ? o->GetComponent<Camera>() : nullptr;
}

void UICamera::Awake()
{
    SceneObject* o = Object();
    if (o && !o->GetComponent<Camera>()) {
        auto cam = o->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(1);
        cam->SetNearClipPlane(-10);
        cam->SetFarClipPlane(10);
    }
}

void UICamera::OnEnable()
{
    auto& list = S().cameras;
    std::erase_if(list, [](auto& w) { return w.expired(); });
    list.push_back(std::static_pointer_cast<UICamera>(shared_from_this()));
}

void UICamera::OnDisable()
{
    std::erase_if(S().cameras, [this](auto& w) {
        auto c = w.lock();
        return !c || c.get() == this;
    });
}

void UICamera::Update()
{
    // Every enabled camera gets here, but only the front one handles input; the others just take
    // part in Raycast.
    if (EventHandler().get() != this)
        return;
    int64_t frame = FrameNow();
    // Without an application FrameNow is 0 on each call, so the frame check is bypassed; otherwise
    // only the first update would be handled.
    if (frame == m_lastProcessedFrame && Application::Current())
        return;
    m_lastProcessedFrame = frame;
    if (UseTouch && Input::TouchCount() > 0)
        ProcessTouches();
    else if (UseMouse)
        ProcessMouse();
}

void UICamera::ProcessTouches()
{
    Shared& s = S();
    std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches) {
        bool pressed = touch.phase == TouchPhase::Began;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        auto found = s.touches.find(touch.fingerId);
        if (found == s.touches.end() && !pressed)
            continue; // began before the event system was listening
        MouseOrTouch& t = s.touches[touch.fingerId];
        if (pressed) {
            // Finger ids can come back, so a new touch must not inherit the press or drag of an
            // earlier one. Starting pos at the touch position makes lastPos equal to it as well.
            t = MouseOrTouch {};
            t.id = touch.fingerId;
            t.pos = touch.position;
        }
        t.lastPos = t.pos;
        // Moving from (100, 50) to (103, 54) gives a delta of (3, 4), which is then added to
        // totalDelta.
        t.delta = pressed ? Vector2 {} : touch.position - t.pos;
        t.pos = touch.position;
        if (!pressed)
            t.totalDelta = t.totalDelta + t.delta;
        // A cancelled touch still counts as released, so its object gets OnPress(false) but no
        // OnClick.
        if (touch.phase == TouchPhase::Canceled)
            t.clickNotification = ClickNotification::None;

        s.current = &t;
        s.currentId = t.id;
        s.lastTouchPosition = t.pos;
        RaycastHit hit;
        t.current = Raycast(t.pos, hit) ? Strong(hit.Object()) : s.fallThrough.Get();
        s.hovered = t.current;
        ProcessPress(t, pressed, released, false);

        // Copied before the erase below, so CurrentTouch stays valid and keeps the final movement
        // after the finger is gone.
        s.last = t;
        s.current = &s.last;
        if (released)
            s.touches.erase(touch.fingerId);
    }
}

void UICamera::ProcessMouse()
{
    Shared& s = S();
    MouseOrTouch& m = s.mouse;
    bool pressed = Input::GetMouseButtonDown(0);
    bool released = Input::GetMouseButtonUp(0);
    bool held = Input::GetMouseButton(0);
    Vector2 pos = Input::MousePosition();
    if (pressed) {
        // The record is renewed for the press, but the old position is kept so that delta is still
        // the real movement since the last frame.
        Vector2 was = m.pos;
        m = Pointer();
        m.pos = was;
    }
    m.lastPos = m.pos;
    m.delta = pos - m.pos;
    m.pos = pos;
    if (!pressed)
        m.totalDelta = m.totalDelta + m.delta;

    s.current = &m;
    s.currentId = -1;
    s.lastTouchPosition = pos;
    RaycastHit hit;
    m.current = Raycast(pos, hit) ? Strong(hit.Object()) : s.fallThrough.Get();

    // The pointer hovers while no button holds it to what it pressed.
    if (!held && !released) {
        // The release frame is skipped too, so a pointer let go over another object changes the
        // hover one frame later. The new object is stored first, then the old one is told before
        // the new one.
        auto now = m.current.Get();
        auto was = s.hovered.Get();
        if (now != was) {
            s.hovered = now;
            if (was)
                Notify(was.get(), "OnHover", false);
            if (now)
                Notify(now.get(), "OnHover", true);
        }
    }
    float wheel = Input::MouseScrollDelta().y;
    if (wheel != 0)
        Notify(s.hovered.Get().get(), "OnScroll", wheel);
    if (pressed || held || released) {
        if (pressed)
            s.hovered = m.current;
        ProcessPress(m, pressed, released, true);
    }
}

void UICamera::ProcessPress(MouseOrTouch& t, bool pressed, bool released, bool isMouse)
{
    Shared& s = S();
    float dragThreshold = isMouse ? MouseDragThreshold : TouchDragThreshold;
    float clickThreshold = isMouse ? MouseClickThreshold : TouchClickThreshold;
    if (pressed) {
        s.pressFrame = FrameNow();
        t.pressed = t.current;
        t.dragged = t.current;
        t.clickNotification = ClickNotification::Always;
        t.totalDelta = {};
        t.dragStarted = false;
        t.pressTime = Application::Current() ? Time::RealtimeSinceStartup() : 0.0;
        // This strong reference keeps the object alive while the selection messages and OnPress
        // run.
        auto p = t.pressed.Get();
        SetSelectedObject(p);
        if (p)
            Notify(p.get(), "OnPress", true);
    } else if (auto p = t.pressed.Get(); p && (t.delta.x != 0 || t.delta.y != 0)) {
        // totalDelta is the net movement, not the path length. With the default mouse thresholds,
        // 6 pixels start a drag (over 4) but still allow a click (not over 10). Once started or
        // cancelled, moving back does not undo it.
        if (!t.dragStarted && t.totalDelta.Magnitude() > dragThreshold) {
            t.dragStarted = true;
            s.dragging = true;
            Notify(t.dragged.Get().get(), "OnDragStart");
        }
        if (t.dragStarted)
            Notify(t.dragged.Get().get(), "OnDrag", t.delta);
        if (t.clickNotification != ClickNotification::None && t.totalDelta.Magnitude() > clickThreshold)
            t.clickNotification = ClickNotification::None;
    }
    // Not an else branch: a press and release in the same frame run both parts and can still
    // click. The order is OnDragEnd, OnPress(false), OnClick.
    if (released) {
        auto p = t.pressed.Get();
        if (t.dragStarted)
            Notify(t.dragged.Get().get(), "OnDragEnd");
        if (p)
            Notify(p.get(), "OnPress", false);
        // The click needs the release to happen over the object that was pressed.
        if (p && t.clickNotification != ClickNotification::None && t.current.Get() == p)
            Notify(p.get(), "OnClick");
        // Cleared after the messages, so handlers can still read PressedObject.
        t.pressed.Reset();
        t.dragged.Reset();
        t.dragStarted = false;
        s.dragging = false;
    }
}

}
