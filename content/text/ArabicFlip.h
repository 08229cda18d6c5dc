#pragma once
#include "engine/Component.h"

// Mirrors its object horizontally when the game language is written right to left.
class ArabicFlip final : public engine::Cloneable<ArabicFlip> {
public:
    void Start() override;
    std::string_view TypeName() const override { return "ArabicFlip"; }
    bool WantsUpdate() const override { return false; }
};
