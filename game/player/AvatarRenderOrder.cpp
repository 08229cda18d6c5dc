/*
 * Moves an animated portrait's materials to the draw position of the widget it belongs to.
 */
#include "game/player/AvatarRenderOrder.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

void OrderAvatarRenderQueue(engine::SceneObject* animation, const engine::UIWidget* widget, int32_t& remembered)
{
    if (!animation || !widget)
        return;
    const auto panel = widget->Panel();
    if (!panel || panel->StartingRenderQueue() == remembered)
        return;
    // With a start of 3000 and a depth of 5 the materials get 3006. The early returns above leave
    // the remembered start alone, so a call made before the panel or the animation exists is
    // simply repeated later.
    const int32_t start = panel->StartingRenderQueue();
    for (const auto& renderer : animation->GetComponentsInChildren<engine::Renderer>(true))
        for (const auto& material : renderer->SharedMaterials())
            if (material)
                material->SetRenderQueue(start + widget->Depth() + 1);
    remembered = start;
}
