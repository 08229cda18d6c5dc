#pragma once
#include "game/map/MapRenderObj.h"

// Troops stationed on a cell: one flat tile with the cell's atlas picture, no path.
class MapResideObj : public MapRenderObj {
public:
    void LayoutWithMove() override;
    void DisplayPath() override { tilePath.clear(); }
    void DisplayTexture() override;
    void Hide() override;
    std::string_view TypeName() const override { return "MapResideObj"; }
};
