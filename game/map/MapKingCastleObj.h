#pragma once
#include "game/map/MapRenderObj.h"

// The throne's castle; so far only what the cell layers call (its look comes with its own work).
class MapKingCastleObj : public MapRenderObj {
public:
    void DisplayPath() override { tilePath.clear(); }
    void Hide() override;
    std::string_view TypeName() const override { return "MapKingCastleObj"; }
};
