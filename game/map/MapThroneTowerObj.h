#pragma once
#include "game/map/MapRenderObj.h"

namespace engine {
class UILabel;
}
class AllianceBadge;

// A guard tower of the throne: the throne's state with a live countdown (the time to the
// next battle in peace, the holding time in battle) and the king's name and badge.
class MapThroneTowerObj : public MapRenderObj {
public:
    // Every guard tower shows this picture.
    static constexpr std::string_view PICTURE = "Textures/Map/thronetower/attack_tower";

    engine::Weak<engine::Renderer> safeMask;
    // Holds the state text, in peace and in battle alike.
    engine::Weak<engine::SceneObject> peace;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UILabel> lblKingName;
    engine::Weak<AllianceBadge> badge;

    void Awake() override;
    void Show(const std::shared_ptr<ZRClient::MapCellVO>& vo, int32_t moveState) override;
    void Layout() override;
    void DisplayName() override;
    void DisplayPath() override { tilePath.clear(); }
    void DisplayTexture() override;
    void Hide() override;

    // The repeating countdowns (each second) and the switch to the battle look.
    void UpdatePeaceTime();
    void UpdateBattleStatus();
    void UpdateOccupyTime();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "MapThroneTowerObj"; }

private:
    // A cell without its throne record: the open state alone, no countdown.
    void ShowBareState();
};
