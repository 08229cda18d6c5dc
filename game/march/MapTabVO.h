#pragma once
#include <cstdint>
#include <string>

// One row of a troop panel: a troop type, or a dragon when the icon path names one (then
// `num` holds the dragon type and `level` the dragon's level).
struct MapTabVO {
    std::string ico;
    // Label markup: a translated troop name, or a dragon's typed name already escaped.
    std::string name;
    int32_t num { 0 };
    int32_t level { -1 };
};
