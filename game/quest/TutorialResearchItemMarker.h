#pragma once
#include "game/quest/TutorialHighlightTargetMarker.h"

// Inside a research node: "ResearchItem_" and the name of the node's object, its research id.
class TutorialResearchItemMarker final : public engine::Cloneable<TutorialResearchItemMarker, TutorialHighlightTargetMarker> {
public:
    void Refresh() override;
    std::string_view TypeName() const override { return "TutorialResearchItemMarker"; }
};
