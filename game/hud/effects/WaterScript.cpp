/*
 * Takes the material from the neighbouring renderer at start, then moves two texture offsets by
 * speed times frame time while playing, with or without a material.
 */
#include "game/hud/effects/WaterScript.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include <cmath>

namespace {

float Wrap(float v)
{
    // One step per call, not a modulo: 1.2 becomes 0.2, 2.5 becomes 1.5, and exactly 1 stays.
    if (std::fabs(v) > 1)
        v += v > 0 ? -1.f : 1.f;
    return v;
}

engine::Vector2 Wrap(engine::Vector2 v) { return { Wrap(v.x), Wrap(v.y) }; }

}

void WaterScript::Start()
{
    auto* object = Object();
    auto renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    material = renderer ? renderer->Material() : nullptr;
    if (material && material->Shader())
        material->Shader()->SetMaximumLOD(SHADER_LOD);
}

void WaterScript::Update()
{
    if (!isPlay)
        return;
    const float dt = engine::Time::DeltaTime();
    offset1 = Wrap(offset1 + scrollSpeed1 * dt);
    offset2 = Wrap(offset2 + scrollSpeed2 * dt);
    if (!material)
        return;
    material->SetTextureOffset("_BumpMap1", offset1);
    material->SetTextureOffset("_BumpMap2", offset2);
}
