#pragma once
#include "game/city/SpecialBuilding.h"
#include <string_view>

// The rune shrine; its tap highlight loops until its dialog opens.
class BuildingGoddess final : public engine::Cloneable<BuildingGoddess, SpecialBuilding> {
public:
    std::string_view TypeName() const override { return "BuildingGoddess"; }
};
