/*
 * Adds a weakly held animation object to the base building. SetUp hides it, and it stays hidden
 * until showTrainAnimator is called. Without an animation the overrides do no more than their base
 * and the show and hide calls do nothing.
 */
#include "game/city/TrainingBuilding.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISprite.h"

void TrainingBuilding::SetUp()
{
    BuildingElement::SetUp();
    hideTrainAnimator();
}

void TrainingBuilding::UpdateColor(engine::Color color)
{
    BuildingElement::UpdateColor(color);
    auto animation = trainAnimator.Get();
    if (!animation)
        return;
    animation->Visit(true, [&](const engine::SceneObject& o) {
        // An object with a renderer is tinted through its material, and its sprite is then left
        // alone even if the renderer has no material.
        if (auto renderer = o.GetComponent<engine::Renderer>()) {
            if (auto material = renderer->Material())
                material->SetColor(color);
        } else if (auto sprite = o.GetComponent<engine::UISprite>()) {
            sprite->SetColor(color);
        }
        return true;
    });
}

void TrainingBuilding::showTrainAnimator()
{
    if (auto animation = trainAnimator.Get())
        animation->SetActive(true);
}

void TrainingBuilding::hideTrainAnimator()
{
    if (auto animation = trainAnimator.Get())
        animation->SetActive(false);
}

void TrainingBuilding::RemapReferences(const engine::ReferenceMap& map)
{
    BuildingElement::RemapReferences(map);
    map.Remap(trainAnimator);
}
