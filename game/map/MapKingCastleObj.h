#pragma once
#include "game/map/MapThroneObj.h"

// The throne's castle in the middle of a kingdom: "coming soon" before the contest is
// launched, the time to the next battle in peace, the holding time in battle, the king's
// name and badge, and the scrolling safety effect.
class MapKingCastleObj : public MapThroneObj {
public:
    // The root's name: the hex layer takes a tap on anything under "king" as a tap on the throne.
    static constexpr std::string_view NAME = "king";
    static constexpr std::string_view PICTURE = "Textures/Map/king";

    engine::Weak<engine::SceneObject> tip;
    // The state text; lblTime holds the countdown.
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::SceneObject> kingSafetyEffect;

    MapKingCastleObj();

    void Show(const std::shared_ptr<ZRClient::MapCellVO>& vo, int32_t moveState) override;

    // The countdowns and the switch to the battle look.
    void UpdatePeaceTime() override;
    void UpdateBattleStatus() override;
    void UpdateOccupyTime() override;

    std::string_view TypeName() const override { return "MapKingCastleObj"; }

private:
    // A cell without its throne record: the open state alone, no countdown.
    void ShowBareState();
};
