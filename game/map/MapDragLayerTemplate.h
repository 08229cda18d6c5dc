#pragma once
#include <memory>

namespace engine {
class Camera;
class SceneObject;
}
class HexLayer;
class MapDragLayer;

// The placement layer's object: footprint ring and marker, outer and inner footprint,
// building image, territory preview, and the confirm and cancel buttons with the count
// of sites to place. Built under parent, hidden until placing starts.
namespace MapDragLayerTemplate {

// The seven inner footprint cells: the centre's six neighbours, then the centre, which is
// also the resource site's footprint.
inline constexpr int INNER_CELLS = 7;

std::shared_ptr<MapDragLayer> Build(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<engine::Camera>& mapCamera,
    const std::shared_ptr<HexLayer>& hexLayer);

}
