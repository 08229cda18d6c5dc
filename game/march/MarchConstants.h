#pragma once
#include <cstdint>

// The march tunables of the game configuration, each read on every call; an id the
// configuration lacks, or a value that is no whole number, gives the built-in default.
struct MarchConstants final {
    // Seconds a cell takes at speed 1.
    static int32_t SECONDS_BASE_PER_TILE();
    // Base speeds of the scout, the fog-tower builder and the resource-help marches.
    static int32_t SECONDS_PER_TILE_TO_SCOUT_MULTIPLER();
    static int32_t BUILD_FOG_TOWER_SPEED();
    static int32_t RESOURCE_HELP_SPEED();
    // Seconds a cell takes inside the throne area: basetile times the configured factor
    // (saturating at the ends of int32).
    static int32_t GET_THRONE_BASE_PER_TILE(int32_t basetile);

    static constexpr int32_t DEFAULT_SPEED = 10;
    static constexpr int32_t DEFAULT_LOAD = 1;
};
