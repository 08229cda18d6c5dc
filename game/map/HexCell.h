#pragma once
#include "core/map/MapCoord.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <limits>
#include <memory>
#include <string_view>

class HexCellBaseLayer;
class HexCellDataLayer;
class HexCellFogLayer;
namespace ZRClient {
class MapCellVO;
}

// One displayed cell of the map: the world coordinate it is bound to, the cell record it
// shows, and its three layers (terrain, object, fog). The hex layer binds and re-binds it
// as the view moves and refreshes it in two stages.
class HexCell final : public engine::Component {
public:
    // The coordinate of a cell bound to none.
    static constexpr int32_t NO_COORD = std::numeric_limits<int32_t>::max();

    engine::Weak<HexCellBaseLayer> baseLayer;
    engine::Weak<HexCellDataLayer> dataLayer;
    engine::Weak<HexCellFogLayer> fogLayer;
    std::shared_ptr<ZRClient::MapCellVO> vo;
    MapCoord worldCoord { NO_COORD, NO_COORD };

    const std::shared_ptr<ZRClient::MapCellVO>& VO() const { return vo; }
    const MapCoord& WorldCoord() const { return worldCoord; }

    // The terrain tile's object, made on first use; the selection marker sits on it.
    std::shared_ptr<engine::SceneObject> tile() const;
    // The record's object is lifted while the cell is selected.
    bool needMove() const;

    // Terrain, then fog or none.
    void ShowBaseAndFogLayer();
    void ShowDataLayer();
    void Move(int32_t state, float time, float height);
    void SetMonsterState(int32_t startX, int32_t startY, int32_t state);
    void setMonsterProgress();

    std::string_view TypeName() const override { return "HexCell"; }
    bool WantsUpdate() const override { return false; }
};
