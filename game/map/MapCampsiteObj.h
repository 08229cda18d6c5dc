#pragma once
#include "game/map/MapRenderObj.h"

// A camp or an alliance camp; so far only what the cell layers call (its look comes with its own work).
class MapCampsiteObj : public MapRenderObj {
public:
    void DisplayPath() override { tilePath.clear(); }
    void Hide() override;
    std::string_view TypeName() const override { return "MapCampsiteObj"; }
};
