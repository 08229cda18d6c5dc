#pragma once
#include "engine/Component.h"
#include <cstdint>
#include <string_view>

// The local cell a minimap marker stands for.
class MapPos final : public engine::Cloneable<MapPos> {
public:
    int32_t x { 0 };
    int32_t y { 0 };

    std::string_view TypeName() const override { return "MapPos"; }
    bool WantsUpdate() const override { return false; }
};
