/*
 * Shows one picture stage of a building made of sprites. Awake gathers the sprite renderers below
 * the object, and ShowLevel and UpdateColor walk that list; the stage lists merely say which names
 * belong to a stage.
 */
#include "game/city/BaseSlot.h"
#include "content/resources/ResourceManager.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include <algorithm>

void BaseSlot::Awake()
{
    rendererList.clear();
    if (auto* object = Object())
        for (const auto& r : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
            rendererList.emplace_back(r);
}

const std::vector<engine::Weak<engine::SpriteRenderer>>* BaseSlot::Stage(int32_t stage) const
{
    switch (stage) {
    case 1:
        return &level1;
    case 2:
        return &level2;
    case 3:
        return &level3;
    case 4:
        return &level4;
    default:
        // With no stage, ShowLevel hides the whole set.
        return nullptr;
    }
}

void BaseSlot::ShowLevel(int32_t level)
{
    const auto* stage = Stage(ResourceManager::Instance().GetCityBuildingTextureIndexByLevel(level));
    for (const auto& weak : rendererList) {
        auto renderer = weak.Get();
        auto* object = renderer ? renderer->Object() : nullptr;
        if (!object)
            continue;
        // Sprites are matched by object name, not by identity, so one that shares its name with a
        // sprite of the chosen stage is shown too.
        const bool shown = stage && std::any_of(stage->begin(), stage->end(), [&](const auto& s) {
            auto r = s.Get();
            return r && r->Object() && r->Object()->Name() == object->Name();
        });
        object->SetActive(shown);
    }
}

void BaseSlot::UpdateColor(engine::Color color)
{
    for (const auto& weak : rendererList)
        if (auto renderer = weak.Get())
            if (auto material = renderer->Material())
                material->SetColor(color);
}
