/*
 * ProcessAll walks one shared list of installed recognisers and gives each enabled one its
 * OnFrame. There the tap, drag and touch-up recognisers call Track, which follows one finger
 * through Input::Touches, and decide from its result which handlers to call. Track moves its state
 * on by one frame, so it must run once per frame for each recogniser.
 */
#include "engine/input/GestureRecognizer.h"
#include "engine/Application.h"
#include "engine/Guard.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include <algorithm>

namespace engine {

namespace {
std::vector<std::shared_ptr<GestureRecognizer>>& Installed()
{
    static std::vector<std::shared_ptr<GestureRecognizer>> list;
    return list;
}

double Now()
{
    auto* app = Application::Current();
    return app ? app->GetClock().RealtimeSinceStartup() : 0.0;
}
}

void GestureRecognizer::Install(const std::shared_ptr<GestureRecognizer>& r)
{
    if (!r || IsInstalled(*r))
        return;
    // Starts idle, so a finger or drag left from an earlier installation isn't resumed; Remove
    // leaves that state alone.
    r->m_tracked.reset();
    r->OnReset();
    Installed().push_back(r);
}

void GestureRecognizer::Remove(const std::shared_ptr<GestureRecognizer>& r)
{
    std::erase(Installed(), r);
}

void GestureRecognizer::RemoveAll()
{
    Installed().clear();
}

bool GestureRecognizer::IsInstalled(const GestureRecognizer& r)
{
    auto& list = Installed();
    return std::any_of(list.begin(), list.end(), [&](auto& p) { return p.get() == &r; });
}

size_t GestureRecognizer::InstalledCount()
{
    return Installed().size();
}

void GestureRecognizer::SetEnabled(bool on)
{
    if (m_enabled == on)
        return;
    m_enabled = on;
    // Forgets the finger on either switch. A drag under way is dropped without OnDragEnd, and a
    // finger already down is not picked up again.
    m_tracked.reset();
    OnReset();
}

void GestureRecognizer::ProcessAll()
{
    // Walks a copy, which keeps the recognisers alive while handlers change the list. The
    // IsInstalled check skips those removed during the pass; ones installed during it wait for the
    // next.
    auto list = Installed();
    for (auto& r : list)
        if (r->m_enabled && IsInstalled(*r))
            Guarded("GestureRecognizer", [&] { r->OnFrame(); });
}

const GestureRecognizer::Tracked* GestureRecognizer::Track()
{
    // An ended touch is reported for one frame, then dropped here, so a new touch can be taken up
    // in the same call.
    if (m_tracked && m_tracked->ended)
        m_tracked.reset();
    if (!m_tracked) {
        for (auto& t : Input::Touches())
            if (t.phase == TouchPhase::Began) {
                m_tracked = Tracked { t.fingerId, t.position, t.position, {}, Now(), true };
                return &*m_tracked;
            }
        return nullptr;
    }
    Tracked& tr = *m_tracked;
    tr.began = false;
    const Touch* touch = nullptr;
    for (auto& t : Input::Touches())
        if (t.fingerId == tr.fingerId)
            touch = &t;
    if (!touch) { // lost without an end (input reset): treat as cancelled
        tr.ended = tr.cancelled = true;
        tr.delta = {};
        return &tr;
    }
    // Measured from the position this recogniser saw last, not taken from the touch's own delta.
    tr.delta = touch->position - tr.position;
    tr.position = touch->position;
    tr.ended = touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
    tr.cancelled = touch->phase == TouchPhase::Canceled;
    return &tr;
}

void TapRecognizer::OnFrame()
{
    const Tracked* t = Track();
    if (!t || !t->ended || t->cancelled)
        return;
    bool quick = Now() - t->startTime <= MaxDuration;
    // Compares only the two end points, so a finger that wandered off and came back still taps.
    // With the default limits, a lift after 0.4 s and 15 pixels is a tap; 25 pixels is not.
    bool still = (t->position - t->start).Magnitude() <= MaxDistance;
    if (quick && still && OnTap)
        OnTap(t->position);
}

void DragRecognizer::OnFrame()
{
    const Tracked* t = Track();
    if (!t)
        return;
    // With a threshold of 10, two moves of 6 pixels in one direction start the drag on the second.
    // OnDragStart gets the touch-down point, while OnDrag then gets only that frame's 6.
    if (!m_dragging && !t->ended && (t->position - t->start).Magnitude() > Threshold) {
        m_dragging = true;
        if (OnDragStart)
            OnDragStart(t->start);
    }
    if (m_dragging && (t->delta.x != 0 || t->delta.y != 0) && OnDrag)
        OnDrag(t->position, t->delta);
    // A cancelled touch ends the drag too. The flag is cleared first, so IsDragging is already
    // false inside OnDragEnd.
    if (m_dragging && t->ended) {
        m_dragging = false;
        if (OnDragEnd)
            OnDragEnd(t->position);
    }
}

void TouchUpRecognizer::OnFrame()
{
    const Tracked* t = Track();
    if (!t || !t->ended || t->cancelled)
        return;
    SceneObject* picked = nullptr;
    if (ScreenRay) {
        RaycastHit hit;
        if (Physics::Raycast(ScreenRay(t->position), hit, MaxDistance, LayerMask))
            picked = hit.Object();
    }
    if (OnTouchUp)
        OnTouchUp(picked, t->start, t->position);
}

}
