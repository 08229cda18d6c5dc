#pragma once
#include "content/tables/CostRecords.h"
#include "core/records/ZRClientVO.h"
#include "game/march/MapViewPoint.h"
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ZRClient {
struct MonsterVO;

// The fog tower the build dialog offers on a cell: the player's towers, the target, and the
// tower's numbers with the player's bonuses of the moment it was made.
struct MapTowerVO : ZRClientVO {
    // The player's own tower view points.
    std::vector<MapViewPointPtr> listTower;
    // The target cell, local.
    std::array<int32_t, 2> pos { 0, 0 };
    // The tower's monster type.
    int32_t id { 19001 };
    // Made from (0, id) on first use, then kept.
    std::shared_ptr<MonsterVO> _vo;
    const std::shared_ptr<MonsterVO>& vo();

    int32_t count() const { return static_cast<int32_t>(listTower.size()); }
    int32_t maxCount { 0 };
    // How far it sees, in cells.
    int32_t towerRange { 0 };
    int32_t hp { 0 };
    // Seconds it stands.
    int32_t lifeTime { 0 };
    CostMap64 cost;
    // The cost of that type; 0 when absent.
    int64_t GetResource(CostConstants type) const;

    // A tower on the cell with the player's towers, maximum, bonuses and the tower's cost.
    static std::shared_ptr<MapTowerVO> Make(int32_t x, int32_t y);
};

}
