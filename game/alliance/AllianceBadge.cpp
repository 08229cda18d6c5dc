/*
 * Builds the badge widget and shows a badge on it. Build makes one child object per layer and
 * stores weak references to the textures, which SetBadge later fills from the badge's three paths
 * and RemapReferences redirects.
 */
#include "game/alliance/AllianceBadge.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadgeVO.h"
#include <utility>

std::shared_ptr<AllianceBadge> AllianceBadge::Build(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name)
{
    auto root = engine::SceneObject::Create(name, parent);
    auto badge = root->AddComponent<AllianceBadge>();
    // The order of this table is the drawing order: depth is raised before use, so border gets 1,
    // deco 2 and ico 3.
    const std::pair<engine::Weak<engine::UITexture>*, const char*> layers[] = { { &badge->border, "border" }, { &badge->deco, "deco" },
        { &badge->ico, "ico" } };
    int depth = 0;
    for (const auto& [layer, layerName] : layers) {
        auto texture = engine::SceneObject::Create(layerName, root)->AddComponent<engine::UITexture>();
        texture->SetDepth(++depth);
        *layer = texture;
    }
    return badge;
}

void AllianceBadge::SetBadge(const ZRClient::AllianceBadgeVO& badge)
{
    const auto draw = [](const engine::Weak<engine::UITexture>& layer, const std::string& path) {
        // A layer that was never set or is gone is skipped, and the others are still drawn.
        if (auto texture = layer.Get())
            texture->SetMainTexture(engine::Resources::Load<engine::Texture>(path));
    };
    draw(border, badge.Border());
    draw(deco, badge.Deco());
    draw(ico, badge.Ico());
}

// Covers each of the widget's references; a layer added to the class needs its own line here.
void AllianceBadge::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(border);
    map.Remap(deco);
    map.Remap(ico);
}
