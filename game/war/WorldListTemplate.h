#pragma once
#include <memory>

namespace engine {
class SceneObject;
}

// The kingdom list of the main scene: an item for each kingdom listed when it is built
// (tapped on its "btnWorld"), laid out in rows under worldLayer, the viewed kingdom's
// border and the player's marker. It starts hidden; its mediator registers the first time
// the list shows.
namespace WorldListTemplate {

std::shared_ptr<engine::SceneObject> Build(const std::shared_ptr<engine::SceneObject>& parent);

}
