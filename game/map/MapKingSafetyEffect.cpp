/*
 * Scrolls the effect by raising its material's vertical texture offset with the frame time, one
 * round in about 6.7 seconds.
 */
#include "game/map/MapKingSafetyEffect.h"
#include "engine/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void MapKingSafetyEffect::Update()
{
    auto r = renderer.Get();
    auto material = r ? r->Material() : nullptr;
    if (!material)
        return;
    auto offset = material->MainTextureOffset();
    offset.y += engine::Time::DeltaTime() * SPEED;
    // Taking off a whole 1 looks the same on a repeating texture and keeps the offset small.
    if (offset.y >= 1)
        offset.y -= 1;
    material->SetMainTextureOffset(offset);
}
