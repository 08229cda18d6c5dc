#pragma once
#include <memory>

namespace engine {
class SceneObject;
}
class Map;

// The world map's root as the main scene holds it: the hex layer with the map camera,
// the selection marker, the water, the march lines, the territory line layer, the
// placement layer and the interface holder with the map's radial menu (under uiRoot).
// Its mediator is registered with it; the root starts hidden behind the city.
namespace MapSceneTemplate {

std::shared_ptr<Map> Build(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<engine::SceneObject>& uiRoot);

}
