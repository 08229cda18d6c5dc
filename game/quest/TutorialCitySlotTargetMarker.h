#pragma once
#include "game/quest/TutorialSlotTargetMarker.h"

// On a city slot named by its number: "CitySlot_town_" (below slot 100) or
// "CitySlot_field_", then the type id of the slot's building.
class TutorialCitySlotTargetMarker final : public engine::Cloneable<TutorialCitySlotTargetMarker, TutorialSlotTargetMarker> {
public:
    void Refresh() override;
    std::string_view TypeName() const override { return "TutorialCitySlotTargetMarker"; }
};
