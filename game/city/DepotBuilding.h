#pragma once
#include "game/city/BuildingElement.h"
#include <string_view>

// The depot: its protection effect shows while the city's depot protection runs.
class DepotBuilding final : public engine::Cloneable<DepotBuilding, BuildingElement> {
public:
    engine::Weak<engine::SceneObject> safetyEffect;

    void UpdateColor(engine::Color color) override;
    void UpdateCityState() override;

    std::string_view TypeName() const override { return "DepotBuilding"; }
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;
};
