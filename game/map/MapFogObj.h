#pragma once
#include "game/map/MapRenderObj.h"

// The fog over a cell that is not in view.
class MapFogObj final : public MapRenderObj {
public:
    static constexpr std::string_view PATH = "Textures/Map/tile/fog/fog_-1";
    void DisplayPath() override { tilePath = PATH; }
    void Hide() override;
    std::string_view TypeName() const override { return "MapFogObj"; }
};
