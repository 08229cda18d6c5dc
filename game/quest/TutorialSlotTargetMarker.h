#pragma once
#include "game/quest/TutorialHighlightTargetMarker.h"
#include <cstdint>

// Marks a city slot or a map cell by the id given to it. The slot's "PreClick" is the
// tutorial's press click (it only shields the tap from the abort check), its
// "ClickSlot" the tutorial's click; "ClickSlotCenter" is not taken.
class TutorialSlotTargetMarker : public engine::Cloneable<TutorialSlotTargetMarker, TutorialHighlightTargetMarker> {
public:
    void PreClick() { RaiseTutorialClick(true); }
    void ClickSlot(int32_t) { RaiseTutorialClick(false); }

    std::string_view TypeName() const override { return "TutorialSlotTargetMarker"; }
    const engine::MethodTable& Methods() const override;
};
