#include "ui/widgets/ScreenAdapt.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"

void ScreenAdapt::Start()
{
    if (relativeHeight != NOT_USED) {
        // In single precision and in this order, as the layouts were tuned with it.
        const float height = static_cast<float>(engine::Camera::ScreenHeight());
        float below = static_cast<float>(relativeHeight);
        below = height > 0 ? below * height / REFERENCE_HEIGHT / height : below / REFERENCE_HEIGHT;
        viewPoint = { viewPoint.x, 1.f - below, 0 };
    }
    auto* o = Object();
    auto camera = curCamera.Get();
    if (o && camera)
        o->SetPosition(camera->ViewportToWorldPoint(viewPoint));
}

void ScreenAdapt::RemapReferences(const engine::ReferenceMap& map) { map.Remap(curCamera); }
