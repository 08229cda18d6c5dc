#pragma once
#include "game/quest/TutorialHighlightTargetMarker.h"

// On an item of the radial menu: "CircleMenu_" and the name of the position object two levels up.
class TutorialCircleMenuItemMarker final : public engine::Cloneable<TutorialCircleMenuItemMarker, TutorialHighlightTargetMarker> {
public:
    void Refresh() override;
    std::string_view TypeName() const override { return "TutorialCircleMenuItemMarker"; }
};
