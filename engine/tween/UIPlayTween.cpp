/*
 * Turns trigger messages and direct Play calls into runs of a target's UITweener components and
 * reports when they are done. Each handler checks its trigger and passes its state to Play, which
 * finds the target, picks the tweens of the group, counts them in m_running and hangs a one-shot
 * hook on each. The hooks lead back to TweenFinished, which counts down and runs OnFinished at
 * zero.
 */
#include "engine/tween/UIPlayTween.h"
#include "engine/ReferenceMap.h"
#include <algorithm>

namespace engine {

const MethodTable& UIPlayTween::Methods() const
{
    static const MethodTable t = MethodTable::Of<UIPlayTween>(Component::Methods(), {
        { "OnClick", &UIPlayTween::OnClick },
        { "OnHover", &UIPlayTween::OnHover },
        { "OnPress", &UIPlayTween::OnPress },
        { "OnActivate", &UIPlayTween::OnActivate },
    });
    return t;
}

void UIPlayTween::OnClick()
{
    if (IsActiveAndEnabled() && PlayTrigger == Trigger::OnClick)
        Play(true);
}

// The hover state becomes the direction: entering plays along PlayDirection, leaving plays against
// it.
void UIPlayTween::OnHover(bool isOver)
{
    if (IsActiveAndEnabled() && PlayTrigger == Trigger::OnHover)
        Play(isOver);
}

void UIPlayTween::OnPress(bool isPressed)
{
    if (IsActiveAndEnabled() && PlayTrigger == Trigger::OnPress)
        Play(isPressed);
}

void UIPlayTween::OnActivate(bool isActive)
{
    if (IsActiveAndEnabled() && PlayTrigger == Trigger::OnActivate)
        Play(isActive);
}

void UIPlayTween::Play(bool forward)
{
    std::shared_ptr<SceneObject> target = TweenTarget.Get();
    if (!target)
        target = ObjectPtr();
    if (!target)
        return;
    if (!target->ActiveInHierarchy()) {
        // Returning here leaves m_running alone, so an earlier play still reports its end.
        if (IfDisabledOnPlay != EnableCondition::EnableThenPlay)
            return;
        target->SetActive(true);
    }
    auto tweens = IncludeChildren ? target->GetComponentsInChildren<UITweener>(true) : target->GetComponents<UITweener>();
    int direction = static_cast<int>(PlayDirection);
    // With Reverse (-1), forward false gives -1 < 0, so the tweens run forward. Toggle (0) gives
    // false both ways, and the loop then ignores the result.
    bool playForward = forward ? direction > 0 : direction < 0;
    // A new play replaces the count of the one before.
    m_running = 0;
    auto self = std::static_pointer_cast<UIPlayTween>(shared_from_this());
    Weak<UIPlayTween> weakSelf(self);
    for (auto& tw : tweens) {
        if (tw->TweenGroup != TweenGroup)
            continue;
        ++m_running;
        // One pending hook a tween: a looping tween never uses it up.
        if (std::find(m_hooked.begin(), m_hooked.end(), tw.get()) == m_hooked.end()) {
            m_hooked.push_back(tw.get());
            Weak<UITweener> weakTween(tw);
            const UITweener* raw = tw.get();
            tw->AddOnFinished([weakSelf, weakTween, raw] {
                if (auto me = weakSelf.Get()) {
                    // Erased before TweenFinished, because OnFinished may call Play again and must
                    // be able to hook this tween anew. The raw pointer is only compared, never
                    // followed.
                    std::erase(me->m_hooked, raw);
                    me->TweenFinished(weakTween);
                }
            }, true);
        }
        if (PlayDirection == UITweener::Direction::Toggle) {
            tw->Toggle();
            continue;
        }
        if (ResetOnPlay || (ResetIfDisabled && !tw->Enabled())) {
            // This first Play sets the direction, which ResetToBeginning reads to choose factor 0
            // or 1. The Play below then fixes the start time again.
            tw->Play(playForward);
            tw->ResetToBeginning();
        }
        tw->Play(playForward);
    }
}

void UIPlayTween::TweenFinished(const Weak<UITweener>& tween)
{
    // A hook left over from an earlier play can fire when nothing is being counted.
    if (m_running <= 0)
        return;
    auto tw = tween.Get();
    // The cast works because both enums use -1 for reverse and 1 for forward.
    if (tw && DisableWhenFinished != DisableCondition::DoNotDisable
        && static_cast<int>(tw->GetDirection()) == static_cast<int>(DisableWhenFinished))
        if (SceneObject* o = tw->Object())
            o->SetActive(false);
    if (--m_running > 0)
        return;
    EventDelegate::Execute(OnFinished);
}

void UIPlayTween::RemapReferences(const ReferenceMap& map)
{
    map.Remap(TweenTarget);
    EventDelegate::Remap(OnFinished, map);
}

}
