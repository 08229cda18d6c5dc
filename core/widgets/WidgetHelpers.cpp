/*
 * Fits engine widgets to the screen and answers where and whether things are seen. Each function
 * stands alone and keeps no state: it reads the current panel, camera or screen size and acts at
 * once. Where a panel, camera or parent may be absent, a fallback result or an early return takes
 * its place.
 */
#include "core/widgets/WidgetHelpers.h"
#include "core/time/Settings.h"
#include "core/services/IChrome.h"
#include "core/services/Service.h"
#include "core/utils/RoundToInt.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include <algorithm>

namespace Utils {

void UpdateUIScrollViewBounds(engine::UIScrollView* dragPanel, float width, float height)
{
    if (dragPanel == nullptr)
        return;
    const auto panel = dragPanel->Panel();
    const engine::ClipRegion clip = panel ? panel->BaseClipRegion() : engine::ClipRegion {};
    const float w = std::max(width, clip.z);
    const float h = std::max(height, clip.w);
    // The box hangs from the origin to the right and down. Content of 300 x 900 in a clip of 400 x
    // 600 gives 400 x 900 centred at (200, -450), so its top left corner is (0, 0).
    dragPanel->SetCustomBounds(engine::Bounds({ w / 2, -h / 2, 0 }, { w, h, 0 }));
    dragPanel->RestrictWithinBounds(true);
}

engine::Vector3 convert3D2NGUIPosition(engine::Vector3 resPos, const engine::Camera& camera)
{
    engine::Vector3 screen = camera.WorldToScreenPoint(resPos);
    const auto handler = engine::UICamera::EventHandler();
    const auto ui = handler ? handler->CachedCamera() : nullptr;
    if (!ui)
        return resPos;
    // WorldToScreenPoint leaves the distance from the scene camera in z, which means nothing to
    // the other camera.
    screen.z = 0;
    return ui->ScreenToWorldPoint(screen);
}

float getChromeUIRootScale()
{
    const auto chrome = Service<IChrome>::Get();
    engine::SceneObject* hud = chrome ? chrome->Object() : nullptr;
    engine::SceneObject* parent = hud ? hud->Parent() : nullptr;
    return parent ? parent->LocalScale().x : 1.0f;
}

void AdjustHeight(engine::SceneObject* go)
{
    if (!Settings::InitDone || go == nullptr)
        return;
    const auto widget = go->GetComponent<engine::UIWidget>();
    const int screenW = engine::Camera::ScreenWidth();
    const int screenH = engine::Camera::ScreenHeight();
    if (!widget || screenW <= 0 || screenH <= 0)
        return;
    const float aspect = static_cast<float>(screenW) / static_cast<float>(screenH);
    // A 1920 x 1080 screen gives 1334 x 750, from 750.375.
    widget->SetDimensions(1334, ZR::RoundToInt(1334.0f / aspect));
}

bool IsInPanelClipVisible(const engine::UIWidget* widget)
{
    if (widget == nullptr)
        return false;
    const auto panel = widget->Panel();
    return !panel || panel->IsVisible(widget->WorldCorners());
}

bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera)
{
    // Only the box is tested against the planes, so a renderer hidden behind another object still
    // counts as visible.
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(camera);
    return engine::GeometryUtility::TestPlanesAABB(planes, renderer.GetBounds());
}

}
