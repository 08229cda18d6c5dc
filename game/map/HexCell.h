#pragma once
#include "core/map/MapCoord.h"
#include "engine/Component.h"
#include <limits>
#include <memory>
#include <string_view>

namespace ZRClient {
class MapCellVO;
}

// One displayed cell of the map: the world coordinate it is bound to and the cell record
// it shows. The hex layer binds and re-binds it as the view moves.
class HexCell final : public engine::Cloneable<HexCell> {
public:
    // The coordinate of a cell bound to none.
    static constexpr int32_t NO_COORD = std::numeric_limits<int32_t>::max();

    const std::shared_ptr<ZRClient::MapCellVO>& VO() const { return vo; }
    const MapCoord& WorldCoord() const { return worldCoord; }

    std::shared_ptr<ZRClient::MapCellVO> vo;
    MapCoord worldCoord { NO_COORD, NO_COORD };

    std::string_view TypeName() const override { return "HexCell"; }
    bool WantsUpdate() const override { return false; }
};
