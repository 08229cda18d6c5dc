#pragma once
#include <cstdint>

// The kinds of the monster table's rows (its TYPE column).
struct MonsterConstants final {
    static constexpr int32_t COMMON_MONSTER = 1;
    static constexpr int32_t TOWER_MONSTER = 2;
    static constexpr int32_t MERCHANT = 3;
    static constexpr int32_t MERCHANT_STATION = 4;
};
