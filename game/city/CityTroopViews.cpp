/*
 * Ties the city to views in the scene: the drill grounds' troops component is picked up when that
 * building's view is handed in and refreshed on later requests, while hospital views are looked up
 * afresh each time.
 */
#include "content/tables/BuildingConstants.h"
#include "game/city/BaseBuilding.h"
#include "game/city/City.h"
#include "game/troops/DrillgroundsTroops.h"
#include "game/troops/HospitalBuilding.h"

void City::UpdateDrillGroundTroops()
{
    if (auto troops = drillgroundsTroops.Get())
        troops->delayUpdateTroops();
}

void City::TakeDrillGroundTroops(const BaseBuilding& view)
{
    auto* object = view.Object();
    if (view.type_id != static_cast<int32_t>(BuildingConstants::DRILLGROUNDS) || !object)
        return;
    // A view without the component leaves the one taken earlier in place.
    if (auto troops = object->GetComponentInChildren<DrillgroundsTroops>(true))
        drillgroundsTroops = troops;
}

// The first visible slot holding a hospital view.
void City::UpdateHospitalLights()
{
    for (const auto& slot : Slots()) {
        auto view = slot ? ViewOf(*slot) : nullptr;
        if (!view || view->type_id != static_cast<int32_t>(BuildingConstants::HOSPITAL))
            continue;
        if (auto hospital = std::dynamic_pointer_cast<HospitalBuilding>(view))
            hospital->SetHospitalWoundedLights();
        return;
    }
}
