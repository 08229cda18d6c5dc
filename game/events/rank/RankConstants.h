#pragma once
#include <cstdint>

// The ranking types: four of players, then two of alliances.
struct RankConstants final {
    static constexpr int32_t HERO_LEVEL = 1;
    static constexpr int32_t CITY_LEVEL = 2;
    static constexpr int32_t PLAYER_POWER = 3;
    static constexpr int32_t PLAYER_KILLCOUNT = 4;
    static constexpr int32_t ALLIANCE_POWER = 5;
    static constexpr int32_t ALLIANCE_KILLCOUNT = 6;
};
