/*
 * Builds the busy indicator's template in code when none can be loaded under its path. The
 * registered builder gives the root a panel and a collider, adds three sprite children, and then
 * hands these parts to an Indicator component.
 */
#include "net/transport/Indicator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

void Indicator::EnsureTemplate()
{
    const std::string path(PATH);
    if (engine::Resources::LoadTemplate(path))
        return;
    // The builder captures nothing and works on the root it is given, so it does not depend on
    // this call's locals.
    engine::Resources::RegisterTemplate(path, [](const std::shared_ptr<engine::SceneObject>& root) {
        root->AddComponent<engine::UIPanel>();
        auto collider = root->AddComponent<engine::BoxCollider>();
        collider->SetSize({ TEMPLATE_SIZE, TEMPLATE_SIZE, 0 });
        auto part = [&](const char* name, const char* sprite, int depth) {
            auto s = engine::SceneObject::Create(name, root)->AddComponent<engine::UISprite>();
            s->SetSpriteName(sprite);
            s->SetDepth(depth);
            return s;
        };
        auto mask = part("mask", "indicator_mask", 0);
        // Black at half opacity; its depth 0 is below the 1 of the circle and the net.
        mask->SetColor({ 0, 0, 0, 0.5f });
        mask->SetDimensions(0, 0);
        auto circle = part("circle", "indicator_circle", 1);
        circle->SetDimensions(48, 48);
        auto net = part("net", "indicator_net", 1);
        net->SetDimensions(48, 48);
        // Added after the parts exist, so its references can be set at once.
        auto indicator = root->AddComponent<Indicator>();
        indicator->circle = circle;
        indicator->net = net;
        indicator->mask = std::shared_ptr<engine::UIWidget>(mask);
        indicator->indiCollider = collider;
    });
}
