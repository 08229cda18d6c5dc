#pragma once
#include "game/city/SpecialBuilding.h"
#include <string_view>

// The windmill: a tap opens the city's income breakdown.
class WindmillBuilding final : public engine::Cloneable<WindmillBuilding, SpecialBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/Building/windmill/windmill";

    void OpenDialog() override;
    std::string_view TypeName() const override { return "WindmillBuilding"; }

protected:
    void SetUp() override;
};
