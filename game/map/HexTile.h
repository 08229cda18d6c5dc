#pragma once
#include "engine/Component.h"
#include <memory>

namespace engine {
class Mesh;
}

// A tiled mesh of the map: at start it makes sure it has a mesh and warns about a main
// texture that would not tile.
class HexTile final : public engine::Component {
public:
    static constexpr std::string_view EMPTY_MESH = "Curve Line Mesh";
    std::shared_ptr<engine::Mesh> mesh;

    void Start() override;
    void RebuildMesh() { }

    std::string_view TypeName() const override { return "HexTile"; }
    bool WantsUpdate() const override { return false; }
};
