#pragma once
#include "game/map/MapRenderObj.h"

namespace engine {
class UILabel;
}
class AllianceBadge;

// The throne's castle in the middle of a kingdom: "coming soon" before the contest is
// launched, the time to the next battle in peace, the holding time in battle, the king's
// name and badge, and the scrolling safety effect.
class MapKingCastleObj : public MapRenderObj {
public:
    // The root's name: the hex layer takes a tap on anything under "king" as a tap on the throne.
    static constexpr std::string_view NAME = "king";
    static constexpr std::string_view PICTURE = "Textures/Map/king";

    engine::Weak<engine::Renderer> safeMask;
    // The state group.
    engine::Weak<engine::SceneObject> peace;
    engine::Weak<engine::SceneObject> tip;
    // State text and countdown.
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UILabel> lblKingName;
    engine::Weak<AllianceBadge> badge;
    engine::Weak<engine::SceneObject> kingSafetyEffect;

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
    std::string_view TypeName() const override { return "MapKingCastleObj"; }

private:
    // A cell without its throne record: the open state alone, no countdown.
    void ShowBareState();
};
