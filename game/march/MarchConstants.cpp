/*
 * Reads march speeds and times from the game configuration through one helper that supplies the
 * default.
 */
#include "game/march/MarchConstants.h"
#include "content/GameConfigGDS.h"
#include "content/GameConfigValue.h"
#include <algorithm>
#include <limits>

namespace {

int32_t Configured(int32_t id, int32_t fallback) { return GameConfigValue<int32_t>(id, "MarchConstants").value_or(fallback); }

}

int32_t MarchConstants::SECONDS_BASE_PER_TILE() { return Configured(GameConfigGDS::BASE_MARCH_SPEED, 120); }
int32_t MarchConstants::SECONDS_PER_TILE_TO_SCOUT_MULTIPLER() { return Configured(GameConfigGDS::SPY_MARCH_SPEED_MULTIPLER, 24); }
int32_t MarchConstants::BUILD_FOG_TOWER_SPEED() { return Configured(GameConfigGDS::OUTPOST_MARCH_SPEED_MULTIPLER, 24); }
int32_t MarchConstants::RESOURCE_HELP_SPEED() { return Configured(GameConfigGDS::RESOURCEHELP_MARCH_SPEED_MULTIPLIER, 20); }

int32_t MarchConstants::GET_THRONE_BASE_PER_TILE(int32_t basetile)
{
    // The product is taken in 64 bits and clamped before it is narrowed. With the default factor,
    // 1 gives 5, while 1000000000 would reach 5000000000 and comes out as 2147483647.
    const int64_t seconds = int64_t { basetile } * Configured(GameConfigGDS::THRONE_MARCH_SPEED, 5);
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
