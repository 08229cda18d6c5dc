/*
 * At start the tile adopts its filter's mesh or creates one for both to share, then logs a warning
 * for each material whose main texture does not repeat.
 */
#include "game/map/HexTile.h"
#include "core/logging/ZRLog.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

void HexTile::Start()
{
    auto* o = Object();
    if (!o)
        return;
    auto filter = o->GetComponent<engine::MeshFilter>();
    // With a filter present, its mesh replaces the member even when it is null, so a mesh assigned
    // before Start survives only on an object without a filter.
    if (filter)
        mesh = filter->SharedMesh();
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>(std::string(EMPTY_MESH));
        if (filter)
            filter->SetSharedMesh(mesh);
    }
    auto renderer = o->GetComponent<engine::MeshRenderer>();
    if (!renderer)
        return;
    for (const auto& material : renderer->SharedMaterials()) {
        if (!material)
            continue;
        auto texture = material->MainTexture();
        if (texture && texture->WrapMode() != engine::TextureWrapMode::Repeat)
            ZRLog::PrintfWarning("Main texture of " + material->Name() + " should have 'Repeat' wrap mode");
    }
}
