#pragma once
#include "game/city/BuildingElement.h"
#include <string_view>

// A training building: its training animation shows while it trains troops.
class TrainingBuilding final : public engine::Cloneable<TrainingBuilding, BuildingElement> {
public:
    engine::Weak<engine::SceneObject> trainAnimator;

    // The base tint, then the animation and everything under it.
    void UpdateColor(engine::Color color) override;
    void showTrainAnimator();
    void hideTrainAnimator();

    std::string_view TypeName() const override { return "TrainingBuilding"; }
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;
};
