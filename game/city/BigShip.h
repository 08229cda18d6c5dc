#pragma once
#include "game/city/SpecialBuilding.h"
#include <string_view>

// The big ship at the city's quay; its tap highlight loops until its menu closes.
class BigShip final : public engine::Cloneable<BigShip, SpecialBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/Building/bigShip/bigShip";

    // The glow shown while the ship has something to claim.
    engine::Weak<engine::SceneObject> effectGO;

    std::string_view TypeName() const override { return "BigShip"; }
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;
};
