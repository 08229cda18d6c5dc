/*
 * Looks up the player's id and narrows 64-bit values to int32.
 */
#include "game/war/AllianceWarItemVO.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>
#include <limits>

int32_t AllianceWarItemVO::PlayerId()
{
    auto player = PlayerProxy::Instance();
    return player ? player->playerId() : 0;
}

int32_t AllianceWarItemVO::Capped(int64_t value)
{
    // 3,000,000,000 comes back as 2,147,483,647 instead of wrapping negative.
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
