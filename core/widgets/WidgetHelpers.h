#pragma once
#include "engine/Math.h"

namespace engine {
class Camera;
class Renderer;
class SceneObject;
class UIScrollView;
class UIWidget;
}

// Scroll bounds, screen conversions and visibility tests on engine widgets.
namespace Utils {

// Content bounds of at least the panel's base clip size, centred at (w / 2, -h / 2),
// then the content pulled back inside them at once.
void UpdateUIScrollViewBounds(engine::UIScrollView* dragPanel, float width, float height);
// The point of user-interface space (depth 0) that covers a world point seen by camera;
// the point itself without a user-interface camera.
engine::Vector3 convert3D2NGUIPosition(engine::Vector3 resPos, const engine::Camera& camera);
// The x of the local scale of the HUD's parent; 1 while the HUD is absent.
float getChromeUIRootScale();
// In game only: the object's widget becomes 1334 wide and as high as the screen's aspect
// gives (rounded half to even).
void AdjustHeight(engine::SceneObject* go);
// True without a panel; otherwise the panel's test of the widget's corners.
bool IsInPanelClipVisible(const engine::UIWidget* widget);
// The renderer's box meets the camera's view frustum.
bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera);
// A phone build, always.
inline constexpr bool isMobile = true;

}
