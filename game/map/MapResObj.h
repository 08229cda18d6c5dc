#pragma once
#include "game/map/MapDataObj.h"

// A resource field; so far only what the cell layers call (its look comes with its own work).
class MapResObj : public MapDataObj {
public:
    void DisplayPath() override { tilePath.clear(); }
    void Hide() override;
    std::string_view TypeName() const override { return "MapResObj"; }
};
