#pragma once
#include "engine/Component.h"
#include <string>
#include <string_view>

// Names its object as a target the tutorial may highlight.
class TutorialHighlightTargetMarker final : public engine::Cloneable<TutorialHighlightTargetMarker> {
public:
    std::string ID;

    std::string_view TypeName() const override { return "TutorialHighlightTargetMarker"; }
    bool WantsUpdate() const override { return false; }
};
