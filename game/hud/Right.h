#pragma once
#include "engine/Component.h"
#include <string_view>

// The HUD's right anchor; it has no behaviour of its own.
class Right final : public engine::Cloneable<Right> {
public:
    std::string_view TypeName() const override { return "Right"; }
    bool WantsUpdate() const override { return false; }
};
