#pragma once
#include "engine/Component.h"
#include "game/city/HandlerList.h"
#include <cstdint>
#include <string_view>

// Marks a city slot for the tutorial: the slot's "PreClick" is the tutorial's press and
// its "ClickSlot" the tutorial's click.
class TutorialSlotTargetMarker final : public engine::Cloneable<TutorialSlotTargetMarker> {
public:
    HandlerList<> OnTutorialPress;
    HandlerList<> OnTutorialClick;

    TutorialSlotTargetMarker() = default;
    // A copy has no listeners.
    TutorialSlotTargetMarker(const TutorialSlotTargetMarker& other) : Cloneable(other) { }

    void PreClick() { OnTutorialPress.Raise(); }
    void ClickSlot(int32_t) { OnTutorialClick.Raise(); }

    std::string_view TypeName() const override { return "TutorialSlotTargetMarker"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
};
