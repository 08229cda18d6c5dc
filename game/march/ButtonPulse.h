#pragma once
#include "engine/SceneObject.h"
#include <functional>

namespace engine {
class TweenScale;
class UIButton;
}

// The "add more" button's pulse: only while the button shows and no pulse runs; the scale
// tween on or above the button is found once and then kept in tween.
void PulseButton(engine::UIButton* button, engine::Weak<engine::TweenScale>& tween, bool& running, std::function<void()> onEnd);
