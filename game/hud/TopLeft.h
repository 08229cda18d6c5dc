#pragma once
#include "engine/Component.h"
#include <string_view>

// The HUD's top-left anchor; it has no behaviour of its own.
class TopLeft final : public engine::Cloneable<TopLeft> {
public:
    std::string_view TypeName() const override { return "TopLeft"; }
    bool WantsUpdate() const override { return false; }
};
