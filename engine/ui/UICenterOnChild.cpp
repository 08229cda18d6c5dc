/*
 * Springs a scroll view's panel so that a chosen child lands in the middle of the clip region.
 * Start wraps the scroll view's drag-finished callback; when that fires, Recenter picks the
 * nearest child or pages by one, and CenterOn starts the spring. The child centred last is
 * remembered, because paging counts from it.
 */
#include "engine/ui/UICenterOnChild.h"
#include "engine/Guard.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include <cmath>
#include <limits>

namespace engine {

namespace {
// The clip region's centre in the panel's local space.
Vector3 ViewCenter(const UIPanel& panel)
{
    ClipRegion r = panel.FinalClipRegion();
    return { r.x, r.y, 0 };
}
}

std::shared_ptr<Component> UICenterOnChild::CloneComponent() const
{
    auto copy = std::make_shared<UICenterOnChild>(*this);
    // With the copied flag Hook would return early, and with the copied child paging would start
    // from the source's choice.
    copy->m_hooked = false;
    copy->m_centered.Reset();
    return copy;
}

std::shared_ptr<UIScrollView> UICenterOnChild::ScrollView() const
{
    SceneObject* o = Object();
    return o ? o->GetComponentInParent<UIScrollView>() : nullptr;
}

void UICenterOnChild::Start()
{
    Hook();
    if (OnReady) {
        // Running a local copy lets the callback replace or clear OnReady while it executes.
        auto ready = OnReady;
        Guarded("UICenterOnChild.onReady", [&] { ready(); });
    }
}

void UICenterOnChild::Hook()
{
    auto sv = ScrollView();
    if (!sv || m_hooked)
        return;
    m_hooked = true;
    // A weak reference, so the callback stored in the scroll view does not keep this component
    // alive.
    std::weak_ptr<UICenterOnChild> self = std::static_pointer_cast<UICenterOnChild>(shared_from_this());
    // The callback already there is kept and runs first, so several listeners can share one scroll
    // view.
    auto previous = sv->OnDragFinished;
    sv->OnDragFinished = [self, previous] {
        if (previous)
            previous();
        if (auto me = self.lock(); me && me->IsActiveAndEnabled())
            me->DragFinished();
    };
}

void UICenterOnChild::DragFinished()
{
    Recenter();
}

void UICenterOnChild::Recenter()
{
    SceneObject* o = Object();
    auto sv = ScrollView();
    auto panel = sv ? sv->Panel() : nullptr;
    if (!o || !panel)
        return;
    SceneObject* panelObject = panel->Object();
    Vector3 center = ViewCenter(*panel);
    std::shared_ptr<SceneObject> nearest;
    int nearestIndex = -1;
    float best = std::numeric_limits<float>::max();
    std::vector<std::shared_ptr<SceneObject>> active;
    for (auto& child : o->Children())
        if (child->ActiveSelf() && !child->IsDestroyed())
            active.push_back(child);
    for (size_t i = 0; i < active.size(); ++i) {
        // Distances are measured in the panel's local space, the same space as the clip centre.
        Vector3 p = panelObject->InverseTransformPoint(active[i]->Position());
        float d = (p - center).Magnitude();
        if (d < best) {
            best = d;
            nearest = active[i];
            nearestIndex = static_cast<int>(i);
        }
    }
    // A long enough drag pages from the child centred before.
    if (NextPageThreshold > 0 && nearest) {
        // The movement is still readable after the release, since totalDelta is only reset by a
        // new press.
        auto* touch = UICamera::CurrentTouch();
        auto previous = m_centered.Get();
        if (touch && previous) {
            float along = sv->CanMoveHorizontally() ? touch->totalDelta.x : touch->totalDelta.y;
            if (std::fabs(along) > NextPageThreshold)
                for (size_t i = 0; i < active.size(); ++i)
                    if (active[i] == previous) {
                        // Dragging left or up brings the next child in.
                        bool forward = sv->CanMoveHorizontally() ? along < 0 : along > 0;
                        // With a threshold of 50, a horizontal drag of -80 from child 2 goes to
                        // child 3. If 3 is the last index, the same drag from there gives 4, which
                        // is out of range, so child 3 is centred again.
                        int next = static_cast<int>(i) + (forward ? 1 : -1);
                        if (next >= 0 && next < static_cast<int>(active.size()))
                            nearestIndex = next;
                        else
                            nearestIndex = static_cast<int>(i);
                        nearest = active[static_cast<size_t>(nearestIndex)];
                    }
        }
    }
    // With no active child nearest is null, and CenterOn returns without doing anything.
    CenterOn(nearest);
}

void UICenterOnChild::CenterOn(const std::shared_ptr<SceneObject>& child)
{
    auto sv = ScrollView();
    auto panel = sv ? sv->Panel() : nullptr;
    SceneObject* panelObject = panel ? panel->Object() : nullptr;
    if (!panelObject || IsNull(child))
        return;
    // The way from the child to the centre: centre (0, 0) and child (120, 30) give (-120, -30),
    // and a view that only moves horizontally keeps (-120, 0).
    Vector3 offset = ViewCenter(*panel) - panelObject->InverseTransformPoint(child->Position());
    if (!sv->CanMoveHorizontally())
        offset.x = 0;
    if (!sv->CanMoveVertically())
        offset.y = 0;
    offset.z = 0;
    // The offset is in panel space but LocalPosition is in the parent's, hence the scaling: at
    // scale 0.5, -120 becomes -60.
    Vector3 target = panelObject->LocalPosition() + Vector3::Scale(offset, panelObject->LocalScale());
    sv->StopMomentum();
    // Set before OnCenter runs, so the callback already sees this child in CenteredObject.
    m_centered = child;
    auto spring = SpringPanel::Begin(panelObject->shared_from_this(), target, SpringStrength);
    if (spring && OnFinished) {
        auto finished = OnFinished;
        spring->OnFinished = finished;
    }
    if (OnCenter) {
        auto onCenter = OnCenter;
        Guarded("UICenterOnChild.onCenter", [&] { onCenter(child.get()); });
    }
}

}
