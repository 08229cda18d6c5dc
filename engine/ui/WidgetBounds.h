#pragma once
#include "engine/render/Bounds.h"

namespace engine {

class SceneObject;

// Bounds of the widgets of a subtree (the root included).
struct WidgetBounds final {
    // In relativeTo's local space. Widgets on inactive objects count only when asked;
    // disabled widgets never do. No widget: a zero box at content's position.
    static Bounds CalculateRelative(const SceneObject& relativeTo, const SceneObject& content, bool includeInactive = false);
    static Bounds CalculateAbsolute(const SceneObject& content, bool includeInactive = false);
};

}
