/*
 * Keeps the depot's extra effect in step with the building: hidden at set-up, tinted with it, and
 * switched with the city's protection on each state update.
 */
#include "game/city/DepotBuilding.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"

void DepotBuilding::SetUp()
{
    BuildingElement::SetUp();
    if (auto effect = safetyEffect.Get())
        effect->SetActive(false);
}

void DepotBuilding::UpdateColor(engine::Color color)
{
    BuildingElement::UpdateColor(color);
    if (auto effect = safetyEffect.Get())
        if (auto texture = effect->GetComponent<engine::UITexture>())
            texture->SetColor(color);
}

void DepotBuilding::UpdateCityState()
{
    auto effect = safetyEffect.Get();
    if (!effect)
        return;
    auto city = CityProxy::Instance();
    // Without a city proxy the effect goes off, so a missing city reads the same as no protection.
    effect->SetActive(city && city->HaveDepotProtection());
}

void DepotBuilding::RemapReferences(const engine::ReferenceMap& map)
{
    BuildingElement::RemapReferences(map);
    map.Remap(safetyEffect);
}
