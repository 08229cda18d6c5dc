#pragma once
#include "engine/Component.h"
#include <cstdint>
#include <string_view>

// The flag over a locked field area: a tap asks the city to unlock the area.
class UnlockFlag final : public engine::Cloneable<UnlockFlag> {
public:
    // The field area's number.
    int32_t index { 0 };

    // "OnUnLockSlots" with the area's number up to the city, which must receive it.
    void OnClick();

    std::string_view TypeName() const override { return "UnlockFlag"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
};
