/*
 * Names the marker by the area and building type of its slot, after the base Refresh, whose ID
 * stays for an empty slot.
 */
#include "game/quest/TutorialCitySlotTargetMarker.h"
#include "engine/SceneObject.h"
#include "game/city/BaseBuilding.h"
#include "game/city/Slot.h"
#include <fmt/format.h>

void TutorialCitySlotTargetMarker::Refresh()
{
    TutorialSlotTargetMarker::Refresh();
    auto* o = Object();
    auto slot = o ? o->GetComponentInParent<Slot>() : nullptr;
    auto building = slot ? slot->Building() : nullptr;
    // An empty slot has no building type to name.
    if (!building)
        return;
    // Slot 99 still counts as town, slot 100 as field.
    ID = fmt::format("CitySlot_{0}_{1}", slot->Id() < 100 ? "town" : "field", building->type_id);
}
