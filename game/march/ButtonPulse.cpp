/*
 * Plays a scale tween once on a button, while the caller owns the cached tween and the flag that
 * blocks a second start.
 */
#include "game/march/ButtonPulse.h"
#include "engine/SceneObject.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"

void PulseButton(engine::UIButton* button, engine::Weak<engine::TweenScale>& tween, bool& running, std::function<void()> onEnd)
{
    if (!button || !button->Object() || !button->Object()->ActiveInHierarchy() || running)
        return;
    // Climbs from the button through its parents and takes the nearest tween; an expired reference
    // starts the search again.
    if (!tween.Get())
        for (auto object = button->Object()->shared_from_this(); object; object = object->ParentPtr())
            if (auto found = object->GetComponent<engine::TweenScale>()) {
                tween = found;
                break;
            }
    auto scale = tween.Get();
    if (!scale)
        return;
    // Never cleared here: onEnd has to reset it, or later calls return at the top.
    running = true;
    scale->SetOnFinished(std::move(onEnd));
    scale->ResetToBeginning();
    scale->PlayForward();
}
