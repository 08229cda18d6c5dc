#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>

namespace ZRClient {

// A fog tower on the world map; so far what the building dialogs show of it.
struct MapTowerVO : ZRClientVO {
    // How far it sees, in cells.
    int32_t towerRange { 0 };
    int32_t hp { 0 };
    // Seconds it stands.
    int32_t lifeTime { 0 };
};

}
