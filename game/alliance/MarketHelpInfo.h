#pragma once
#include "core/records/ZRViewVO.h"
#include <cstdint>
#include <string>

// The market dialog's target: the player helped with resources and his city.
struct MarketHelpInfo : ZRViewVO {
    int32_t playerId { 0 };
    std::string playerName;
    int32_t x { 0 };
    int32_t y { 0 };
    int64_t cityId { 0 };
    int32_t cityLevel { 0 };
};
