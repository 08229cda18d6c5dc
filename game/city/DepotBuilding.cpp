#include "game/city/DepotBuilding.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include <algorithm>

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
    const bool protectedNow = city && std::find(city->City.states.begin(), city->City.states.end(), DEPOT_PROTECT) != city->City.states.end();
    effect->SetActive(protectedNow);
}

void DepotBuilding::RemapReferences(const engine::ReferenceMap& map)
{
    BuildingElement::RemapReferences(map);
    map.Remap(safetyEffect);
}
