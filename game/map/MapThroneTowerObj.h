#pragma once
#include "game/map/MapRenderObj.h"

// A tower of the throne; so far only what the cell layers call (its look comes with its own work).
class MapThroneTowerObj : public MapRenderObj {
public:
    void DisplayPath() override { tilePath.clear(); }
    void Hide() override;
    std::string_view TypeName() const override { return "MapThroneTowerObj"; }
};
