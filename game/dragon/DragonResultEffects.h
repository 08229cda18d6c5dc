#pragma once
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include <string>

namespace engine {
class Component;
class TweenColor;
class UILabel;
class UITweener;
}

// The dragon's result dialogs (level up, evolution, step up) open with the same effects.
namespace DragonResultEffects {

// Plays a tween again from its start; a missing tween is skipped.
void Replay(engine::UITweener* tween);
// Hides the object once the seconds have passed on the view's clock.
engine::Routine HideAfter(engine::Weak<engine::SceneObject> object, float seconds);
// The title flashes for a second and the glow behind it for 2.5, both run by the view.
void PlayOpening(engine::Component& view, const engine::Weak<engine::TweenColor>& title, const engine::Weak<engine::SceneObject>& back);
// A gained value ("+1") shows and floats up as it fades in; a missing label is skipped.
void PopValue(const engine::Weak<engine::UILabel>& value, const std::string& text);

}
