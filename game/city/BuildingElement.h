#pragma once
#include "game/city/BaseBuilding.h"
#include <string_view>

// A building view in a numbered slot: the base view with its level label and upgrade mark.
class BuildingElement : public engine::Cloneable<BuildingElement, BaseBuilding> {
public:
    static constexpr int RTL_LEVEL_SPACING = -6;
    static constexpr engine::Vector3 LEVEL_ROTATION { 36, -55, -41 };

    engine::Weak<engine::UILabel> lblLevel;
    engine::Weak<engine::SceneObject> upgradeIco;

    void UpdateStatus(int32_t level, ZRClient::BuildingState state) override;
    void ShowUpgrade(bool show) override;

    std::string_view TypeName() const override { return "BuildingElement"; }
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;
};
