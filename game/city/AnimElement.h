#pragma once
#include "engine/Component.h"
#include <cstdint>
#include <string_view>

// The construction animation over a building being built: its big, middle or normal
// variant by building type. The variants and their placing come with the main screen's
// effects; this keeps which type it was started for.
class AnimElement final : public engine::Cloneable<AnimElement> {
public:
    int32_t typeId { 0 };
    void init(int32_t type) { typeId = type; }

    std::string_view TypeName() const override { return "AnimElement"; }
    bool WantsUpdate() const override { return false; }
};
