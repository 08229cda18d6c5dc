#pragma once
#include "game/map/MapThroneObj.h"

// A guard tower of the throne: the throne's state with a live countdown (the time to the
// next battle in peace, the holding time in battle) and the king's name and badge.
class MapThroneTowerObj : public MapThroneObj {
public:
    // Every guard tower shows this picture.
    static constexpr std::string_view PICTURE = "Textures/Map/thronetower/attack_tower";

    MapThroneTowerObj();

    void Show(const std::shared_ptr<ZRClient::MapCellVO>& vo, int32_t moveState) override;
    void Hide() override;

    // The countdowns and the switch to the battle look.
    void UpdatePeaceTime() override;
    void UpdateBattleStatus() override;
    void UpdateOccupyTime() override;

    std::string_view TypeName() const override { return "MapThroneTowerObj"; }

private:
    // A cell without its throne record: the open state alone, no countdown.
    void ShowBareState();
};
