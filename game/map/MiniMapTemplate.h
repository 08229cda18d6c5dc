#pragma once
#include <memory>

namespace engine {
class SceneObject;
}
class MiniMapView;

// The HUD's minimap panel: the kingdom picture with its markers and marker templates,
// the view marker, the extend, throne and legend buttons, the legend and the kingdom
// line with its flag.
namespace MiniMapTemplate {

// The picture's side: 400 cells' worth of widget units plus the margins.
inline constexpr float PICTURE_SIDE = 440;

std::shared_ptr<MiniMapView> Build(const std::shared_ptr<engine::SceneObject>& parent);

}
