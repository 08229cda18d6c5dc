#pragma once
#include "engine/Component.h"
#include "engine/render/Camera.h"
#include <string_view>

class HexLayer;
class InMapUI;

// The world map's scene object, active while the map is shown; so far its camera, its hex
// layer and its interface holder (the radial menu).
class Map final : public engine::Cloneable<Map> {
public:
    engine::Weak<engine::Camera> mapCamera;
    engine::Weak<HexLayer> hexLayer;
    engine::Weak<InMapUI> mapUI;

    std::string_view TypeName() const override { return "Map"; }
    bool WantsUpdate() const override { return false; }
};
