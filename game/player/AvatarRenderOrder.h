#pragma once
#include <cstdint>

namespace engine {
class SceneObject;
class UIWidget;
}

// An animated portrait draws in the dialog's order: when the widget's panel starts its draw
// queue elsewhere than remembered, every material of the animation gets that start + the
// widget's depth + 1, and the start is remembered. A remembered 0 forces the assignment.
void OrderAvatarRenderQueue(engine::SceneObject* animation, const engine::UIWidget* widget, int32_t& remembered);
