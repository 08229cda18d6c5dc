#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/tween/UITweener.h"
#include "engine/ui/EventDelegate.h"
#include <functional>
#include <vector>

namespace engine {

class ReferenceMap;

// Plays the tweens of one group on a target object when its trigger message arrives
// ("OnClick", "OnHover", "OnPress", "OnActivate" from the event system) or on Play.
// Its finished callbacks run once every tween it started has finished.
class UIPlayTween final : public Cloneable<UIPlayTween> {
public:
    void RemapReferences(const ReferenceMap& map) override;
    enum class Trigger { OnClick, OnHover, OnPress, OnActivate, Manual };
    enum class EnableCondition { DoNothing, EnableThenPlay };
    // Switch the target off after the tweens finish playing in this direction.
    enum class DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

    UIPlayTween() = default;
    // A copy takes the settings, not the tweens this one is waiting for.
    UIPlayTween(const UIPlayTween& o)
        : Cloneable(o), TweenTarget(o.TweenTarget), TweenGroup(o.TweenGroup), PlayTrigger(o.PlayTrigger), PlayDirection(o.PlayDirection),
          ResetOnPlay(o.ResetOnPlay), ResetIfDisabled(o.ResetIfDisabled), IfDisabledOnPlay(o.IfDisabledOnPlay),
          DisableWhenFinished(o.DisableWhenFinished), IncludeChildren(o.IncludeChildren), OnFinished(o.OnFinished)
    {
    }

    Weak<SceneObject> TweenTarget; // own object when empty
    int TweenGroup { 0 };
    Trigger PlayTrigger { Trigger::OnClick };
    UITweener::Direction PlayDirection { UITweener::Direction::Forward };
    bool ResetOnPlay { false };
    bool ResetIfDisabled { false };
    EnableCondition IfDisabledOnPlay { EnableCondition::DoNothing };
    DisableCondition DisableWhenFinished { DisableCondition::DoNotDisable };
    bool IncludeChildren { false };
    EventDelegate::List OnFinished;

    // forward plays in PlayDirection, !forward against it (Toggle turns each tween round).
    void Play(bool forward);

    void OnClick();
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnActivate(bool isActive);

    const MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "UIPlayTween"; }
    bool WantsUpdate() const override { return false; }

private:
    void TweenFinished(const Weak<UITweener>& tween);
    int m_running { 0 };
    std::vector<const UITweener*> m_hooked;
};

}
