#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <memory>

class MapTileObj;
namespace ZRClient {
class MapCellVO;
}

// A cell's terrain tile.
class HexCellBaseLayer final : public engine::Component {
public:
    static constexpr std::string_view TILE = "baseTile";
    engine::Weak<MapTileObj> _tile;

    // Created on first use; null when the pool has no tile.
    std::shared_ptr<MapTileObj> tile();
    void Show(const std::shared_ptr<ZRClient::MapCellVO>& record);

    std::string_view TypeName() const override { return "HexCellBaseLayer"; }
    bool WantsUpdate() const override { return false; }
};
