/*
 * Swaps an object's renderers onto generated fade materials, drives one shared factor into them
 * frame by frame and puts the original materials back. AddHightLight sets the timing, ends the
 * previous highlight and builds three parallel lists through GRenderer. Update then counts frames
 * and writes the factor, until a single flash restores the materials itself or RemoveHightLight
 * ends a loop.
 */
#include "game/hud/effects/FadeInAndOut.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include <string>

void FadeInAndOut::Reset()
{
    g_renderers.clear();
    normalMaterials.clear();
    fadeMaterials.clear();
    g_count = 0;
    g_specularFactor = 0;
}

const std::vector<std::shared_ptr<engine::Renderer>>& FadeInAndOut::GRenderer()
{
    auto object = g_gameObject.Get();
    if (!g_renderers.empty() || !object)
        return g_renderers;
    for (const auto& renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
        const auto normal = renderer->SharedMaterial();
        auto fade = engine::Material::Create(std::string(SHADER));
        // A renderer without a material still gets an entry in all three lists, since SetMaterials
        // pairs renderers and materials by index.
        if (normal) {
            fade->SetMainTexture(normal->MainTexture());
            fade->SetMainTextureOffset(normal->MainTextureOffset());
            fade->SetMainTextureScale(normal->MainTextureScale());
        }
        fadeMaterials.push_back(fade);
        normalMaterials.push_back(normal);
        g_renderers.push_back(renderer);
    }
    return g_renderers;
}

void FadeInAndOut::SetMaterials(const std::vector<std::shared_ptr<engine::Material>>& materials)
{
    for (size_t i = 0; i < g_renderers.size() && i < materials.size(); ++i)
        if (g_renderers[i] && !g_renderers[i]->IsDestroyed())
            g_renderers[i]->SetSharedMaterial(materials[i]);
}

void FadeInAndOut::AddHightLight(const std::shared_ptr<engine::SceneObject>& object, bool looping)
{
    loop = looping;
    g_fadeInTime = looping ? 30 : 10;
    g_fadeOutTime = looping ? 50 : 20;
    // A single flash rises by 0.1 a frame for counts 1 to 9, then falls by 1/9 a frame from count
    // 10 to 19.
    g_fadeInSpeed = 1.f / static_cast<float>(g_fadeInTime);
    g_fadeOutSpeed = 1.f / static_cast<float>(g_fadeOutTime - 1 - g_fadeInTime);
    // The old lists must be emptied either way, because GRenderer returns early while g_renderers
    // holds entries.
    if (g_gameObject.Get())
        RemoveHightLight();
    else
        Reset();
    g_gameObject = object;
    GRenderer();
    SetMaterials(fadeMaterials);
}

void FadeInAndOut::RemoveHightLight()
{
    if (auto object = g_gameObject.Get()) {
        // Needs the lists that Reset clears, so it runs first.
        SetMaterials(normalMaterials);
        if (object->Name() == WATER_TILE_SELECT)
            object->SetActive(false);
        g_gameObject.Reset();
    }
    Reset();
}

void FadeInAndOut::Write()
{
    for (const auto& renderer : g_renderers)
        if (renderer && !renderer->IsDestroyed())
            if (auto material = renderer->SharedMaterial())
                material->SetFloat(std::string(FACTOR), g_specularFactor);
}

void FadeInAndOut::Update()
{
    ++g_count;
    if (g_count < g_fadeInTime)
        g_specularFactor += g_fadeInSpeed;
    else if (g_count < g_fadeOutTime)
        g_specularFactor -= g_fadeOutSpeed;
    if (g_count < g_fadeOutTime) {
        Write();
        return;
    }
    g_count = 0;
    g_specularFactor = 0;
    if (loop)
        return;
    // The lists stay filled here; the next AddHightLight or RemoveHightLight clears them through
    // Reset.
    SetMaterials(normalMaterials);
    g_gameObject.Reset();
}
