#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class HexCell;

// The map's window of displayed cells around the view centre, with the map camera.
class HexLayer final : public engine::Cloneable<HexLayer> {
public:
    // The orthographic map camera, a child of the layer's object.
    engine::Weak<engine::Camera> curCamera;
    // The cells bound to window coordinates, in binding order.
    std::vector<std::shared_ptr<HexCell>> displayList;

    // The first displayed cell whose record is at this local cell; a cell without a record
    // never matches. None for a cell outside the window.
    std::shared_ptr<HexCell> FindCell(int32_t localX, int32_t localY) const;

    std::string_view TypeName() const override { return "HexLayer"; }
    bool WantsUpdate() const override { return false; }
};
