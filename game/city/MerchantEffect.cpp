/*
 * Animates the glow from one timer, lerpTime, which Update raises by the frame time and returns to
 * 0 on reaching 1. Awake gathers the mesh renderers beforehand; the two flags then choose whether
 * the timer drives their alpha, the object's x and z scale, or both.
 */
#include "game/city/MerchantEffect.h"
#include "engine/Application.h"
#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include <cmath>

namespace {

// Runs 0 -> length -> 0 as t runs 0 -> 2 length.
float PingPong(float t, float length)
{
    // A zero length would make fmod return NaN.
    if (length <= 0)
        return 0;
    const float m = std::fmod(std::fabs(t), 2 * length);
    // With length 0.5, t of 0.25, 0.5 and 0.75 gives 0.25, 0.5 and 0.25.
    return length - std::fabs(m - length);
}

}

void MerchantEffect::Awake()
{
    meshRenderers.clear();
    if (auto* object = Object())
        for (const auto& renderer : object->GetComponentsInChildren<engine::MeshRenderer>(true))
            meshRenderers.emplace_back(renderer);
}

void MerchantEffect::Update()
{
    auto* object = Object();
    if (!object || (!isFlash && !isScale))
        return;
    if (isFlash) {
        const float alpha = 0.5f + PingPong(lerpTime, 0.5f);
        for (const auto& weak : meshRenderers) {
            auto renderer = weak.Get();
            auto materials = renderer ? renderer->Materials() : std::vector<std::shared_ptr<engine::Material>> {};
            if (materials.empty() || !materials.front())
                continue;
            // The first material's colour goes to all of the renderer's materials, replacing their
            // own.
            auto colour = materials.front()->GetColor();
            colour.a = alpha;
            for (const auto& material : materials)
                if (material)
                    material->SetColor(colour);
        }
    }
    if (isScale) {
        auto scale = object->LocalScale();
        scale.x = scale.z = engine::Mathf::Lerp(0.1f, 1, lerpTime);
        object->SetLocalScale(scale);
    }
    lerpTime = engine::Mathf::Clamp01(lerpTime + engine::Time::DeltaTime());
    // Any overshoot is dropped, so each cycle starts at exactly 0.
    if (lerpTime >= 1)
        lerpTime = 0;
}
