#pragma once
#include "engine/Math.h"
#include <memory>

namespace engine {
class SceneObject;
}
class WorkerSpeedAndCancelBar;

// The built-in layout of the job bar the job dialogs embed: the progress slider with the
// time on it and the description above, the speed-up button with its caption, the cancel
// button.
struct WorkerBarTemplate final {
    static constexpr int BAR_WIDTH = 460;
    static constexpr int BAR_HEIGHT = 30;

    // The bar under parent at a local position, its buttons bound to their handlers.
    static std::shared_ptr<WorkerSpeedAndCancelBar> Build(const std::shared_ptr<engine::SceneObject>& parent, engine::Vector3 at = {});
};
