/*
 * Start finds the renderer on the same object and keeps its materials, then Apply pushes the
 * settings to both; Update repeats this while isupdate is set. Without a renderer, Apply returns
 * at once.
 */
#include "ui/widgets/DepthAdjust.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

// The renderer and materials are left out on purpose of the list, so a copy does nothing until its
// own Start.
DepthAdjust::DepthAdjust(const DepthAdjust& other)
    : Cloneable(other)
    , isupdate(other.isupdate)
    , setorder(other.setorder)
    , setLayer(other.setLayer)
    , sortingLayerName(other.sortingLayerName)
    , sortingOrder(other.sortingOrder)
    , renderQueue(other.renderQueue)
{
}

void DepthAdjust::Start()
{
    auto* o = Object();
    auto renderer = o ? o->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer)
        return;
    m_renderer = renderer;
    // Taken once: materials given to the renderer later are not picked up.
    m_materials = renderer->Materials();
    Apply();
}

void DepthAdjust::Update()
{
    if (isupdate)
        Apply();
}

void DepthAdjust::Apply()
{
    auto renderer = m_renderer.lock();
    if (!renderer || renderer->IsDestroyed())
        return;
    for (const auto& material : m_materials) {
        if (setLayer)
            renderer->SetSortingLayerName(sortingLayerName);
        if (setorder)
            renderer->SetSortingOrder(sortingOrder);
        if (material)
            material->SetRenderQueue(renderQueue);
    }
}
