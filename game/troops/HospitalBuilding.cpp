/*
 * Shows the hospital's red or blue lights by the number of wounded, first at set-up and again
 * whenever SetHospitalWoundedLights is called.
 */
#include "game/troops/HospitalBuilding.h"
#include "engine/ReferenceMap.h"
#include "game/troops/HospitalProxy.h"

void HospitalBuilding::SetUp()
{
    BuildingElement::SetUp();
    SetHospitalWoundedLights();
}

void HospitalBuilding::SetHospitalWoundedLights()
{
    auto hospital = HospitalProxy::Instance();
    // Without a hospital model the count is taken as 0, which shows blue.
    const int32_t wounded = hospital ? hospital->getWoundedTroopCount() : 0;
    if (auto blue = blueLights.Get())
        blue->SetActive(wounded < 1);
    if (auto red = redLights.Get())
        red->SetActive(wounded > 0);
}

void HospitalBuilding::RemapReferences(const engine::ReferenceMap& map)
{
    BuildingElement::RemapReferences(map);
    map.Remap(blueLights);
    map.Remap(redLights);
}
