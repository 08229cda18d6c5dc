#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <memory>

class MapFogObj;
namespace ZRClient {
class MapCellVO;
}

// A cell's fog tile. Fog already shown stays as it is, whatever record comes next.
class HexCellFogLayer final : public engine::Component {
public:
    static constexpr std::string_view TILE = "fogTile";
    engine::Weak<MapFogObj> _tile;
    std::shared_ptr<ZRClient::MapCellVO> vo;
    bool isShow { false };

    std::shared_ptr<MapFogObj> tile();
    void Show(const std::shared_ptr<ZRClient::MapCellVO>& record);
    void Hide();

    std::string_view TypeName() const override { return "HexCellFogLayer"; }
    bool WantsUpdate() const override { return false; }
};
