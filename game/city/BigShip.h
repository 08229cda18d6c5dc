#pragma once
#include "game/city/SpecialBuilding.h"
#include <string_view>

// The big ship at the city's quay; its tap highlight loops until its menu closes.
class BigShip final : public engine::Cloneable<BigShip, SpecialBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/Building/bigShip/bigShip";

    std::string_view TypeName() const override { return "BigShip"; }

protected:
    void SetUp() override;
};
