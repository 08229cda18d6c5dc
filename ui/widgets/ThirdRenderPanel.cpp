/*
 * Each LateUpdate recomputes the queue from the panel's current values and writes nothing while
 * either reference is gone.
 */
#include "ui/widgets/ThirdRenderPanel.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIPanel.h"
#include "ui/widgets/DepthAdjust.h"

void ThirdRenderPanel::Start()
{
    auto* o = Object();
    if (!flagDepth.Get() && o)
        if (auto found = o->GetComponentInChildren<DepthAdjust>(true))
            flagDepth = found;
}

void ThirdRenderPanel::LateUpdate()
{
    // With a starting queue of 3000 and an offset of 10, the component gets 3005.
    auto panel = flagPanel.Get();
    auto depth = flagDepth.Get();
    if (panel && depth)
        depth->renderQueue = panel->StartingRenderQueue() + panel->DrawCallOffset() / 2;
}

void ThirdRenderPanel::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(flagPanel);
    map.Remap(flagDepth);
}
