/*
 * Records the particle values in Awake and writes scaled ones in Start, always from the recorded
 * values. The two passes share one flat list without keys, so they must visit the same systems in
 * the same order, inactive ones included.
 */
#include "game/hud/effects/ScaleParticles.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"

void ScaleParticles::Awake()
{
    initialSizes.clear();
    auto* object = Object();
    if (!object)
        return;
    for (const auto& system : object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        initialSizes.push_back(system->StartSize());
        if (auto renderer = system->Object()->GetComponent<engine::ParticleSystemRenderer>()) {
            initialSizes.push_back(renderer->LengthScale());
            initialSizes.push_back(renderer->VelocityScale());
        }
    }
}

void ScaleParticles::Start()
{
    auto* object = Object();
    if (!object)
        return;
    const engine::Vector3 scale { ScaleSize, ScaleSize, ScaleSize };
    object->SetLocalScale(scale);
    // The length of a vector with three equal parts is about 1.73 times one part: ScaleSize 1
    // multiplies the values by 1.73, ScaleSize 2 by 3.46.
    const float m = scale.Magnitude();
    size_t i = 0;
    // Takes the next recorded value; false once the list is used up, which leaves the remaining
    // values untouched.
    const auto next = [&](float& out) {
        if (i >= initialSizes.size())
            return false;
        out = initialSizes[i++] * m;
        return true;
    };
    for (const auto& system : object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        float v = 0;
        if (!next(v))
            return;
        system->SetStartSize(v);
        if (auto renderer = system->Object()->GetComponent<engine::ParticleSystemRenderer>()) {
            if (next(v))
                renderer->SetLengthScale(v);
            if (next(v))
                renderer->SetVelocityScale(v);
        }
    }
}
