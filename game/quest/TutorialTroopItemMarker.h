#pragma once
#include "game/quest/TutorialHighlightTargetMarker.h"

// On a row of the troop list: "TroopItem_" and the type id of the row's troop.
class TutorialTroopItemMarker final : public engine::Cloneable<TutorialTroopItemMarker, TutorialHighlightTargetMarker> {
public:
    void Refresh() override;
    std::string_view TypeName() const override { return "TutorialTroopItemMarker"; }
};
