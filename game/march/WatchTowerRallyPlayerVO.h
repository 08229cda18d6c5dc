#pragma once
#include "core/text/OutsideText.h"
#include <cstdint>
#include <string>

// One participant of an incoming march as a selectable avatar; `tag` is its index.
struct WatchTowerRallyPlayerVO {
    int32_t avatar { 0 };
    int32_t tag { 0 };
    ZR::OutsideText name;
    bool isSelect { false };
};
