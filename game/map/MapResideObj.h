#pragma once
#include "game/map/MapRenderObj.h"

// Troops stationed on a cell; so far only what the cell layers call (its look comes with its own work).
class MapResideObj : public MapRenderObj {
public:
    void DisplayPath() override { tilePath.clear(); }
    void Hide() override;
    std::string_view TypeName() const override { return "MapResideObj"; }
};
