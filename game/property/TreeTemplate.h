#pragma once
#include "engine/SceneObject.h"
#include <memory>

class ZRListViewShadow;

// The scroll area of the research and skill tree templates: clipped, scrolling sideways,
// with a shadow at each edge; the nodes go under treeRoot, one icon in from the corner.
namespace TreeTemplate {

struct Area {
    std::shared_ptr<engine::SceneObject> content, treeRoot;
    std::shared_ptr<ZRListViewShadow> shadow;
};

Area Build(const std::shared_ptr<engine::SceneObject>& root, int iconSize);

}
