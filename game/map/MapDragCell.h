#pragma once
#include "engine/Component.h"
#include <string_view>

// Marks the placement layer's footprint ring; it has no behaviour of its own.
class MapDragCell final : public engine::Cloneable<MapDragCell> {
public:
    std::string_view TypeName() const override { return "MapDragCell"; }
    bool WantsUpdate() const override { return false; }
};
