/*
 * Moves an object toward a target in exponential steps and switches itself off on arrival. Begin
 * sets up and enables the component, Update feeds the frame time to Advance, and Advance makes the
 * move. Stop only disables, so the finish callback does not run.
 */
#include "engine/ui/SpringPanel.h"
#include "engine/Application.h"
#include "engine/Guard.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include <cmath>

namespace engine {

std::shared_ptr<SpringPanel> SpringPanel::Begin(const std::shared_ptr<SceneObject>& panelObject, Vector3 target, float strength)
{
    if (IsNull(panelObject))
        return nullptr;
    auto sp = panelObject->GetOrAddComponent<SpringPanel>();
    sp->Target = target;
    sp->Strength = strength;
    // Drops the callback of an earlier run, so callers set theirs after Begin returns.
    sp->OnFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}

void SpringPanel::Stop(const SceneObject& panelObject)
{
    if (auto sp = panelObject.GetComponent<SpringPanel>())
        sp->SetEnabled(false);
}

void SpringPanel::Update()
{
    Advance(Time::UnscaledDeltaTime());
}

void SpringPanel::Advance(float dt)
{
    SceneObject* o = Object();
    if (!o || !Enabled())
        return;
    Vector3 before = o->LocalPosition();
    float k = Strength > 0 && dt > 0 ? 1 - std::exp(-Strength * dt) : 0.f;
    Vector3 after = before + (Target - before) * k;
    bool done = (Target - after).Magnitude() < 0.01f;
    if (done)
        after = Target;
    Vector3 step = after - before;
    if (auto sv = o->GetComponent<UIScrollView>()) {
        sv->MoveRelative(step);
    } else {
        o->SetLocalPosition(after);
        if (auto panel = o->GetComponent<UIPanel>()) {
            Vector3 s = o->LocalScale();
            Vector2 offset = panel->ClipOffset();
            // The step is in the parent's units, so it is divided by the scale: a step of 10 at
            // scale 2 shifts the offset by -5.
            panel->SetClipOffset({ offset.x - (s.x != 0 ? step.x / s.x : 0), offset.y - (s.y != 0 ? step.y / s.y : 0) });
        }
    }
    if (done) {
        SetEnabled(false);
        // The spring is disabled and the callback taken out before the call, so a callback that
        // calls Begin again keeps its new run.
        if (auto finished = std::move(OnFinished)) {
            OnFinished = nullptr;
            Guarded("SpringPanel.onFinished", finished);
        }
    }
}

}
