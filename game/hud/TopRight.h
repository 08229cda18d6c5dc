#pragma once
#include "engine/Component.h"
#include <string_view>

// The HUD's top-right anchor; it has no behaviour of its own.
class TopRight final : public engine::Cloneable<TopRight> {
public:
    std::string_view TypeName() const override { return "TopRight"; }
    bool WantsUpdate() const override { return false; }
};
