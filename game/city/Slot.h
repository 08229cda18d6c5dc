#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string_view>

class BaseBuilding;
class FadeInAndOut;

// A numbered building slot of the city: it holds one view, highlights it when tapped and
// reports the tap upward ("PreClick", then "ClickSlot" or "ClickSlotCenter").
class Slot final : public engine::Cloneable<Slot> {
public:
    // The id of a slot object whose name is no integer.
    static constexpr int32_t NO_ID = -100;
    static constexpr int32_t WALLS_SLOT = 1;
    static constexpr int32_t LAYER_FIXED_SLOT = 7;

    engine::Weak<BaseBuilding> _building;
    std::shared_ptr<FadeInAndOut> hitEffect;
    bool isHitted { false };

    Slot() = default;
    // A copy holds no view and no highlight of its own.
    Slot(const Slot& other) : Cloneable(other) { }

    // The object's name read as a decimal integer, NO_ID otherwise.
    int32_t Id() const;
    std::shared_ptr<BaseBuilding> Building() const { return _building.Get(); }
    bool Visible() const;
    void SetVisible(bool visible);
    // A view is present and it is the empty plot.
    bool isGround() const;

    void AddBuilding(const std::shared_ptr<BaseBuilding>& view, bool resetPosition);
    // Destroys every child at once, not at the end of the frame.
    void RemoveBuilding();
    // A building's highlight loops and reports at once; ground flashes once and reports
    // when the flash is over.
    void AddHitEffect(const std::shared_ptr<engine::SceneObject>& object, bool isCenter);
    void RemoveHightLight();
    // The ground of slot 7 is drawn above its neighbours.
    static void fixLayer(int32_t slotId, const std::shared_ptr<BaseBuilding>& view);

    std::string_view TypeName() const override { return "Slot"; }
    void LateUpdate() override;

private:
    FadeInAndOut& Highlight();
    bool HoldsBuilding() const;
};
