#pragma once
#include <memory>

namespace engine {
class SceneObject;
}

// The built-in layout of the research information dialog: the large node and the
// description at the top, the effect rows, gains and cost block in a scrolled area, the
// study buttons, the requirement line with its marks and the place of the job bar.
struct ResearchInfoTemplate final {
    static void Build(const std::shared_ptr<engine::SceneObject>& root);
};
