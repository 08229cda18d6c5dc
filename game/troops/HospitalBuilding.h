#pragma once
#include "game/city/BuildingElement.h"
#include <string_view>

// The hospital's view: red lights while anybody lies wounded, blue ones otherwise.
class HospitalBuilding final : public engine::Cloneable<HospitalBuilding, BuildingElement> {
public:
    engine::Weak<engine::SceneObject> blueLights, redLights;

    // Exactly one of the two shows, by the hospital model's wounded count.
    void SetHospitalWoundedLights();

    std::string_view TypeName() const override { return "HospitalBuilding"; }
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;
};
