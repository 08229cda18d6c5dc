#pragma once
#include <cstdint>

// A fog tower on the world map: what its panels show of it.
struct MapTowerVO {
    // Cells it lets the player see around it.
    int32_t towerRange { 0 };
    int32_t hp { 0 };
    // Seconds it stands.
    int32_t lifeTime { 0 };
};
