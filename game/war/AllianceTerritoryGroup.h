#pragma once
#include "engine/SceneObject.h"
#include "game/war/AllianceTerritoryVO.h"
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UITexture;
}

// One alliance building's row in the territory dialog (the city, the resource tower, a
// flag): locked with its warning, or its place button, or where it stands with its
// defence value, counting up each second while it is being built.
class AllianceTerritoryGroup final : public engine::Cloneable<AllianceTerritoryGroup> {
public:
    static constexpr std::string_view DEFEND_TIMER = "updateDefendValue";

    engine::Weak<engine::UILabel> lblTitle, lblWarning, lblBuildingStatus, lblCityDefenseValue, lblCoord, lblPlace;
    // Optional.
    engine::Weak<engine::UILabel> lblViewFucntion;
    engine::Weak<engine::UITexture> imgCity;
    // Optional: the tower's status mark.
    engine::Weak<engine::UITexture> towerSickle;
    engine::Weak<engine::SceneObject> warning, place, havaPlace, noPlace;
    // Optional.
    engine::Weak<engine::SceneObject> flags;
    engine::Weak<engine::UIButton> btnPlace, btnInfo;
    AllianceTerritoryVO territory;
    ZRClient::AllianceBuildingPtr building;

    void SetData(const AllianceTerritoryVO& shown, const ZRClient::AllianceBuildingPtr& vo);
    void updateDefendValue();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceTerritoryGroup"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void SetPictureGray(bool gray);
    void ShowDefendValue();
};
