#pragma once
#include "game/map/MapRenderObj.h"

class DepthAdjust;

// The trees or stones of an empty cell; other decoration ids show nothing.
class MapDecoObj final : public MapRenderObj {
public:
    static constexpr std::string_view PATH_ROOT = "Textures/Map/tile/deco/";
    engine::Weak<DepthAdjust> storeDepth;

    // Trees 31-51 and 58-77 (stones among them) are drawn.
    static bool IsShown(int32_t dectype) { return (dectype >= 31 && dectype <= 51) || (dectype >= 58 && dectype <= 77); }

    void Display() override;
    void Layout() override;
    void DisplayName() override;
    void DisplayPath() override;
    void DisplayTexture() override;
    void Hide() override;
    std::string_view TypeName() const override { return "MapDecoObj"; }
};
