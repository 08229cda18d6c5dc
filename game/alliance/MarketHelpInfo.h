#pragma once
#include "core/records/ZRViewVO.h"
#include "core/text/OutsideText.h"
#include <cstdint>
#include <string>

// The market dialog's target: the ally helped with resources and his city.
struct MarketHelpInfo : ZRViewVO {
    int32_t PlayerID { 0 };
    ZR::OutsideText name;
    int32_t posX { 0 };
    int32_t posY { 0 };
    int64_t CityID { 0 };
    int32_t CityLevel { 0 };
};
