#pragma once
#include "game/map/MapRenderObj.h"

// An alliance building; so far only what the cell layers call (its look comes with its own work).
class MapBuildingObj : public MapRenderObj {
public:
    void DisplayPath() override { tilePath.clear(); }
    void Hide() override;
    std::string_view TypeName() const override { return "MapBuildingObj"; }
};
