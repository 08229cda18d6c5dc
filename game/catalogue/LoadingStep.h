#pragma once
#include <cstdint>

// The start-up steps announced to the loading screen, in the order they happen.
enum class LoadingStep : int32_t {
    CONNECT_LINESERVER = 0,
    VERIFY_LINESERVER = 1,
    CONNECT_GAMESERVER = 2,
    VERIFY_GAMESERVER = 3,
    VERIFY_PLAYER = 4,
    START_GAME_SERVER = 5,
    INIT_PLAYER_INFO = 6,
    INIT_ALLIANCE_INFO = 7,
    INIT_CITY_INFO = 8,
    INIT_TROOPS_INFO = 9,
    INIT_BUILDING_INFO = 10,
    INIT_JOB_INFO = 11,
    LOADING_OK = 12,
};

inline constexpr int32_t LOADING_STEP_COUNT = 13;
