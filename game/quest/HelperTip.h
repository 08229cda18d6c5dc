#pragma once
#include "engine/Component.h"
#include <string_view>

// The adviser's tip bubble; for now only its skill tip, which opens the skill dialog in
// the player information window.
class HelperTip final : public engine::Cloneable<HelperTip> {
public:
    void ClickTip();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "HelperTip"; }
    bool WantsUpdate() const override { return false; }
};
