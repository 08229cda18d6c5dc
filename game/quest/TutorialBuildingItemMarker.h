#pragma once
#include "game/quest/TutorialHighlightTargetMarker.h"

// On a row of the build list: "BuildListItem_" and the type name of the row's building.
class TutorialBuildingItemMarker final : public engine::Cloneable<TutorialBuildingItemMarker, TutorialHighlightTargetMarker> {
public:
    void Refresh() override;
    std::string_view TypeName() const override { return "TutorialBuildingItemMarker"; }
};
