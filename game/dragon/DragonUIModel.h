#pragma once
#include <memory>

namespace engine {
class SceneObject;
struct Template;
}
class DepthAdjust;

// A dragon's model shown in a dialog: a copy under its holder on the UI layer at the
// dialogs' scale, its depth adjuster (where it has one) switched on for the dialog's panel
// to drive.
struct DragonUIModel final {
    std::shared_ptr<engine::SceneObject> copy;
    std::shared_ptr<DepthAdjust> depth;

    static DragonUIModel Show(const engine::Template& model, const std::shared_ptr<engine::SceneObject>& holder);
};
